// CButtonKey: a keypad button that sends its command to the keypad when tapped.
#pragma once

#include "numpad/PadKey.h"

// Pointer handling (inside = the point lies in m_rect, pressed = KS_PRESSED):
//
//   event                 inside, pressed      inside, released   outside, pressed   outside, released
//   press (1)             draw pressed         draw pressed       draw released      -
//   release (2)           WM_COMMAND m_nID,    draw released      draw released      -
//                         then draw released
//   double tap (5)        release at the same point first, then as a press
//
// So a tap sends one command, on the release over the key it went down on; a double tap two.
class CButtonKey : public CPadKey {
public:
    using CPadKey::CPadKey;
    ~CButtonKey() override;

    // Light grey with black text, or black with white text while pressed.
    void Draw(CDC* pDC) override;
    void OnPointer(UINT nEvents, int x, int y) override;
};

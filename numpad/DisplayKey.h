// CDisplayKey: the keypad's display, a key that shows a text and ignores the stylus.
#pragma once

#include "numpad/PadKey.h"

class CDisplayKey : public CPadKey {
public:
    using CPadKey::CPadKey;
    ~CDisplayKey() override;

    // Outline in the context's pen and brush; the text 2 pixels inside, aligned by KS_ALIGNMASK,
    // in m_pFont when set.
    void Draw(CDC* pDC) override;
};

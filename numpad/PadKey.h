// CPadKey: base of the keypad's light-weight keys (rectangle, style bits, command id, text), with the
// key style bits and the pointer event flags shared by the key container and its keys.
#pragma once

#include "afx/afxwin.h"

// Style and state bits of CPadKey::m_nStyle.
#define KS_REDRAWONPRESS 0x00000001  // a change of the pressed state redraws the key at once
#define KS_ROUNDED 0x00001000        // outline is a rounded rectangle (8 x 8 corner ellipse)
#define KS_PRESSED 0x08000000        // button keys: held down
#define KS_ALIGNMASK 0x0C000000      // display keys: text alignment field (shares a bit with KS_PRESSED)
#define KS_ALIGNLEFT 0x00000000
#define KS_ALIGNRIGHT 0x04000000
#define KS_ALIGNCENTER 0x0C000000

// Pointer events passed to CPadKey::OnPointer; a double tap arrives as KEY_PRESS | KEY_DBLCLK.
#define KEY_PRESS 0x1
#define KEY_RELEASE 0x2
#define KEY_DBLCLK 0x4

class CPadKey {
public:
    // Rectangle from the position and size; no owner and no font until the key is added/given one.
    CPadKey(UINT nStyle, LPCTSTR pszText, int x, int y, int cx, int cy, UINT nID);
    virtual ~CPadKey();

    // Paints the key on the given context; nothing in the base.
    virtual void Draw(CDC* pDC);
    // Stylus event (KEY_* flags) at a point in container client coordinates; nothing in the base.
    virtual void OnPointer(UINT nEvents, int x, int y);

    // Copies the text (null: empty) and invalidates the key's rectangle in the owner without erasing.
    void SetText(LPCTSTR pszText);
    // Sets or clears KS_PRESSED; with KS_REDRAWONPRESS the key is drawn at once on a client DC of the
    // owner, whether or not the state changed.
    void SetPressed(bool bPressed);

    CWnd* m_pOwner;
    RECT m_rect;
    UINT m_nStyle;
    UINT m_nID;
    CFont* m_pFont;
    CString m_strText;

private:
    CPadKey(const CPadKey&) = delete;
    CPadKey& operator=(const CPadKey&) = delete;
};

// CDisplayKey: the keypad's display, a key that shows a text and ignores the stylus.
#pragma once

#include "numpad/PadKey.h"

class CDisplayKey : public CPadKey {
public:
    CDisplayKey(UINT nStyle, LPCTSTR pszText, int x, int y, int cx, int cy, UINT nID);
    ~CDisplayKey() override;

    // Outline in the context's pen and brush; the text 2 pixels inside, aligned by KS_ALIGNMASK, in
    // m_pFont when set, or in a smaller size of it (FitTextHeight) where the text is too wide.
    void Draw(CDC* pDC) override;

    // The character height, in pixels, at which the text fits the key's text area: m_pFont's own,
    // or one pixel less step by step down to m_nMinTextHeight; 0 when it fits at none of them.
    // Without m_pFont nothing is fitted: the text is drawn as it is in the context's font, and the
    // context's character cell height is the answer.
    int FitTextHeight(CDC* pDC, LPCTSTR pszText) const;
    // Whether the text can be drawn whole, measured on the screen's context.
    BOOL CanShow(LPCTSTR pszText) const;

    // The smallest character height the text may be shrunk to; 0: m_pFont's own height only.
    int m_nMinTextHeight;

private:
    RECT TextRect() const;
    int SmallestHeight(int nOwn) const;
};

// CDisplayKey: the keypad's display, a key that shows a text and ignores the stylus.
#pragma once

#include "numpad/PadKey.h"

class CDisplayKey : public CPadKey {
public:
    using CPadKey::CPadKey;
    ~CDisplayKey() override;

    // Outline in the context's pen and brush; the text 2 pixels inside, aligned by KS_ALIGNMASK, in
    // m_pFont when set, or in the largest smaller size of it at which the whole text fits.
    void Draw(CDC* pDC) override;

    // The character height, in pixels, the text is drawn at: m_pFont's own, or where the text is
    // wider than the key's text area, the largest smaller one at which it fits (at least 1).
    // Without m_pFont nothing is fitted: the text is drawn as it is in the context's font, and the
    // context's character cell height is the answer.
    int FitTextHeight(CDC* pDC, LPCTSTR pszText) const;

private:
    RECT TextRect() const;
};

// The keypad as it looks at the display's resolution (also run at 131 DPI): long numbers drawn whole
// inside the display, and the frame fitted to the key field.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>

#include "common/DpiScale.h"
#include "locale/LocaleSelect.h"
#include "numpad/DisplayKey.h"
#include "tests/numpad/NumpadTestSupport.h"

using namespace qvtest;

namespace {

class KeypadScreen : public KeypadTest {
protected:
    // The columns holding any non-white pixel inside the display's outline, in the key container's
    // client coordinates.
    struct Ink {
        int left = INT32_MAX;
        int right = INT32_MIN;  // exclusive
    };
    Ink DisplayInk(CNumPadDlg& dlg)
    {
        const RECT& r = dlg.m_pDisplayKey->m_rect;
        const POINT tl = KeyScreen(dlg, r.left, r.top);
        const POINT br = KeyScreen(dlg, r.right, r.bottom);
        Ink ink;
        for (int y = tl.y + 3; y < br.y - 3; ++y)
            for (int x = tl.x + 1; x < br.x - 1; ++x)
                if (m_dev->Pixel(x, y) != 0xFFFFFFu) {
                    ink.left = std::min(ink.left, x - tl.x + r.left);
                    ink.right = std::max(ink.right, x + 1 - tl.x + r.left);
                }
        return ink;
    }
    // Width of the text in the display's font at a character height.
    static int TextWidth(CNumPadDlg& dlg, const CString& text, int nHeight)
    {
        LOGFONTW lf = {};
        dlg.m_fontBold.GetLogFont(&lf);
        lf.lfHeight = -nHeight;
        CFont font;
        font.CreateFontIndirect(&lf);
        CClientDC dc(NULL);
        CFont* pOld = dc.SelectObject(&font);
        const int cx = dc.GetTextExtent(text).cx;
        dc.SelectObject(pOld);
        return cx;
    }
};

} // namespace

// Every text the display gets is drawn whole: all its glyphs inside the display's rectangle, as
// wide as the text is at the size it is drawn in (a text cut at the left is narrower). A number too
// long for the display even at its smallest size is shown in exponent form with its sign and
// currency symbol. The texts are the same at every resolution.
TEST_F(KeypadScreen, DisplayShowsEveryNumberWhole)
{
    struct Case {
        const char* locale;
        int mode;
        double initial;
        const char16_t* typed;  // "_" changes the sign
        const char* shown;      // the display's text
        int smallest = 7;       // tenths of the display font's height it may be drawn at
    } cases[] = {
        {"en-US", 2, 0, u"1234567890123", "$1,234,567,890,123.00"},
        {"en-US", 2, 0, u"12345678901", "$12,345,678,901.00"},
        {"en-US", 1, 0, u"123456789012", "123,456,789,012.00"},
        {"en-US", 1, 0, u"999999999999999_", "-999,999,999,999,999.00"},
        {"en-US", 0, 0, u"999999999999999_", "-999999999999999"},
        // Fifteen digits in brackets fit at 7/10 of the size neither whole nor as
        // "($9.99999999999999E+14)": the whole text is drawn smaller still, never a rounded number.
        {"en-US", 2, 0, u"999999999999999_", "($999,999,999,999,999.00)", 5},
        {"en-US", 2, 0, u"123456789012345_", "($123,456,789,012,345.00)", 5},
        {"ja-JP", 2, 0, u"999999999999999_", "-\uFFE5999,999,999,999,999"},
        {"en-US", 1, 1e20, u"", "1E+20"},
        {"en-US", 2, -1.25e19, u"", "($1.25E+19)"},
        {"en-US", 1, 0, u"42", "42.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.locale) + " mode " + std::to_string(c.mode) + " " + plat::win::Utf8(c.typed));
        ASSERT_TRUE(plat::locale::SelectLocales(c.locale, nullptr));
        CNumPadDlg dlg(c.mode);
        dlg.m_dValue = c.initial;
        std::string shown;
        Ink ink;
        int nHeight = 0, cxText = 0;
        RunKeypad(dlg, [&] {
            m_dev->Type(c.typed);
            m_dev->Pump();
            shown = plat::win::Utf8(static_cast<LPCTSTR>(dlg.m_pDisplayKey->m_strText));
            ink = DisplayInk(dlg);
            CClientDC dc(NULL);
            nHeight = dlg.m_pDisplayKey->FitTextHeight(&dc, dlg.m_pDisplayKey->m_strText);
            cxText = nHeight > 0 ? TextWidth(dlg, dlg.m_pDisplayKey->m_strText, nHeight) : 0;
        }, IDCANCEL);
        EXPECT_EQ(shown, c.shown);
        // Drawn at a size at which it fits, no smaller than 7/10 of the display's own (1/2 for the
        // longest texts).
        const int nOwn = (9 * TestDpi() + 36) / 72;
        EXPECT_GE(nHeight, (c.smallest * nOwn + 9) / 10);
        EXPECT_LE(nHeight, nOwn);
        const RECT& r = dlg.m_pDisplayKey->m_rect;
        const int cxRoom = r.right - r.left - 4;
        EXPECT_LE(cxText, cxRoom);
        // The glyphs lie inside the text area and span the text's width at that size (side bearings
        // aside): a text drawn larger and cut at the left fills the whole area instead.
        EXPECT_GE(ink.left, r.left + 2);
        EXPECT_LE(ink.right, r.right - 2);
        EXPECT_NEAR(ink.right - ink.left, cxText, DpiScaleX(3));
    }
}

// The frame holds the key field with the field's own margin on every side, whatever size the
// template's dialog units come to with the font at hand, and sits centred in the work area.
TEST_F(KeypadScreen, FrameFitsTheKeyFieldWithEqualMargins)
{
    for (int mode : {0, 1, 2}) {
        SCOPED_TRACE(mode);
        CNumPadDlg dlg(mode);
        RECT client = {}, window = {}, keys = {}, field = {};
        RunKeypad(dlg, [&] {
            dlg.GetClientRect(&client);
            dlg.GetWindowRect(&window);
            dlg.m_wndKeys.GetClientRect(&keys);
            for (const CPadKey* key : dlg.m_wndKeys.m_keys)
                UnionRect(&field, &field, &key->m_rect);
        }, IDCANCEL);
        EXPECT_TRUE(EqualRect(&keys, &client));
        EXPECT_EQ(field.left, DpiScaleX(4));
        EXPECT_EQ(client.right - field.right, DpiScaleX(4));
        EXPECT_EQ(field.top, DpiScaleY(4));
        EXPECT_EQ(client.bottom - field.bottom, DpiScaleY(4));

        RECT work = {};
        SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
        EXPECT_GE(window.left, work.left);
        EXPECT_LE(window.right, work.right);
        EXPECT_GE(window.top, work.top);
        EXPECT_LE(window.bottom, work.bottom);
        EXPECT_LE(std::abs((window.left - work.left) - (work.right - window.right)), 1);
        EXPECT_LE(std::abs((window.top - work.top) - (work.bottom - window.bottom)), 1);
    }
}

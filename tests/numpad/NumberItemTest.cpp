// The number row: its texts, the keypad it opens (caption, OK, Cancel, notifications) and where the
// keypad sits on the screen while the input panel moves.
#include <gtest/gtest.h>

#include <algorithm>

#include "common/DpiScale.h"
#include "common/FontFit.h"
#include "format/NumberItem.h"
#include "locale/LocaleSelect.h"
#include "numpad/DisplayKey.h"
#include "numpad/PadKey.h"
#include "shell/aygshell.h"
#include "tests/numpad/NumpadTestSupport.h"

using namespace qvtest;

namespace {

// Drives number rows through a real form: a test creates the row, opens the form and taps the
// value cell, which opens the keypad in a nested modal loop. TapCell therefore comes back only
// when the keypad has closed, and what should happen meanwhile has to be handed to OnIdle
// beforehand. Those callbacks find the keypad through the active window, tap its keys and copy
// what they see into locals. The checks after TapCell then look at the row's value, the list's
// notifications and the saved observations.
class NumberRow : public FormTest {
protected:
    void SetUp() override
    {
        FormTest::SetUp();
        ASSERT_TRUE(plat::locale::SelectLocales("en-US", nullptr));
    }
    // Called before Open() in these tests, so the form shows the label and value from the start.
    // The returned pointer is used to look at the row later, and the tests do not delete it.
    CNumberItem* Number(LPCTSTR label, int mode, double value = 0.0)
    {
        CNumberItem* p = Root<CNumberItem>();
        p->m_strLabel = label;
        p->m_nMode = mode;
        p->m_dValue = value;
        return p;
    }
    // The keypad window in front while a nested loop runs, or null.
    CNumPadDlg* Keypad() const
    {
        HWND h = GetActiveWindow();
        // FromHandlePermanent finds only objects already attached to a window and makes no
        // temporary wrapper, so the cast sees the real class. If the form itself is active, the
        // cast gives null.
        return h != NULL ? dynamic_cast<CNumPadDlg*>(CWnd::FromHandlePermanent(h)) : nullptr;
    }
    // Taps the centre of a key through the device, so the input takes the same way as a stylus. An
    // ASSERT or FAIL in here ends only this helper, and the calling callback carries on.
    void TapPadKey(UINT nID)
    {
        CNumPadDlg* pad = Keypad();
        ASSERT_NE(pad, nullptr);
        for (CPadKey* k : pad->m_wndKeys.m_keys) {
            if (k->m_nID != nID)
                continue;
            POINT pt = {(k->m_rect.left + k->m_rect.right) / 2, (k->m_rect.top + k->m_rect.bottom) / 2};
            // Key rectangles are relative to the key container, while the device wants screen
            // points.
            ClientToScreen(pad->m_wndKeys.m_hWnd, &pt);
            m_dev->Tap(pt.x, pt.y);
            // A second passes on the device's clock so that two quick taps on one key do not count
            // as a double tap. OK and Cancel close the keypad, so nothing of pad is touched after
            // the tap.
            m_dev->Advance(1000);
            return;
        }
        FAIL() << "no key " << nID;
    }
    // Builds a row's line as the dump prints it, for example: row 0 "An integer:" "7".
    std::string Row(int row, const char* label, const char* value) const
    {
        return "row " + std::to_string(row) + " \"" + label + "\" \"" + value + "\"";
    }
    // The DPI in the name keeps runs at different resolutions from overwriting each other's
    // pictures: keypad-96.png and keypad-192.png.
    std::string Shot(const std::string& name) const
    {
        return std::string(QV_TEST_OUTPUT_DIR) + "/" + name + "-" + std::to_string(TestDpi()) + ".png";
    }
};

} // namespace

// Sub-item 1 is the value and 0 the label, and any further column stays empty. Mode 0 rounds to a
// whole number and does not group digits: -1234.56 gives -1235, and 1234567 has no commas.
TEST_F(NumberRow, TextsByModeAndSubItem)
{
    struct Case {
        int mode;
        double value;
        const char16_t* text;
    } cases[] = {
        {0, 0.0, u"0"},       {1, 0.0, u"0.00"},          {2, 0.0, u"$0.00"},
        {0, -1234.56, u"-1235"}, {1, 1234.56, u"1,234.56"}, {2, 1234.56, u"$1,234.56"},
        {0, 1234567.0, u"1234567"},
        {3, 5.0, u""},  // a mode the number text does not know: the text stays empty
    };
    for (const Case& c : cases) {
        CNumberItem item;
        EXPECT_EQ(item.m_nMode, 1);
        EXPECT_EQ(item.m_dValue, 0.0);
        item.m_strLabel = u"Amount:";
        item.m_nMode = c.mode;
        item.m_dValue = c.value;
        NMLVDISPINFOW req = {};
        req.item.iSubItem = 1;
        EXPECT_EQ(std::u16string(item.GetText(&req)), c.text) << c.mode << " " << c.value;
        // A null request stands for the value text.
        EXPECT_EQ(std::u16string(item.GetText(nullptr)), c.text);
        // Compares addresses: the text is returned in the item's own buffer. The other checks copy
        // it into a string first, so that they compare characters and do not depend on later
        // calls.
        EXPECT_EQ(item.GetText(nullptr), item.m_szText);
        req.item.iSubItem = 0;
        EXPECT_EQ(std::u16string(item.GetText(&req)), u"Amount:");
        req.item.iSubItem = 2;
        EXPECT_EQ(std::u16string(item.GetText(&req)), u"");
    }
}

TEST_F(NumberRow, OkStoresTheKeypadValueAndNotifiesOnce)
{
    CNumberItem* num = Number(u"An integer:", 0, 7);
    Open();
    EXPECT_TRUE(m_dev->Dump().find(Row(0, "An integer:", "7")) != std::string::npos);

    std::string dumpWhileOpen;
    // Neither a row number nor the -1 that means no row is being edited, so a callback that never
    // ran cannot pass for either.
    int editRowWhileOpen = -2;
    m_dev->OnIdle([&] {
        dumpWhileOpen = m_dev->Dump();
        editRowWhileOpen = m_list->m_nEditRow;
        // The keypad calculates from left to right: 2 + 3 is 5, times 4 is 20, where operator
        // precedence would give 14. The first digit also replaces the 7 on display instead of
        // extending it to 72.
        for (UINT id : {1002u, (UINT)IDC_KEY_ADD, 1003u, (UINT)IDC_KEY_MULTIPLY, 1004u, (UINT)IDC_KEY_EQUALS})
            TapPadKey(id);
        EXPECT_TRUE(m_dev->Dump().find("key 1020 \"20\"") != std::string::npos) << m_dev->Dump();
        TapPadKey(IDOK);
    });
    // Returns after the OK tap has ended the keypad, so the two dump variables are filled from
    // here on.
    TapCell(0, 1);
    // The caption is the row's label; the display shows the row's value; the list marks the row.
    EXPECT_NE(dumpWhileOpen.find("text=\"An integer:\""), std::string::npos) << dumpWhileOpen;
    EXPECT_NE(dumpWhileOpen.find("key 1020 \"7\""), std::string::npos);
    EXPECT_NE(dumpWhileOpen.find("titlebar \"An integer:\""), std::string::npos);
    EXPECT_EQ(editRowWhileOpen, 0);

    EXPECT_EQ(num->m_dValue, 20.0);
    // Exactly one entry, although six keys were tapped before OK: the list hears of the stored
    // result and not of the steps towards it.
    EXPECT_EQ(m_list->m_changed, std::vector<CListItem*>{num});
    EXPECT_EQ(m_list->m_nEditRow, -1);
    EXPECT_EQ(m_list->m_nFocusRow, 0);
    EXPECT_EQ(num->m_nFlags & ITEMF_FOCUSED, 0u);  // Edit answered FALSE: the item is not told
    m_dev->Pump();
    EXPECT_TRUE(m_dev->Dump().find(Row(0, "An integer:", "20")) != std::string::npos) << m_dev->Dump();
    EXPECT_TRUE(GdiAtBaseline());

    // A second opening ended with Cancel keeps 20 and tells nobody.
    m_dev->OnIdle([&] {
        // The 9 reaches only the keypad's own value, and Cancel drops it there. The list still
        // holds the single entry from the first opening.
        TapPadKey(1009);
        TapPadKey(IDCANCEL);
    });
    TapCell(0, 1);
    EXPECT_EQ(num->m_dValue, 20.0);
    EXPECT_EQ(m_list->m_changed.size(), 1u);
    m_dev->Pump();
    EXPECT_TRUE(m_dev->Dump().find(Row(0, "An integer:", "20")) != std::string::npos);
    EXPECT_TRUE(GdiAtBaseline());
}

// The row stores what the keypad shows: results and the row's own value rounded to its digits, and
// nothing at all when OK is tapped on ERROR (a division by zero, a result the row cannot hold).
TEST_F(NumberRow, RowStoresWhatTheKeypadShows)
{
    const UINT div = IDC_KEY_DIVIDE, mul = IDC_KEY_MULTIPLY, eq = IDC_KEY_EQUALS;
    struct Case {
        int mode;
        double initial;
        std::vector<UINT> keys;  // then OK
        const char* text;
        double value;
        bool changed;
    } cases[] = {
        {0, 7, {1005, div, 1000, eq}, "7", 7, false},
        {0, 7, {1009, 1009, 1009, 1009, 1009, 1009, 1009, 1009, mul, eq}, "7", 7, false},
        {1, 7.456, {}, "7.46", 7.46, true},
        {0, 0, {1007, div, 1002, eq}, "4", 4, true},
        {2, 0, {1001, 1000, div, 1003, eq, mul, 1003, eq}, "$9.99", 9.99, true},
    };
    std::vector<CNumberItem*> rows;
    for (const Case& c : cases)
        rows.push_back(Number(u"Row:", c.mode, c.initial));
    Open();
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(i);
        m_list->m_changed.clear();
        m_dev->OnIdle([&] {
            for (UINT id : c.keys)
                TapPadKey(id);
            TapPadKey(IDOK);
        });
        TapCell(static_cast<int>(i), 1);
        EXPECT_EQ(rows[i]->m_dValue, c.value);
        EXPECT_EQ(m_list->m_changed.size(), c.changed ? 1u : 0u);
        m_dev->Pump();
        EXPECT_TRUE(m_dev->Dump().find(Row(static_cast<int>(i), "Row:", c.text)) != std::string::npos) << m_dev->Dump();
    }
}

TEST_F(NumberRow, ValueWiderThanItsCellIsDrawnWholeInASmallerFont)
{
    // The keypad shows every number it takes whole, so the row shows it whole too: in a smaller size of
    // the value font while one down to two thirds of its height fits, with an ellipsis only below that.
    CNumberItem* num = Number(u"Currency:", 2, 1234567890123.0);
    Open();
    const CString text(num->GetText(NULL));
    HDC hdcScreen = GetDC(NULL);
    HGDIOBJ hOld = SelectObject(hdcScreen, m_list->m_fontNormal.m_hObject);
    SIZE own = {};
    GetTextExtentPoint32W(hdcScreen, text, text.GetLength(), &own);
    SelectObject(hdcScreen, hOld);
    ReleaseDC(NULL, hdcScreen);
    const int inset = DpiScaleX(4) + DpiScaleX(2);  // where the value text starts in its cell
    const int height = RowRect(0).bottom - RowRect(0).top;

    struct Case {
        const char* name;
        int room;  // pixels for the text
        bool whole;
    } cases[] = {
        {"fits as it is", own.cx + 2, true},
        {"fits four fifths as wide", own.cx * 4 / 5, true},
        {"half as wide", own.cx / 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int width = inset + c.room;
        MemoryCanvas canvas(width + 10, height);
        NMLVCUSTOMDRAW cd = {};
        cd.nmcd.dwDrawStage = CDDS_SUBITEM | CDDS_ITEMPREPAINT;
        cd.nmcd.hdc = canvas.dc();
        cd.nmcd.rc = {0, 0, width, height};
        cd.iSubItem = 1;
        cd.clrText = RGB(0, 0, 0);
        cd.clrTextBk = RGB(255, 255, 255);
        EXPECT_EQ(num->Draw(m_list.get(), &cd), CDRF_SKIPDEFAULT);

        // The ink of the text, above the separator: its columns, and the rows the last one covers.
        int left = -1, right = -1;
        for (int x = 0; x < canvas.Width(); ++x)
            for (int y = 0; y < height - 1; ++y)
                if (canvas.Pixel(x, y) != 0xFFFFFF) {
                    if (left < 0)
                        left = x;
                    right = x;
                }
        ASSERT_GE(left, 0);
        EXPECT_GE(left, inset);
        EXPECT_LT(right, width);
        int top = height, bottom = -1;
        for (int x = right - DpiScaleX(1); x <= right; ++x)
            for (int y = 0; y < height - 1; ++y)
                if (canvas.Pixel(x, y) != 0xFFFFFF) {
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
        // The text ends in the digit "0", as tall as a digit; an ellipsis ends in a dot on the baseline.
        const int digit = FontCharHeight((HFONT)m_list->m_fontNormal.m_hObject) / 3;
        if (c.whole)
            EXPECT_GE(bottom - top + 1, digit);
        else
            EXPECT_LT(bottom - top + 1, digit);
    }
}

TEST_F(NumberRow, EditAlwaysAnswersFalse)
{
    CNumberItem* num = Number(u"A number:", 1, 2.5);
    Open();
    // With FALSE the call must return at once without opening the keypad. No callback is waiting
    // here that could close one.
    EXPECT_FALSE(num->Edit(m_list.get(), FALSE, 0, 1));
    EXPECT_EQ(num->m_dValue, 2.5);
    EXPECT_TRUE(m_list->m_changed.empty());

    for (UINT close : {(UINT)IDOK, (UINT)IDCANCEL}) {
        m_dev->OnIdle([&, close] {
            TapPadKey(1004);
            TapPadKey(close);
        });
        // The answer is FALSE after OK as well as after Cancel, so it does not tell a caller
        // whether the value changed. That news goes through the list's notification.
        EXPECT_FALSE(num->Edit(m_list.get(), TRUE, 0, 1)) << close;
    }
    EXPECT_EQ(num->m_dValue, 4.0);
    // Both passes type a 4, so the value alone would look the same either way. The single
    // notification shows that Cancel stored nothing.
    EXPECT_EQ(m_list->m_changed.size(), 1u);
}

TEST_F(NumberRow, KeypadSitsCentredAboveTheSoftKeysWhateverTheInputPanelDoes)
{
    Number(u"Currency:", 2, 12.5);
    Open();
    // The panel is up when the row is tapped (a text editor had asked for it): it is forced down.
    SHSipPreference(m_list->m_hWnd, SIP_UP);
    m_dev->Pump();

    RECT atOpen = {}, panelUp = {}, panelDown = {}, formUp = {}, formAtOpen = {};
    std::string screenAtOpen;
    m_dev->OnIdle([&] {
        CNumPadDlg* pad = Keypad();
        ASSERT_NE(pad, nullptr);
        pad->GetWindowRect(&atOpen);
        m_dlg->GetWindowRect(&formAtOpen);
        screenAtOpen = m_dev->Dump();
        EXPECT_TRUE(m_dev->Screenshot(Shot("keypad-currency")));

        // The panel is moved while the keypad is open, and each Pump delivers the resulting
        // messages before the rectangles are read.
        SHSipPreference(NULL, SIP_UP);
        m_dev->Pump();
        pad->GetWindowRect(&panelUp);
        m_dlg->GetWindowRect(&formUp);
        SHSipPreference(NULL, SIP_FORCEDOWN);
        m_dev->Pump();
        pad->GetWindowRect(&panelDown);
        TapPadKey(IDCANCEL);
    });
    TapCell(0, 1);

    EXPECT_NE(screenAtOpen.find(" sip down"), std::string::npos) << screenAtOpen;
    const int w = atOpen.right - atOpen.left, h = atOpen.bottom - atOpen.top;
    // A bar of 26 pixels at 96 DPI is kept free at the top and at the bottom. On a 240 x 320
    // screen that leaves 26 to 294, and a keypad 170 high would start at 26 + (268 - 170) / 2 =
    // 75.
    const int top = DpiScaleY(26), bottom = m_dev->Height() - DpiScaleY(26);
    EXPECT_EQ(atOpen.left, (m_dev->Width() - w) / 2);
    EXPECT_EQ(atOpen.top, top + (bottom - top - h) / 2);
    EXPECT_TRUE(EqualRect(&panelUp, &atOpen));
    EXPECT_TRUE(EqualRect(&panelDown, &atOpen));
    // The full-screen form below did make room for the panel.
    EXPECT_LT(formUp.bottom, formAtOpen.bottom);
}

TEST_F(NumberRow, KeypadLooksRight)
{
    Number(u"A number:", 1, 1234.5);
    Open();
    uint32_t face = 0, display = 0, pressed = 0;
    m_dev->OnIdle([&] {
        CNumPadDlg* pad = Keypad();
        ASSERT_NE(pad, nullptr);
        EXPECT_TRUE(m_dev->Screenshot(Shot("keypad")));
        // A key face left of its text, the inside of the display left of its text.
        CPadKey* five = nullptr;
        for (CPadKey* k : pad->m_wndKeys.m_keys)
            if (k->m_nID == 1005)
                five = k;
        // At 96 DPI this is (34, 66) in the container: inside the key that starts at x = 30, but
        // still left of its digit.
        POINT pFace = {five->m_rect.left + DpiScaleX(4), (five->m_rect.top + five->m_rect.bottom) / 2};
        POINT pDisplay = {pad->m_pDisplayKey->m_rect.left + DpiScaleX(6),
                          (pad->m_pDisplayKey->m_rect.top + pad->m_pDisplayKey->m_rect.bottom) / 2};
        ClientToScreen(pad->m_wndKeys.m_hWnd, &pFace);
        ClientToScreen(pad->m_wndKeys.m_hWnd, &pDisplay);
        face = m_dev->Pixel(pFace.x, pFace.y);
        display = m_dev->Pixel(pDisplay.x, pDisplay.y);
        POINT pCentre = {(five->m_rect.left + five->m_rect.right) / 2, (five->m_rect.top + five->m_rect.bottom) / 2};
        ClientToScreen(pad->m_wndKeys.m_hWnd, &pCentre);
        // The stylus stays down while the pixel is read, because the pressed look lasts only that
        // long. The point read is not the one pressed, so the whole face has to change, from grey
        // to black.
        m_dev->Down(pCentre.x, pCentre.y);
        pressed = m_dev->Pixel(pFace.x, pFace.y);
        EXPECT_TRUE(m_dev->Screenshot(Shot("keypad-pressed")));
        m_dev->Up(pCentre.x, pCentre.y);
        // Lets time pass after the press, as TapPadKey does, before Cancel is tapped.
        m_dev->Advance(1000);
        TapPadKey(IDCANCEL);
    });
    TapCell(0, 1);
    EXPECT_EQ(face, Rgb(192, 192, 192));
    EXPECT_EQ(display, Rgb(255, 255, 255));
    EXPECT_EQ(pressed, Rgb(0, 0, 0));
}

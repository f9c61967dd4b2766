// The keypad dialog: its in-memory template and the buffer that builds it, the key layout at the
// display's resolution, the fonts, the caption and the display at open.
#include <gtest/gtest.h>

#include <cstring>

#include "locale/LocaleSelect.h"
#include "numpad/ButtonKey.h"
#include "numpad/DisplayKey.h"
#include "tests/numpad/NumpadTestSupport.h"

using namespace qvtest;

namespace {

// Checks the keypad dialog in two ways: straight after construction, when no window exists yet,
// and from inside its modal loop. The constructor already builds the template, the key list and
// the decimal separator, so the template and layout tests never call DoModal(). KeypadTest selects
// en-US before each test, and a test that needs another locale must select it before it constructs
// the dialog. Positions are written for 96 DPI and passed through DpiScaleX and DpiScaleY, so one
// table serves the different resolutions.
class NumPadDialog : public KeypadTest {
protected:
    // Puts the low byte first and reads byte by byte, so the offset needs no alignment. Bytes 0x5C
    // 0x00 at offset 14 give 92.
    static WORD Word(const BYTE* p, int offset) { return (WORD)(p[offset] | (p[offset + 1] << 8)); }
    static DWORD Dword(const BYTE* p, int offset) { return Word(p, offset) | ((DWORD)Word(p, offset + 2) << 16); }
    // Collects 16-bit units up to the terminating zero, which is not part of the result. The
    // template must hold that zero, as nothing else ends the loop.
    static std::u16string Text(const BYTE* p, int offset)
    {
        std::u16string s;
        for (WORD w; (w = Word(p, offset)) != 0; offset += 2)
            s += (char16_t)w;
        return s;
    }
};

// The key field at 96 DPI in creation order.
struct KeySpec {
    UINT id;
    const char* text;
    int x, y, cx, cy;
};
// Order matters here: the layout test compares this table with m_keys index by index. The display
// comes first, then OK and Cancel, and the sign key stands before the decimal key although it lies
// to the right of it.
const KeySpec kKeys[] = {
    {1020, "", 4, 4, 130, 20},    {1, "OK", 4, 128, 60, 20},   {2, "Cancel", 74, 128, 60, 20},
    {1007, "7", 4, 32, 24, 20},   {1008, "8", 30, 32, 24, 20}, {1009, "9", 56, 32, 24, 20},
    {1004, "4", 4, 56, 24, 20},   {1005, "5", 30, 56, 24, 20}, {1006, "6", 56, 56, 24, 20},
    {1001, "1", 4, 80, 24, 20},   {1002, "2", 30, 80, 24, 20}, {1003, "3", 56, 80, 24, 20},
    {1000, "0", 4, 104, 24, 20},  {1013, "+/-", 56, 104, 24, 20}, {1011, ".", 30, 104, 24, 20},
    {1019, "C", 84, 32, 24, 20},  {1018, "AC", 110, 32, 24, 20}, {1016, "*", 84, 56, 24, 20},
    {1017, "/", 110, 56, 24, 20}, {1014, "+", 84, 80, 24, 20},  {1015, "-", 110, 80, 24, 20},
    {1012, "=", 84, 104, 50, 20},
};

} // namespace

TEST_F(NumPadDialog, TemplateIs52BytesWithCaptionAndFont)
{
    CNumPadDlg dlg(1);
    const BYTE* p = dlg.m_template.GetData();
    ASSERT_NE(p, nullptr);
    // The 18-byte header is followed by an empty menu word and an empty class word (22), "NumPad"
    // with its zero (14 bytes, 36), the point size (38) and "Tahoma" with its zero (14 bytes, 52).
    EXPECT_EQ(dlg.m_template.m_nUsed, 52);
    // WS_POPUP 0x80000000, WS_CAPTION 0x00C00000 and DS_SETFONT 0x40 together. The last bit tells
    // the dialog manager to read the point size and face after the caption.
    EXPECT_EQ(Dword(p, 0), 0x80C00040u);
    EXPECT_EQ(Dword(p, 4), 0u);
    // Offset 8 is the control count. It is zero because the template declares no controls: the
    // keys live in m_wndKeys.
    EXPECT_EQ(Word(p, 8), 0);
    EXPECT_EQ(Word(p, 10), 0);
    EXPECT_EQ(Word(p, 12), 0);
    EXPECT_EQ(Word(p, 14), 92);
    EXPECT_EQ(Word(p, 16), 94);
    EXPECT_EQ(Word(p, 18), 0);
    EXPECT_EQ(Word(p, 20), 0);
    EXPECT_EQ(Text(p, 22), u"NumPad");
    EXPECT_EQ(Word(p, 36), 8);
    EXPECT_EQ(Text(p, 38), u"Tahoma");
    // The dialog refers to the buffer's own bytes and not to a copy, so the buffer has to stay
    // alive and unmoved for as long as the template pointer is used.
    EXPECT_EQ(dlg.m_lpDialogTemplate, reinterpret_cast<LPCDLGTEMPLATE>(p));
    EXPECT_EQ(dlg.m_pParentWnd, nullptr);
    EXPECT_FALSE(dlg.m_bFullScreen);
}

// The capacity has to stay above the used size: filling the buffer exactly already makes it grow.
// The step is 1024 or the size of the request, whichever is larger, so 3000 bytes take it from
// 1024 to 1024 + 3000 = 4024.
TEST_F(NumPadDialog, TemplateBufferGrowsAndKeepsItsBytes)
{
    struct Case {
        int append;
        int capacity;  // after the append
    } cases[] = {
        {1005, 1024},  // 18 + 1005 = 1023 still below the capacity
        {1006, 2048},  // reaching the capacity grows by 1024
        {3000, 4024},  // a bigger request grows by itself
    };
    for (const Case& c : cases) {
        CDlgTemplateBuffer buf;
        EXPECT_EQ(buf.m_nCapacity, 1024);
        EXPECT_EQ(buf.m_nUsed, 18);
        // A new buffer already counts the 18 header bytes as used and holds them as zeros, so
        // appended data starts at offset 18 even before WriteHeader runs.
        for (int i = 0; i < 18; ++i)
            EXPECT_EQ(buf.GetData()[i], 0);
        std::vector<BYTE> bytes(c.append);
        for (int i = 0; i < c.append; ++i)
            bytes[i] = (BYTE)(i * 7);
        // Neighbouring bytes of the pattern differ, so a copy shifted by one byte would show up in
        // the memcmp below. In the two growing cases that comparison also covers the move to the
        // larger block.
        EXPECT_TRUE(buf.Append(bytes.data(), c.append));
        EXPECT_EQ(buf.m_nCapacity, c.capacity) << c.append;
        EXPECT_EQ(buf.m_nUsed, 18 + c.append);
        EXPECT_EQ(std::memcmp(buf.GetData() + 18, bytes.data(), c.append), 0);
    }

    // Without a face: no DS_SETFONT and no font fields.
    CDlgTemplateBuffer plain;
    plain.WriteHeader(u"T", WS_POPUP, 1, 2, 3, 4, nullptr, 8);
    // The header, the menu word, the class word and "T" with its zero: 26 bytes. The point size 8
    // is passed as well but leaves no trace when the face is null.
    EXPECT_EQ(plain.m_nUsed, 18 + 2 + 2 + 4);
    EXPECT_EQ(Dword(plain.GetData(), 0), (DWORD)WS_POPUP);
    EXPECT_EQ(Word(plain.GetData(), 10), 1);
    EXPECT_EQ(Word(plain.GetData(), 16), 4);
    EXPECT_EQ(Text(plain.GetData(), 22), u"T");
}

TEST_F(NumPadDialog, KeyLayoutScalesWithTheDisplay)
{
    for (int mode : {0, 1, 2}) {
        SCOPED_TRACE(mode);
        CNumPadDlg dlg(mode);
        std::vector<const KeySpec*> expected;
        // Mode 0 has no decimal key, which leaves 21 of the 22 entries. The others keep their
        // order and their places.
        for (const KeySpec& k : kKeys)
            if (mode != 0 || k.id != IDC_KEY_DECIMAL)
                expected.push_back(&k);
        // Must stop the test on a mismatch, because the loop below indexes m_keys by the size of
        // the expected list.
        ASSERT_EQ(dlg.m_wndKeys.m_keys.size(), expected.size());
        // Starts inverted and therefore empty. UnionRect ignores an empty rectangle, so the first
        // key sets the field and the later ones extend it.
        RECT field = {INT_MAX, INT_MAX, INT_MIN, INT_MIN};
        for (size_t i = 0; i < expected.size(); ++i) {
            const KeySpec& k = *expected[i];
            const CPadKey* key = dlg.m_wndKeys.m_keys[i];
            EXPECT_EQ(key->m_nID, k.id);
            EXPECT_EQ(plat::win::Utf8(static_cast<LPCTSTR>(key->m_strText)), k.text);
            EXPECT_EQ(key->m_rect.left, DpiScaleX(k.x)) << k.id;
            EXPECT_EQ(key->m_rect.top, DpiScaleY(k.y)) << k.id;
            // Position and size are scaled separately and then added. Scaling x + cx in one go
            // could round differently at a DPI that is not a multiple of 96.
            EXPECT_EQ(key->m_rect.right, DpiScaleX(k.x) + DpiScaleX(k.cx)) << k.id;
            EXPECT_EQ(key->m_rect.bottom, DpiScaleY(k.y) + DpiScaleY(k.cy)) << k.id;
            EXPECT_EQ(key->m_pOwner, &dlg.m_wndKeys);
            if (k.id == IDC_KEY_DISPLAY) {
                EXPECT_EQ(key, dlg.m_pDisplayKey);
                EXPECT_NE(dynamic_cast<const CDisplayKey*>(key), nullptr);
                // The display's style has one bit more than the 0x1001 that the other keys share.
                EXPECT_EQ(key->m_nStyle, 0x04001001u);
            } else {
                EXPECT_NE(dynamic_cast<const CButtonKey*>(key), nullptr);
                EXPECT_EQ(key->m_nStyle, 0x1001u);
            }
            UnionRect(&field, &field, &key->m_rect);
        }
        // The outer edges: 4, 134, 4, 148 at 96 DPI; every value doubled at 192.
        if (TestDpi() == 96 || TestDpi() == 192) {
            const int f = TestDpi() / 96;
            EXPECT_EQ(field.left, 4 * f);
            EXPECT_EQ(field.right, 134 * f);
            EXPECT_EQ(field.top, 4 * f);
            EXPECT_EQ(field.bottom, 148 * f);
            EXPECT_EQ(dlg.m_pDisplayKey->m_rect.right, 134 * f);
        }
        // Integer mode leaves a gap where the decimal key would be.
        const CPadKey* atGap = dlg.m_wndKeys.HitTest(DpiScaleX(42), DpiScaleY(114));
        if (mode == 0) {
            EXPECT_EQ(atGap, nullptr);
        } else {
            EXPECT_EQ(atGap->m_nID, (UINT)IDC_KEY_DECIMAL);
        }
    }
}

TEST_F(NumPadDialog, DecimalKeyShowsTheLocalesSeparator)
{
    // Has to come before the constructor, which takes over the separator and labels the key with
    // it. TearDown puts en-US back for the next test.
    ASSERT_TRUE(plat::locale::SelectLocales("de-DE", nullptr));
    CNumPadDlg dlg(1);
    EXPECT_EQ(std::u16string(dlg.m_szDecimalSep), u",");
    const CPadKey* key = dlg.m_wndKeys.HitTest(DpiScaleX(42), DpiScaleY(114));
    ASSERT_NE(key, nullptr);
    EXPECT_EQ(key->m_strText, u",");
    dlg.m_dValue = 1234.5;
    // Works without a window: the new text is in the display key at once. The German format swaps
    // both signs, with a point between the thousands and a comma before the two decimals.
    dlg.RefreshDisplay();
    EXPECT_EQ(dlg.m_pDisplayKey->m_strText, u"1.234,50");
}

TEST_F(NumPadDialog, OpensWithTitleFontsAndTheValueOnDisplay)
{
    // The font heights further down are known for these two resolutions only. At 120 DPI, for
    // example, f would be 120 / 96 = 1 and the 96 DPI values would be compared.
    ASSERT_TRUE(TestDpi() == 96 || TestDpi() == 192);
    struct Case {
        const char16_t* title;
        int mode;
        double value;
        const char16_t* display;
    } cases[] = {
        {u"A number:", 1, 1234.5, u"1,234.50"},
        {u"Currency:", 2, -3.25, u"($3.25)"},
        {u"An integer:", 0, 41.6, u"42"},
        {u"", 0, 0, u"0"},  // an empty title gives an empty caption, not "NumPad"
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(plat::win::Utf8(c.title));
        CNumPadDlg dlg(c.mode);
        dlg.m_dValue = c.value;
        dlg.m_strTitle = c.title;
        CString caption, shown;
        LOGFONTW bold = {}, normal = {};
        HWND hKeys = NULL;
        RECT client = {}, keys = {};
        HFONT hKeyFont = NULL;
        // The windows exist only while the modal loop runs, so the callback copies what it sees
        // into locals and the checks follow after the close. The Cancel tap ends the loop and
        // becomes the result of DoModal().
        EXPECT_EQ(RunKeypad(dlg, [&] {
                      dlg.GetWindowText(caption);
                      shown = dlg.m_pDisplayKey->m_strText;
                      dlg.m_fontBold.GetLogFont(&bold);
                      dlg.m_fontNormal.GetLogFont(&normal);
                      hKeys = GetDlgItem(dlg.m_hWnd, IDC_KEYS);
                      dlg.GetClientRect(&client);
                      GetWindowRect(hKeys, &keys);
                      hKeyFont = dlg.m_wndKeys.m_hFont;
                  }, IDCANCEL),
                  IDCANCEL);
        EXPECT_EQ(caption, c.title);
        EXPECT_EQ(shown, c.display);
        // -12 and -11 at 96 DPI, -24 and -21 at 192.
        const int f = TestDpi() / 96;
        EXPECT_EQ(bold.lfHeight, f == 1 ? -12 : -24);
        // The normal font does not simply double. Its heights are those of 8 points: 8 * 96 / 72 =
        // 10.7 rounds to 11, and 8 * 192 / 72 = 21.3 rounds to 21.
        EXPECT_EQ(normal.lfHeight, f == 1 ? -11 : -21);
        EXPECT_EQ(bold.lfWeight, FW_BOLD);
        EXPECT_EQ(normal.lfWeight, FW_NORMAL);
        EXPECT_EQ(bold.lfPitchAndFamily, FF_SWISS);
        EXPECT_EQ(std::u16string(normal.lfFaceName), u"Tahoma");
        // The display key points at the dialog's own font member, so the dialog has to outlive its
        // keys' drawing. The container instead holds the plain font handle.
        EXPECT_EQ(dlg.m_pDisplayKey->m_pFont, &dlg.m_fontBold);
        EXPECT_EQ(hKeyFont, static_cast<HFONT>(dlg.m_fontNormal.m_hObject));
        // The container covers the client area and went with the dialog window.
        EXPECT_NE(hKeys, (HWND)NULL);
        // GetWindowRect answers in screen coordinates and GetClientRect starts at zero, so only
        // the sizes can be compared.
        EXPECT_EQ(keys.right - keys.left, client.right);
        EXPECT_EQ(keys.bottom - keys.top, client.bottom);
        EXPECT_EQ(dlg.m_wndKeys.m_hWnd, (HWND)NULL);
    }
}

TEST_F(NumPadDialog, KeyFieldFitsTheTemplateSize)
{
    // 92 x 94 dialog units of 8-point Tahoma must hold the whole key field (134 x 148 at 96 DPI,
    // doubled at 192), or the OK and Cancel row is cut off.
    CNumPadDlg dlg(1);
    // A horizontal unit is a quarter of the font's average character width, a vertical one an
    // eighth of its height. With a 6 x 13 font, 92 x 94 units give 138 x 152 pixels, enough for
    // 134 x 148; with a height of 12 the 94 units would give only 141.
    RECT client = {};
    RunKeypad(dlg, [&] { dlg.GetClientRect(&client); });
    EXPECT_GE(client.right, DpiScaleX(134));
    EXPECT_GE(client.bottom, DpiScaleY(148));
}

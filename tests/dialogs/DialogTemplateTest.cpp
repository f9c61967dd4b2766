// Dialog templates: the keypad's in-memory template and the resource templates parse as laid out.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "afx/afxwin.h"
#include "controls/DialogTemplate.h"
#include "host/HeadlessDevice.h"
#include "res/Resources.h"
#include "res/resource.h"
#include "tests/dialogs/DialogTestSupport.h"

namespace {

// The keypad's 52 bytes written out field by field, as its template buffer lays them down.
std::vector<BYTE> KeypadTemplate() {
    // Lengths add up as 8 bytes for the two dwords, 14 for the seven words from the item count to
    // the class, 14 for "NumPad" with its terminator, 2 for the point size and 14 for "Tahoma":
    // 52. No padding is needed because no items follow.
    dialogtest::TemplateBytes t;
    t.Dword(0x80C00040);  // WS_POPUP | WS_CAPTION | DS_SETFONT
    t.Dword(0);           // extended style
    t.Word(0);            // items
    t.Word(0);            // x
    t.Word(0);            // y
    t.Word(92);           // width
    t.Word(94);           // height
    // A single zero word stands for an absent menu, and likewise for the class; the parser must
    // report both as not present.
    t.Word(0);            // menu
    t.Word(0);            // class
    t.String(u"NumPad");
    // The point size and face belong in the template only because DS_SETFONT (0x40) is set in the
    // style.
    t.Word(8);  // point size
    t.String(u"Tahoma");
    return t.b;
}

// Runs the keypad template as a real modal dialog, records its geometry during initialisation and
// then closes itself, so a test can inspect the members after DoModal returns.
class CKeypadLike : public CDialog {
public:
    CKeypadLike() {
        // Without this the dialog would be stretched over the work area and its template size
        // could not be checked.
        m_bFullScreen = FALSE;
        // The buffer is a member because InitModalIndirect is given a pointer into it; the bytes
        // must stay in place until DoModal has built the window.
        bytes = KeypadTemplate();
        InitModalIndirect(reinterpret_cast<LPCDLGTEMPLATE>(bytes.data()));
    }
    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        // Geometry and title are copied now because the window no longer exists once DoModal
        // returns.
        GetClientRect(&client);
        GetWindowRect(&window);
        GetWindowText(title);
        // Posted, not sent, so that initialisation finishes first and the modal loop then handles
        // it as a press of OK.
        PostMessage(WM_COMMAND, IDOK);
        return TRUE;
    }
    std::vector<BYTE> bytes;
    CRect client, window;
    CString title;
};

}  // namespace

TEST(DialogTemplate, KeypadTemplateBytesParse) {
    std::vector<BYTE> t = KeypadTemplate();
    ASSERT_EQ(t.size(), 52u);
    plat::controls::DialogTemplate parsed;
    ASSERT_TRUE(parsed.Parse(t.data()));
    EXPECT_EQ(parsed.style, 0x80C00040u);
    EXPECT_EQ(parsed.exStyle, 0u);
    EXPECT_EQ(parsed.items.size(), 0u);
    EXPECT_EQ(parsed.x, 0);
    EXPECT_EQ(parsed.y, 0);
    EXPECT_EQ(parsed.cx, 92);
    EXPECT_EQ(parsed.cy, 94);
    EXPECT_FALSE(parsed.menu.present);
    EXPECT_FALSE(parsed.windowClass.present);
    EXPECT_EQ(parsed.title, u"NumPad");
    EXPECT_TRUE(parsed.hasFont);
    EXPECT_EQ(parsed.pointSize, 8);
    EXPECT_EQ(parsed.faceName, u"Tahoma");
    // The parser must consume the whole buffer, stopping right after the face name.
    EXPECT_EQ(parsed.byteSize, 52u);
}

class KeypadSize : public ::testing::TestWithParam<int> {};

TEST_P(KeypadSize, KeypadOpensAtItsTemplateSizeCentredInTheWorkArea) {
    const int dpi = GetParam();
    // The screen grows with the resolution: 240 x 320 pixels at 96 dpi, 480 x 640 at 192.
    plat::host::HeadlessDevice dev(240 * dpi / 96, 320 * dpi / 96, dpi);
    // Measured after the device is created, since the helper reads the resolution from the screen
    // DC.
    SIZE base = dialogtest::MeasureBaseUnits(8, u"Tahoma");
    // Plausible units of an 8-point font at this resolution.
    EXPECT_GE(base.cy, 10 * dpi / 96);
    EXPECT_LE(base.cy, 18 * dpi / 96);

    CKeypadLike dlg;
    EXPECT_EQ(dlg.DoModal(), IDOK);
    // Template sizes are dialog units, four to a base width and eight to a base height. With base
    // units of 6 x 13, 92 x 94 would give 138 x 153 pixels, as MulDiv rounds 152.75 up.
    EXPECT_EQ(dlg.client.Width(), MulDiv(92, base.cx, 4));
    EXPECT_EQ(dlg.client.Height(), MulDiv(94, base.cy, 8));
    EXPECT_EQ(dlg.title, u"NumPad");
    RECT work;
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    // Half the spare space goes to the left; integer division leaves an odd pixel on the right. A
    // 141-pixel window in a 240-pixel work area would start 49 pixels in.
    EXPECT_EQ(dlg.window.left, work.left + ((work.right - work.left) - dlg.window.Width()) / 2);
    EXPECT_EQ(dlg.window.top, work.top + ((work.bottom - work.top) - dlg.window.Height()) / 2);
    // The caption is the shell's title bar; a floating dialog keeps a 1-pixel frame around its client area.
    EXPECT_EQ(dlg.window.Width(), dlg.client.Width() + 2);
    // The 2 is one pixel per side and is not scaled, so it holds at 192 dpi as well.
    EXPECT_EQ(dlg.window.Height(), dlg.client.Height() + 2);
}

INSTANTIATE_TEST_SUITE_P(Dpi, KeypadSize, ::testing::Values(96, 192));

TEST(DialogTemplate, FormAndAboutResourcesHoldTheirControls) {
    struct Case {
        UINT id;
        DWORD style;
        DWORD exStyle;
        short cx, cy;
        const char16_t* title;
        const char16_t* face;
        size_t items;
    } cases[] = {
        {IDD_FORM, 0x80C80040, 0, 186, 90, u"Dialog", u"Tahoma", 1},
        {IDD_ABOUTBOX, 0x80C00048, 0x80000000, 156, 129, u"About Quorvex", u"MS Shell Dlg", 3},
        {IDD_ABOUTBOX_WIDE, 0x80C00048, 0x80000000, 210, 129, u"About Quorvex", u"MS Shell Dlg", 3},
    };
    for (const Case& c : cases) {
        std::vector<BYTE> bytes = BuildDialogTemplate(c.id);
        plat::controls::DialogTemplate t;
        ASSERT_TRUE(t.Parse(bytes.data())) << c.id;
        EXPECT_EQ(t.style, c.style) << c.id;
        EXPECT_EQ(t.exStyle, c.exStyle) << c.id;
        EXPECT_EQ(t.cx, c.cx);
        EXPECT_EQ(t.cy, c.cy);
        EXPECT_EQ(t.title, c.title);
        EXPECT_EQ(t.pointSize, 8);
        EXPECT_EQ(t.faceName, c.face);
        EXPECT_EQ(t.items.size(), c.items);
        // Equality shows that the last item ends exactly where the resource does, with nothing
        // left over or overrun.
        EXPECT_EQ(t.byteSize, bytes.size());
    }
    plat::controls::DialogTemplate form;
    std::vector<BYTE> bytes = BuildDialogTemplate(IDD_FORM);
    ASSERT_TRUE(form.Parse(bytes.data()));
    const auto& list = form.items[0];
    EXPECT_EQ(list.className, u"SysListView32");
    EXPECT_EQ(list.id, IDC_ITEMLIST);
    EXPECT_EQ(list.style, 0x50014805u);
    // The list is one dialog unit smaller each way than the 186 x 90 dialog that holds it.
    EXPECT_EQ(list.cx, 185);
    EXPECT_EQ(list.cy, 89);

    plat::controls::DialogTemplate about;
    bytes = BuildDialogTemplate(IDD_ABOUTBOX);
    ASSERT_TRUE(about.Parse(bytes.data()));
    EXPECT_EQ(about.items[0].className, u"Static");  // by atom 0x0082
    // This static's title is a resource number instead of text, so the ordinal is compared here
    // and the name for the next item.
    EXPECT_TRUE(about.items[0].title.isOrdinal);
    EXPECT_EQ(about.items[0].title.ordinal, IDR_MAINFRAME);
    EXPECT_EQ(about.items[1].title.name, u"Quorvex Version 1.0");
    EXPECT_EQ(about.items[1].style & SS_NOPREFIX, (DWORD)SS_NOPREFIX);
    EXPECT_EQ(about.items[2].x, 12);
    EXPECT_EQ(about.items[2].y, 48);
}

TEST(DialogTemplate, ResourceTablesHaveTheirLayouts) {
    // Soft-key bar: menu 128, two keys of seven words.
    std::vector<BYTE> bar = BuildSoftKeyBar();
    // Asserted, not merely expected, because the word reader below does no bounds check.
    ASSERT_EQ(bar.size(), 2u * (2 + 2 * 7));
    // Reads the i-th little-endian word; i counts words, not bytes, so index 2 covers bytes 4 and
    // 5.
    auto w = [&](const std::vector<BYTE>& v, size_t i) { return (WORD)(v[2 * i] | (v[2 * i + 1] << 8)); };
    const WORD expected[] = {128, 2, 0xFFFE, 57600, 0x04, 0x10, 301, 0, 0xFFFF, 0xFFFE, 402, 0x04, 0x18, 302, 0, 0};
    for (size_t i = 0; i < std::size(expected); ++i) EXPECT_EQ(w(bar, i), expected[i]) << i;

    // Accelerators: Ctrl + N Z X C V, the last entry flagged.
    std::vector<BYTE> acc = BuildAcceleratorTable();
    ASSERT_EQ(acc.size(), 5u * 8);
    const WORD keys[] = {'N', 'Z', 'X', 'C', 'V'}, cmds[] = {57600, 57643, 57635, 57634, 57637};
    for (size_t i = 0; i < 5; ++i) {
        // Bit 0x80 marks the last entry and is masked off here, so that all five entries compare
        // alike; it is checked separately below.
        EXPECT_EQ(w(acc, i * 4) & 0x7F, FVIRTKEY | FCONTROL);
        EXPECT_EQ(w(acc, i * 4 + 1), keys[i]);
        EXPECT_EQ(w(acc, i * 4 + 2), cmds[i]);
        EXPECT_EQ((w(acc, i * 4) & 0x80) != 0, i == 4);
    }

    // Version: the fixed part says 1.0.0.1.
    std::vector<BYTE> ver = BuildVersionInfo();
    EXPECT_EQ(w(ver, 0), ver.size());
    // Three header words take 6 bytes and the 16 characters of the key, terminator included, take
    // 32; 38 is padded to the next multiple of four, 40.
    const BYTE* fixed = ver.data() + 40;  // after the header and "VS_VERSION_INFO", aligned
    DWORD v[4];
    std::memcpy(v, fixed, sizeof v);
    EXPECT_EQ(v[0], 0xFEEF04BDu);
    // Each version dword packs two numbers, high word first: 0x00010000 is 1.0 and the next one,
    // 0x00000001, is 0.1.
    EXPECT_EQ(v[2], 0x00010000u);
    EXPECT_EQ(v[3], 0x00000001u);

    // Icon group: nine images, 48/32/16 in 4, 8 and 24 bits.
    std::vector<BYTE> grp = BuildIconGroup();
    ASSERT_EQ(grp.size(), 6u + 9 * 14);
    // The image count is the third word of the 6-byte header; each image then has a 14-byte entry.
    EXPECT_EQ(w(grp, 2), 9);
}

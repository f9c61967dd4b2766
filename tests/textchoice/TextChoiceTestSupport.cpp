// Test support for the text and choice rows.
#include "tests/textchoice/TextChoiceTestSupport.h"

#include <cstring>
#include <sstream>

#include "res/resource.h"
#include "win/host.h"
#include "win/probe.h"

namespace qvtest {

// Builds form rows for the tests and drives the list, its editor, popup menu and clipboard through
// the headless device. Text and Choice create rows with Root; the editor queries find the child
// window again on every call, so they reflect the editor open at that moment. Hold runs a callback
// while a popup menu waits, and TapMenuEntry and DismissMenu are meant for that callback. Helpers
// that use ASSERT leave only themselves on failure, so the calling test goes on.
CTextItem* TextChoiceTest::Text(LPCTSTR label, UINT flags, LPCTSTR value)
{
    CTextItem* p = Root<CTextItem>();
    p->m_strLabel = label;
    p->m_nFlags = flags;
    p->m_strValue = value;
    return p;
}

// Option data counts from 1 while sel is a zero-based index: for options A and B the data are 1
// and 2, and sel 0 selects A.
CChoiceItem* TextChoiceTest::Choice(LPCTSTR label, UINT flags, std::initializer_list<LPCTSTR> options, int sel)
{
    CChoiceItem* p = Root<CChoiceItem>();
    p->m_strLabel = label;
    p->m_nFlags = flags;
    DWORD data = 1;
    for (LPCTSTR o : options)
        p->AddOption(o, data++);
    p->m_nSel = sel;
    return p;
}

HWND TextChoiceTest::Editor() const
{
    return ::GetDlgItem(m_list->m_hWnd, IDC_ITEMEDITOR);
}

RECT TextChoiceTest::EditorRect() const
{
    HWND h = Editor();
    return h != NULL ? plat::win::RectInParent(h) : RECT{};
}

RECT TextChoiceTest::ValueCell(int row)
{
    RECT rc = {};
    EXPECT_TRUE(m_list->GetCellRect(row, 1, &rc));
    return rc;
}

// The marker text keeps a missing editor apart from an empty one. The buffer holds 255 characters
// plus the terminator, so longer text comes back cut off.
std::u16string TextChoiceTest::EditorText() const
{
    HWND h = Editor();
    if (h == NULL)
        return u"<no editor>";
    WCHAR buf[256] = {};
    GetWindowTextW(h, buf, 256);
    return buf;
}

std::pair<int, int> TextChoiceTest::EditorSel() const
{
    DWORD s = 0, e = 0;
    SendMessageW(Editor(), EM_GETSEL, reinterpret_cast<WPARAM>(&s), reinterpret_cast<LPARAM>(&e));
    return {(int)s, (int)e};
}

// Matches a prefix, and the first match in dump order wins: "row 1" also fits a line starting with
// "row 10". Blank lines have no first non-space character and are skipped.
std::string TextChoiceTest::DumpLine(const std::string& keyword) const
{
    std::istringstream in(m_dev->Dump());
    std::string line;
    while (std::getline(in, line)) {
        const size_t p = line.find_first_not_of(' ');
        if (p != std::string::npos && line.compare(p, keyword.size(), keyword) == 0)
            return line.substr(p);
    }
    return {};
}

void TextChoiceTest::Hold(POINT listPt, std::function<void()> inMenu)
{
    const POINT pt = ToScreen(listPt.x, listPt.y);
    bool ran = false;
    // The idle steps are queued before the stylus goes down because the menu's modal loop holds up
    // this function until the menu closes. Their order matters: time passes for the hold, the
    // stylus lifts, then inMenu runs. The last step captures locals by reference, so it has to run
    // before Hold returns.
    m_dev->OnIdle([this] { m_dev->Advance(1000); });
    m_dev->OnIdle([pt] { plat::win::InjectStylusUp(pt.x, pt.y); });
    m_dev->OnIdle([&] {
        ran = true;
        inMenu();
    });
    m_dev->Down(pt.x, pt.y);
    m_dev->Pump();
    EXPECT_TRUE(ran) << "no popup menu waited for input";
}

// Taps the middle of the entry, so a rectangle from x 10 to 50 is tapped at 30. It does not pump,
// since the menu's own loop is running at that point.
void TextChoiceTest::TapMenuEntry(const std::u16string& text)
{
    RECT rc;
    ASSERT_TRUE(plat::win::FindTextTarget(text, &rc)) << plat::win::Utf8(text);
    const int x = (rc.left + rc.right) / 2, y = (rc.top + rc.bottom) / 2;
    plat::win::InjectStylusDown(x, y);
    plat::win::InjectStylusUp(x, y);
}

void TextChoiceTest::DismissMenu()
{
    plat::win::InjectKeyDown(VK_ESCAPE);
    plat::win::InjectKeyUp(VK_ESCAPE);
}

void TextChoiceTest::SetClipboard(LPCWSTR text)
{
    ASSERT_TRUE(OpenClipboard(NULL));
    EmptyClipboard();
    if (text != NULL) {
        // The size counts the terminator: "ab" needs (2 + 1) * 2 = 6 bytes with 2-byte characters.
        const size_t bytes = (std::char_traits<char16_t>::length(text) + 1) * sizeof(WCHAR);
        HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE, bytes);
        std::memcpy(GlobalLock(h), text, bytes);
        GlobalUnlock(h);
        // The clipboard owns the block from here on, so it must not be freed.
        SetClipboardData(CF_UNICODETEXT, h);
    }
    CloseClipboard();
}

std::u16string TextChoiceTest::ClipboardText()
{
    std::u16string s;
    if (!OpenClipboard(NULL))
        return u"<closed>";
    if (HANDLE h = GetClipboardData(CF_UNICODETEXT)) {
        // Copied while the block is locked; the handle stays the clipboard's property.
        s = static_cast<const WCHAR*>(GlobalLock(h));
        GlobalUnlock(h);
    }
    CloseClipboard();
    return s;
}

void TextChoiceTest::Accelerator(UINT vk)
{
    HACCEL hAccel = LoadAcceleratorsW(NULL, MAKEINTRESOURCEW(IDR_MAINFRAME));
    ASSERT_NE(hAccel, (HACCEL)NULL);
    plat::win::InjectKeyDown(VK_CONTROL);
    // TranslateAcceleratorW looks at the key state, so Ctrl has to be processed before the
    // hand-built message is translated.
    m_dev->Pump();
    MSG msg = {};
    msg.hwnd = GetFocus();
    msg.message = WM_KEYDOWN;
    msg.wParam = vk;
    msg.lParam = 1;
    EXPECT_EQ(TranslateAcceleratorW(m_list->m_hWnd, hAccel, &msg), 1);
    plat::win::InjectKeyUp(VK_CONTROL);
    m_dev->Pump();
}

BOOL TextChoiceTest::ListCommand(UINT id)
{
    return m_list->OnCmdMsg(id, CN_COMMAND, NULL, NULL);
}

int TextChoiceTest::ListUpdate(UINT id)
{
    CCmdUI state;
    state.m_nID = id;
    // Tested first so that an unhandled id gives -1 and is not mistaken for a grayed one.
    if (!m_list->OnCmdMsg(id, (int)CN_UPDATE_COMMAND_UI, &state, NULL))
        return -1;
    return state.m_bEnabled ? 1 : 0;
}

// Needs the list at top index 0 with enough rows to scroll by one line. Both widths start from the
// size measured here and do not add up: a 240 pixel list at scale 1 becomes 200, then 250, and
// stays at 250.
void TextChoiceTest::ResizeAndScroll(int row, const std::function<void(int)>& expectOver)
{
    CRect rcList;
    m_list->GetClientRect(&rcList);
    for (int dw : {-DpiScaleX(40), DpiScaleX(10)}) {
        SCOPED_TRACE(testing::Message() << "list width changed by " << dw);
        m_list->MoveWindow(0, 0, rcList.Width() + dw, rcList.Height());
        m_dev->Pump();
        expectOver(row);
    }
    for (UINT code : {SB_LINEDOWN, SB_LINEUP}) {
        SCOPED_TRACE(code == SB_LINEDOWN ? "scrolled down" : "scrolled back");
        m_list->SendMessage(WM_VSCROLL, code, 0);
        m_dev->Pump();
        ASSERT_EQ(m_list->GetTopIndex(), code == SB_LINEDOWN ? 1 : 0);
        expectOver(row);
    }
}

void TextChoiceTest::ListKeyDown(UINT vk)
{
    m_list->SendMessage(WM_KEYDOWN, vk, MAKELPARAM(1, 0));
    m_dev->Pump();
}

}  // namespace qvtest

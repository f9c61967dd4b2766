// Modal dialogs: the form dialog from resource 130 with its bound list view, nested modal runs,
// the owner disabled meanwhile, keyboard navigation and the caption OK button.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "afx/afxcmn.h"
#include "afx/afxwin.h"
#include "controls/commctrl.h"
#include "host/HeadlessDevice.h"
#include "res/Resources.h"
#include "res/resource.h"
#include "tests/dialogs/DialogTestSupport.h"
#include "win/probe.h"
#include "win/resources.h"

namespace {

class CFormLikeDlg : public CDialog {
public:
    CFormLikeDlg() : CDialog(IDD_FORM) {}

    CListCtrl* m_pList = nullptr;
    HWND boundWindow = nullptr;
    std::u16string boundClass;
    CRect windowRect, listRect;
    int sizes = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override {
        CDialog::DoDataExchange(pDX);
        DDX_Control(pDX, IDC_ITEMLIST, *m_pList);
    }
    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        boundWindow = m_pList->m_hWnd;
        WCHAR cls[64];
        GetClassNameW(m_pList->m_hWnd, cls, 64);
        boundClass = cls;
        GetWindowRect(&windowRect);
        return TRUE;
    }
    afx_msg void OnSize(UINT nType, int cx, int cy) {
        CDialog::OnSize(nType, cx, cy);
        ++sizes;
        if (m_pList && m_pList->m_hWnd) m_pList->MoveWindow(0, 0, cx, cy);
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CFormLikeDlg, CDialog)
    ON_WM_SIZE()
END_MESSAGE_MAP()

class ModalDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterAppResources();
        InitCommonControls();
    }
    void TearDown() override { plat::win::ClearResources(); }

    // Taps the centre of the element showing text (as the script's tapon does).
    void TapOn(const std::u16string& text) {
        RECT r;
        ASSERT_TRUE(plat::win::FindTextTarget(text, &r)) << plat::win::Utf8(text);
        dev.Tap((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    }

    plat::host::HeadlessDevice dev;
};

}  // namespace

TEST_F(ModalDialogTest, FormDialogBindsListViewAndEndsWithTheCaptionOkButton) {
    int windowsBefore = dialogtest::CountWindows();
    int gdiBefore = dialogtest::CountGdiObjects();
    {
        CListCtrl list;
        CFormLikeDlg dlg;
        dlg.m_pList = &list;
        bool sawDialog = false;
        dev.OnIdle([&] {
            std::string dump = dev.Dump();
            sawDialog = dump.find("window class=\"Dialog\"") != std::string::npos &&
                        dump.find("listview id=1000") != std::string::npos;
            TapOn(u"OK");  // the shell's title-bar button of a full-screen dialog
        });
        EXPECT_EQ(dlg.DoModal(), IDOK);
        EXPECT_TRUE(sawDialog);
        EXPECT_NE(dlg.boundWindow, nullptr);
        EXPECT_EQ(dlg.boundClass, u"SysListView32");
        EXPECT_GE(dlg.sizes, 1);
        // Full screen: the work area between the title bar and the soft-key bar.
        RECT work;
        SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
        EXPECT_EQ(dlg.windowRect, CRect(work));
        EXPECT_EQ(CRect(work), CRect(0, 26, 240, 294));
        // The windows are gone and the objects let go of them.
        EXPECT_EQ(dlg.m_hWnd, nullptr);
        EXPECT_EQ(list.m_hWnd, nullptr);
        EXPECT_FALSE(IsWindow(dlg.boundWindow));
    }
    CWnd::DeleteTempMap();
    dev.Pump();
    EXPECT_EQ(dialogtest::CountGdiObjects(), gdiBefore);
    EXPECT_EQ(dialogtest::CountWindows(), windowsBefore);
}

namespace {

// A dialog that, once shown, runs another modal dialog from its own handler and ends with that
// dialog's result plus one.
class CNestingDlg : public CDialog {
public:
    explicit CNestingDlg(int depth) : CDialog(IDD_ABOUTBOX), m_depth(depth) { m_bFullScreen = FALSE; }

    int m_depth;
    bool ownerWasDisabled = false;
    HWND ownerSeen = nullptr;

protected:
    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        ownerSeen = ::GetWindow(m_hWnd, GW_OWNER);
        PostMessage(WM_APP);
        return TRUE;
    }
    afx_msg LRESULT OnRunInner(WPARAM, LPARAM) {
        if (m_depth == 0) {
            EndDialog(40);
            return 0;
        }
        CNestingDlg inner(m_depth - 1);
        INT_PTR r = inner.DoModal();
        ownerWasDisabled = inner.ownerSeen == m_hWnd && inner.disabledOwnerWhileRunning;
        EndDialog((int)r + 1);
        return 0;
    }
    afx_msg void OnActivate(UINT nState, CWnd* pOther, BOOL bMin) {
        CDialog::OnActivate(nState, pOther, bMin);
        if (HWND owner = ::GetWindow(m_hWnd, GW_OWNER)) disabledOwnerWhileRunning |= !::IsWindowEnabled(owner);
    }
    DECLARE_MESSAGE_MAP()

public:
    bool disabledOwnerWhileRunning = false;
};

BEGIN_MESSAGE_MAP(CNestingDlg, CDialog)
    ON_MESSAGE(WM_APP, &CNestingDlg::OnRunInner)
    ON_WM_ACTIVATE()
END_MESSAGE_MAP()

}  // namespace

TEST_F(ModalDialogTest, NestedModalDialogsReturnTheirResults) {
    // A visible frame-like owner that must be disabled while the dialogs run.
    CWnd owner;
    ASSERT_TRUE(owner.CreateEx(0, nullptr, u"Owner", WS_POPUP | WS_VISIBLE, 0, 26, 240, 268, nullptr, nullptr));
    CWinApp app(u"Nesting");
    app.m_pMainWnd = &owner;
    CNestingDlg outer(2);
    EXPECT_EQ(outer.DoModal(), 42);  // 40 from the innermost, +1 per level
    EXPECT_TRUE(outer.ownerWasDisabled);
    EXPECT_EQ(outer.ownerSeen, owner.m_hWnd);
    EXPECT_TRUE(owner.IsWindowEnabled());  // enabled again afterwards
    app.m_pMainWnd = nullptr;
}

namespace {

const WORD kButtonA = 10, kButtonB = 11;

// A dialog built in memory with two push buttons and an edit box, for keyboard navigation.
std::vector<BYTE> ButtonsTemplate() {
    dialogtest::TemplateBytes t;
    t.Dword(WS_POPUP | WS_CAPTION | DS_SETFONT);
    t.Dword(0);
    t.Word(3);
    for (WORD v : {0, 0, 120, 60, 0, 0}) t.Word(v);  // x, y, cx, cy, menu, class
    t.String(u"Keys");
    t.Word(8);
    t.String(u"Tahoma");
    struct Item {
        DWORD style;
        WORD id;
        const char16_t* text;
        WORD x, y;
    } items[] = {{WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, kButtonA, u"Alpha", 4, 4},
                 {WS_CHILD | WS_VISIBLE | BS_DEFPUSHBUTTON, kButtonB, u"Beta", 4, 24},
                 {WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, IDCANCEL, u"Cancel", 60, 4}};
    for (const Item& it : items) {
        t.Align();
        t.Dword(it.style);
        t.Dword(0);
        for (WORD v : {it.x, it.y, WORD(50), WORD(14), it.id, WORD(0xFFFF), WORD(0x0080)}) t.Word(v);  // button atom
        t.String(it.text);
        t.Word(0);  // no creation data
    }
    return t.b;
}

class CKeysDlg : public CDialog {
public:
    CKeysDlg() {
        m_bFullScreen = FALSE;
        bytes = ButtonsTemplate();
        InitModalIndirect(reinterpret_cast<LPCDLGTEMPLATE>(bytes.data()));
    }
    std::vector<BYTE> bytes;
    std::vector<int> clicks;

protected:
    afx_msg void OnA() { clicks.push_back(kButtonA); }
    afx_msg void OnB() { clicks.push_back(kButtonB); EndDialog(kButtonB); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CKeysDlg, CDialog)
    ON_BN_CLICKED(kButtonA, &CKeysDlg::OnA)
    ON_BN_CLICKED(kButtonB, &CKeysDlg::OnB)
END_MESSAGE_MAP()

}  // namespace

TEST_F(ModalDialogTest, KeysOfTheDialogLoop) {
    struct Key {
        UINT vk, modifier;
    };
    struct Case {
        const char* name;
        std::vector<Key> keys;  // pressed one after another while the dialog runs
        INT_PTR result;
        std::vector<int> clicks;
    } cases[] = {
        {"escape", {{VK_ESCAPE, 0}}, IDCANCEL, {}},
        // The focus starts on the first tab stop (Alpha): Enter presses it, not the default.
        {"enter on alpha", {{VK_RETURN, 0}, {VK_ESCAPE, 0}}, IDCANCEL, {kButtonA}},
        // Tab skips Beta (no tab stop) to Cancel; Enter there cancels.
        {"tab", {{VK_TAB, 0}, {VK_RETURN, 0}}, IDCANCEL, {}},
        // Shift+Tab from Alpha wraps to Cancel, Tab comes back to Alpha.
        {"shift tab", {{VK_TAB, VK_SHIFT}, {VK_TAB, 0}, {VK_RETURN, 0}, {VK_ESCAPE, 0}}, IDCANCEL, {kButtonA}},
    };
    for (const Case& c : cases) {
        CKeysDlg dlg;
        for (const Key& k : c.keys) dev.OnIdle([k] { dialogtest::QueueKey(k.vk, k.modifier); });
        EXPECT_EQ(dlg.DoModal(), c.result) << c.name;
        EXPECT_EQ(dlg.clicks, c.clicks) << c.name;
    }

    // A tap on a button: BN_CLICKED reaches the dialog's map; Beta ends the dialog.
    CKeysDlg dlg;
    dev.OnIdle([this] { TapOn(u"Beta"); });
    EXPECT_EQ(dlg.DoModal(), kButtonB);
    EXPECT_EQ(dlg.clicks, std::vector<int>{kButtonB});
}

// The modal loop hands every message to the message filter hooks first; one that takes a key
// keeps it from the dialog's keyboard handling. The newest hook runs first and passes on with
// CallNextHookEx.
std::vector<std::string> g_filterCalls;

LRESULT CALLBACK OlderFilter(int code, WPARAM, LPARAM lParam) {
    auto* m = reinterpret_cast<MSG*>(lParam);
    if (code == MSGF_DIALOGBOX && m->message == WM_KEYDOWN) g_filterCalls.push_back("older");
    return FALSE;
}

HHOOK g_newer = nullptr;

LRESULT CALLBACK NewerFilter(int code, WPARAM wParam, LPARAM lParam) {
    auto* m = reinterpret_cast<MSG*>(lParam);
    if (code != MSGF_DIALOGBOX || m->message != WM_KEYDOWN) return CallNextHookEx(g_newer, code, wParam, lParam);
    g_filterCalls.push_back("newer");
    if (m->wParam == VK_ESCAPE) return TRUE;  // taken: the dialog never sees it
    return CallNextHookEx(g_newer, code, wParam, lParam);
}

TEST_F(ModalDialogTest, MessageFilterHooksSeeTheLoopsKeysFirst) {
    g_filterCalls.clear();
    HHOOK older = SetWindowsHookExW(WH_MSGFILTER, &OlderFilter, nullptr, 0);
    g_newer = SetWindowsHookExW(WH_MSGFILTER, &NewerFilter, nullptr, 0);
    ASSERT_NE(older, nullptr);
    ASSERT_NE(g_newer, nullptr);
    EXPECT_EQ(SetWindowsHookExW(5, &OlderFilter, nullptr, 0), nullptr);  // only message filters

    CKeysDlg dlg;
    dev.OnIdle([] { dialogtest::QueueKey(VK_ESCAPE, 0); });  // taken by the newer hook
    dev.OnIdle([] { dialogtest::QueueKey(VK_TAB, 0); });     // passed on: the focus goes to Cancel
    dev.OnIdle([] { dialogtest::QueueKey(VK_RETURN, 0); });  // Cancel pressed
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    const std::vector<std::string> want = {"newer", "newer", "older", "newer", "older"};
    EXPECT_EQ(g_filterCalls, want);

    EXPECT_TRUE(UnhookWindowsHookEx(g_newer));
    EXPECT_FALSE(UnhookWindowsHookEx(g_newer));
    EXPECT_TRUE(UnhookWindowsHookEx(older));
    MSG m{};
    m.message = WM_KEYDOWN;
    EXPECT_FALSE(CallMsgFilterW(&m, MSGF_DIALOGBOX));
}

TEST_F(ModalDialogTest, AboutBoxShowsItsTextsAndIcon) {
    CDialog about(IDD_ABOUTBOX);
    std::string dump;
    dev.OnIdle([&] {
        dump = dev.Dump();
        dev.Screenshot("about.png");
        TapOn(u"OK");
    });
    EXPECT_EQ(about.DoModal(), IDOK);
    EXPECT_NE(dump.find("static id=202"), std::string::npos) << dump;
    EXPECT_NE(dump.find("text=\"Quorvex Version 1.0\""), std::string::npos);
    EXPECT_NE(dump.find("static id=201"), std::string::npos);
    EXPECT_NE(dump.find("icon=yes"), std::string::npos);
    EXPECT_NE(dump.find("titlebar \"About Quorvex\" ok=yes"), std::string::npos) << dump;
}

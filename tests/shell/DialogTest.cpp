// Full-screen dialogs: SHInitDialog's geometry at two resolutions, the work area and the dialog
// following the input panel through WM_SETTINGCHANGE, the title-bar OK button ending a dialog.
#include <gtest/gtest.h>

#include <cstring>

#include "ShellTestSupport.h"
#include "shell/shellhost.h"
#include "win/host.h"
#include "win/probe.h"

using shelltest::HasLine;
using shelltest::ProbeWindow;

namespace {

// Tests the shell's part in full-screen dialogs on a headless device: where SHInitDialog places a
// window, how it follows the input panel, and how the title-bar OK button ends a dialog. Probe
// windows record their messages, so the tests can check both the final state and how often a
// window was told. Requests to the shell are mostly followed by Pump(), since their effects arrive
// as messages. In each test the device is declared before the windows, so it outlives them.
bool SameRect(const RECT& a, const RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

std::string Text(const RECT& r) {
    return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
           std::to_string(r.bottom);
}

RECT WindowRect(HWND h) {
    RECT r{};
    GetWindowRect(h, &r);
    return r;
}

RECT SystemWorkArea() {
    RECT r{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &r, 0);
    return r;
}

// SHIDIM_FLAGS marks the flags field as valid; without it the call is refused, as a test below
// shows. A failed assertion here ends only this helper and not the test that called it.
void InitFullScreen(HWND h, DWORD flags = SHIDIF_DONEBUTTON | SHIDIF_SIZEDLGFULLSCREEN | SHIDIF_SIPDOWN | SHIDIF_EMPTYMENU) {
    SHINITDLGINFO info{SHIDIM_FLAGS, h, flags};
    ASSERT_TRUE(SHInitDialog(&info));
}

struct GeometryCase {
    int width, height, dpi;
    RECT full;     // the dialog with the panel down
    RECT withSip;  // and with it up
};

// At 96 DPI a 26-pixel bar at the top and one at the bottom leave 26 to 294 of 320. The panel
// takes another 80 pixels, which gives 214. At 192 DPI the numbers double: 52, 640 - 52 = 588 and
// 588 - 160 = 428.
const GeometryCase kGeometry[] = {
    {240, 320, 96, {0, 26, 240, 294}, {0, 26, 240, 214}},
    {480, 640, 192, {0, 52, 480, 588}, {0, 52, 480, 428}},
};

TEST(ShellDialog, FullScreenGeometryFollowsTheResolutionAndThePanel) {
    for (const GeometryCase& c : kGeometry) {
        SCOPED_TRACE("dpi " + std::to_string(c.dpi));
        plat::host::HeadlessDevice dev(c.width, c.height, c.dpi);
        // Starts small and off the corner, so it is the shell that has to bring it to c.full.
        ProbeWindow dlg(RECT{20, 40, 120, 140}, u"Dialog");
        dlg.passToShell = true;
        // A window that does not pass setting changes on (the keypad) keeps its place.
        ProbeWindow keypad(RECT{10, 60, 110, 160}, u"NumPad", 0, dlg.hwnd());
        RECT keypadRect = WindowRect(keypad.hwnd());
        // The second window was created in front. The title-bar line checked below carries the
        // caption "Dialog", so that window has to be the foreground one.
        SetForegroundWindow(dlg.hwnd());
        InitFullScreen(dlg.hwnd());
        dev.Pump();
        EXPECT_TRUE(SameRect(WindowRect(dlg.hwnd()), c.full)) << Text(WindowRect(dlg.hwnd()));
        EXPECT_TRUE(SameRect(SystemWorkArea(), c.full)) << Text(SystemWorkArea());
        std::string dump = dev.Dump();
        EXPECT_NE(dump.find(" sip down"), std::string::npos) << dump;
        EXPECT_TRUE(HasLine(dump, "titlebar \"Dialog\" ok=yes")) << dump;
        EXPECT_TRUE(HasLine(dump, "softkeys")) << dump;  // the empty bar

        ASSERT_TRUE(SHSipPreference(dlg.hwnd(), SIP_UP));
        dev.Pump();
        EXPECT_TRUE(SameRect(WindowRect(dlg.hwnd()), c.withSip)) << Text(WindowRect(dlg.hwnd()));
        EXPECT_TRUE(SameRect(SystemWorkArea(), c.withSip));
        EXPECT_TRUE(SameRect(WindowRect(keypad.hwnd()), keypadRect));
        EXPECT_NE(dev.Dump().find(" sip up"), std::string::npos);

        // Forcing the panel down works at once: the rectangles are checked without a Pump() in
        // between. A plain SIP_DOWN has to wait, as the next test shows.
        ASSERT_TRUE(SHSipPreference(dlg.hwnd(), SIP_FORCEDOWN));
        EXPECT_TRUE(SameRect(WindowRect(dlg.hwnd()), c.full));
        EXPECT_TRUE(SameRect(WindowRect(keypad.hwnd()), keypadRect));
    }
}

TEST(ShellDialog, PanelDownWaitsForTheCurrentMessagesSoAnUpRequestCancelsIt) {
    plat::host::HeadlessDevice dev;
    ProbeWindow dlg(RECT{0, 0, 100, 100}, u"Dialog");
    dlg.passToShell = true;
    InitFullScreen(dlg.hwnd());
    ASSERT_TRUE(SHSipPreference(dlg.hwnd(), SIP_UP));
    dev.Pump();
    // Drops the messages from the setup, so that the counts below start at zero.
    dlg.Clear();

    // Leaving one text field for the next: down, then up again before anything else runs.
    SHSipPreference(dlg.hwnd(), SIP_DOWN);
    SHSipPreference(dlg.hwnd(), SIP_UP);
    dev.Pump();
    EXPECT_TRUE(plat::shell::IsSipUp());
    // The up request overtakes the waiting down request, so the panel never moves and the dialog
    // is not resized twice while the user goes from field to field.
    EXPECT_EQ(dlg.Count(WM_SETTINGCHANGE), 0);

    SHSipPreference(dlg.hwnd(), SIP_DOWN);
    // Still up: the down request is only noted here and carried out by the Pump() that follows.
    EXPECT_TRUE(plat::shell::IsSipUp());
    dev.Pump();
    EXPECT_FALSE(plat::shell::IsSipUp());
    // One change of the panel sends one message, and the dialog is back at its full height.
    EXPECT_EQ(dlg.Count(WM_SETTINGCHANGE), 1);
    EXPECT_EQ(WindowRect(dlg.hwnd()).bottom, 294);
}

// Each call breaks one condition: no window, no structure, flags without the mask that makes them
// valid, a panel state that does not exist, and an activation structure whose size field is zero.
// All must be refused with FALSE.
TEST(ShellDialog, BadArgumentsAreRefused) {
    plat::host::HeadlessDevice dev;
    SHINITDLGINFO none{SHIDIM_FLAGS, nullptr, SHIDIF_SIZEDLGFULLSCREEN};
    EXPECT_FALSE(SHInitDialog(&none));
    EXPECT_FALSE(SHInitDialog(nullptr));
    ProbeWindow w(RECT{0, 0, 50, 50});
    SHINITDLGINFO noMask{0, w.hwnd(), SHIDIF_SIZEDLGFULLSCREEN};
    EXPECT_FALSE(SHInitDialog(&noMask));
    EXPECT_FALSE(SHSipPreference(w.hwnd(), (SIPSTATE)9));
    SHACTIVATEINFO bad{};
    EXPECT_FALSE(SHHandleWMActivate(w.hwnd(), WA_ACTIVE, 0, &bad, 0));
}

TEST(ShellDialog, ActivationPutsThePanelBackAsTheWindowLeftIt) {
    plat::host::HeadlessDevice dev;
    ProbeWindow dlg(RECT{0, 26, 240, 294}, u"Dialog");
    dlg.passToShell = true;
    InitFullScreen(dlg.hwnd());
    SHSipPreference(dlg.hwnd(), SIP_UP);
    dev.Pump();
    {
        // A window in front lowers the panel; when it goes, the dialog gets its panel back.
        ProbeWindow front(RECT{20, 60, 200, 200}, u"Front", 0, dlg.hwnd());
        // Closes the panel for the front window's sake. The dialog's own wish for an open panel,
        // made before, has to survive this.
        SHSipPreference(front.hwnd(), SIP_FORCEDOWN);
        dev.Pump();
        EXPECT_FALSE(plat::shell::IsSipUp());
    }
    // The end of the block destroyed the front window. Its owner becomes active again, and the
    // messages handled here bring the panel back up.
    dev.Pump();
    EXPECT_EQ(GetForegroundWindow(), dlg.hwnd());
    EXPECT_TRUE(plat::shell::IsSipUp());
    EXPECT_EQ(WindowRect(dlg.hwnd()).bottom, 214);
}

// A dialog template in memory: no controls, no menu, default class, the given title.
std::vector<WORD> Template(DWORD style, DWORD exStyle, const std::u16string& title) {
    // Has one word more than the header needs. The resize after the copy cuts it off, so the menu
    // word follows directly at offset 18.
    std::vector<WORD> t(sizeof(DLGTEMPLATE) / sizeof(WORD) + 1, 0);
    DLGTEMPLATE hdr{style, exStyle, 0, 0, 0, 120, 80};
    std::memcpy(t.data(), &hdr, sizeof hdr);
    t.resize(sizeof hdr / sizeof(WORD));
    t.push_back(0);  // menu
    t.push_back(0);  // class
    // With "Done Dialog" the template is 9 + 2 + 11 + 1 = 23 words long. No font fields follow, so
    // the style passed in must not contain DS_SETFONT.
    t.insert(t.end(), title.begin(), title.end());
    t.push_back(0);
    return t;
}

// The creation parameter carries the SHInitDialog flags, and 0 leaves the shell call out. OK and
// Cancel end the dialog with their own id, which becomes the result of DialogBoxIndirectParamW.
INT_PTR CALLBACK DoneDialogProc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_INITDIALOG) {
        if (lp) {
            SHINITDLGINFO info{SHIDIM_FLAGS, h, (DWORD)lp};
            SHInitDialog(&info);
        }
        return TRUE;
    }
    if (msg == WM_COMMAND && (LOWORD(wp) == IDOK || LOWORD(wp) == IDCANCEL)) {
        EndDialog(h, LOWORD(wp));
        return TRUE;
    }
    return FALSE;
}

struct OkCase {
    const char* name;
    DWORD exStyle;
    DWORD initFlags;  // SHInitDialog flags, 0 for none
};

// Two ways to the same button: by asking the shell during WM_INITDIALOG, or by an extended window
// style alone, without any SHInitDialog call.
const OkCase kOkCases[] = {
    {"done button", 0, SHIDIF_DONEBUTTON | SHIDIF_SIZEDLGFULLSCREEN | SHIDIF_SIPDOWN | SHIDIF_EMPTYMENU},
    {"caption OK style", WS_EX_CAPTIONOKBTN, 0},
};

TEST(ShellDialog, TitleBarOkEndsTheDialogWithIdok) {
    for (const OkCase& c : kOkCases) {
        SCOPED_TRACE(c.name);
        plat::host::HeadlessDevice dev;
        plat::shell::StartShell();
        std::vector<WORD> tpl = Template(WS_POPUP | WS_CAPTION, c.exStyle, u"Done Dialog");
        std::string dumpWhileOpen;
        // Queued first, because the dialog call below blocks until this tap ends it.
        dev.OnIdle([&] {
            dumpWhileOpen = dev.Dump();
            // Looks the button up by its text on the screen, so the test does not depend on where
            // the title bar puts it.
            POINT p = shelltest::Centre(shelltest::TargetRect(u"OK"));
            plat::win::InjectStylusDown(p.x, p.y);
            plat::win::InjectStylusUp(p.x, p.y);
        });
        INT_PTR r = DialogBoxIndirectParamW(nullptr, reinterpret_cast<LPCDLGTEMPLATE>(tpl.data()), nullptr,
                                            DoneDialogProc, (LPARAM)c.initFlags);
        EXPECT_EQ(r, IDOK);
        EXPECT_TRUE(HasLine(dumpWhileOpen, "titlebar \"Done Dialog\" ok=yes")) << dumpWhileOpen;
        dev.Pump();
        // With the dialog gone the button must go too, or a later tap would have no window to end.
        EXPECT_NE(dev.Dump().find("ok=no"), std::string::npos);
    }
}

TEST(ShellDialog, OkButtonIsShownOnlyForWindowsThatAskForIt) {
    plat::host::HeadlessDevice dev;
    plat::shell::StartShell();
    ProbeWindow plain(RECT{0, 26, 240, 294}, u"Plain");
    dev.Pump();
    EXPECT_TRUE(HasLine(dev.Dump(), "titlebar \"Plain\" ok=no"));
    RECT rc;
    EXPECT_FALSE(plat::win::FindTextTarget(u"OK", &rc));

    // A tap on the title bar where the button would be does nothing.
    dev.Tap(225, 13);
    EXPECT_EQ(plain.Count(WM_COMMAND), 0);

    ASSERT_TRUE(SHDoneButton(plain.hwnd(), SHDB_SHOW));
    dev.Pump();
    EXPECT_TRUE(HasLine(dev.Dump(), "titlebar \"Plain\" ok=yes"));
    // Found by "ok" here and by "OK" further down: both spellings have to lead to the button.
    dev.Tap(shelltest::Centre(shelltest::TargetRect(u"ok")).x, shelltest::Centre(shelltest::TargetRect(u"ok")).y);
    ASSERT_EQ(plain.Count(WM_COMMAND), 1);
    // The button reaches the window as an ordinary WM_COMMAND with IDOK, so a window handles it
    // like an OK button of its own.
    EXPECT_EQ(LOWORD(plain.Of(WM_COMMAND)[0].wParam), IDOK);

    // Pressing the button and sliding off before lifting sends nothing.
    POINT ok = shelltest::Centre(shelltest::TargetRect(u"OK"));
    dev.Down(ok.x, ok.y);
    // The stylus is lifted 60 pixels to the left, outside the button. The count stays at the 1
    // from the tap before.
    dev.Move(ok.x - 60, ok.y);
    dev.Up(ok.x - 60, ok.y);
    EXPECT_EQ(plain.Count(WM_COMMAND), 1);

    ASSERT_TRUE(SHDoneButton(plain.hwnd(), SHDB_HIDE));
    dev.Pump();
    EXPECT_TRUE(HasLine(dev.Dump(), "titlebar \"Plain\" ok=no"));
}

}  // namespace

// Tap-and-hold: a hold gives the context-menu answer, a short or moving tap does not and still
// reaches the window's ordinary handling; the ring of dots shows while holding and goes afterwards.
#include <gtest/gtest.h>

#include "ShellTestSupport.h"
#include "shell/shellhost.h"
#include "win/host.h"

using shelltest::ProbeWindow;

namespace {

class GestureTest : public ::testing::Test {
protected:
    void SetUp() override {
        plat::shell::StartShell();
        probe = std::make_unique<ProbeWindow>(RECT{0, 26, 240, 294});
        probe->hook = [this](UINT msg, WPARAM, LPARAM lParam) {
            if (msg != WM_LBUTTONDOWN) return false;
            SHRGINFO rg{};
            rg.cbSize = cbSize;
            rg.hwndClient = probe->hwnd();
            rg.ptDown = POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
            rg.dwFlags = flags;
            answers.push_back(SHRecognizeGesture(&rg));
            // What the window's own handling sees right after the call.
            upsQueuedAfterCall = probe->Count(WM_LBUTTONUP);
            return false;
        };
        dev.Pump();
    }

    plat::host::HeadlessDevice dev;
    std::unique_ptr<ProbeWindow> probe;
    DWORD cbSize = SHRGINFO_DEVICE_SIZE;
    DWORD flags = SHRG_RETURNCMD;
    std::vector<DWORD> answers;
    int upsQueuedAfterCall = -1;
};

// What happens while the stylus is down at (100, 150), then where it comes up.
struct StrokeCase {
    const char* name;
    DWORD heldMs;    // time that passes with the stylus down, before the move / up
    int moveDx;      // a move by this much (0: none) before coming up
    DWORD flags;
    DWORD expected;  // SHRecognizeGesture's answer
};

const StrokeCase kStrokes[] = {
    {"hold", 600, 0, SHRG_RETURNCMD, GN_CONTEXTMENU},
    {"short tap", 100, 0, SHRG_RETURNCMD, 0},
    {"moving tap", 100, 20, SHRG_RETURNCMD, 0},
    {"jitter within the slop still holds", 600, 3, SHRG_RETURNCMD, GN_CONTEXTMENU},
    {"long delay not reached", 600, 0, SHRG_RETURNCMD | SHRG_LONGDELAY, 0},
    {"long delay reached", 1100, 0, SHRG_RETURNCMD | SHRG_LONGDELAY, GN_CONTEXTMENU},
};

TEST_F(GestureTest, StrokesGiveTheirAnswerAndTheRestReachesTheWindow) {
    for (const StrokeCase& c : kStrokes) {
        SCOPED_TRACE(c.name);
        answers.clear();
        probe->Clear();
        flags = c.flags;
        const int x = 100, y = 150;
        bool holds = c.expected == GN_CONTEXTMENU;
        if (c.moveDx && !holds) {
            // The move beyond the slop ends the tracking: the window sees the move, then the up.
            dev.OnIdle([&] { dev.Advance(c.heldMs); });
            dev.OnIdle([&] { plat::win::InjectStylusMove(x + c.moveDx, y); });
        } else if (c.moveDx) {
            dev.OnIdle([&] { plat::win::InjectStylusMove(x + c.moveDx, y); });
            dev.OnIdle([&] { dev.Advance(c.heldMs); });
        } else if (holds) {
            dev.OnIdle([&] { dev.Advance(c.heldMs); });
        } else {
            dev.OnIdle([&] { dev.Advance(c.heldMs); });
            dev.OnIdle([&] { plat::win::InjectStylusUp(x, y); });
        }
        dev.Down(x, y);
        ASSERT_EQ(answers.size(), 1u);
        EXPECT_EQ(answers[0], c.expected);
        if (!holds && !c.moveDx) {
            // The release that ended the tracking was left for the window.
            EXPECT_EQ(upsQueuedAfterCall, 0);
            EXPECT_EQ(probe->Count(WM_LBUTTONUP), 1);
        }
        if (c.moveDx && !holds) {
            ASSERT_GE(probe->Count(WM_MOUSEMOVE), 1);
            EXPECT_EQ(GET_X_LPARAM(probe->Of(WM_MOUSEMOVE).back().lParam), x + c.moveDx);
        }
        if (probe->Count(WM_LBUTTONUP) == 0) dev.Up(x + c.moveDx, y);
        EXPECT_EQ(probe->Count(WM_LBUTTONUP), 1);
        EXPECT_EQ(GetCapture(), nullptr);
    }
}

TEST_F(GestureTest, HoldOpensAContextMenuThatStaysOpenAfterTheRelease) {
    // The usual caller: on the context-menu answer, a popup at the point; a plain tap goes on.
    HMENU menu = CreatePopupMenu();
    AppendMenuW(menu, MF_STRING, 57634, u"Copy");
    AppendMenuW(menu, MF_STRING, 57637, u"Paste");
    UINT chosen = 0;
    int plainTaps = 0;
    probe->hook = [&](UINT msg, WPARAM, LPARAM lParam) {
        if (msg != WM_LBUTTONDOWN) return false;
        SHRGINFO rg{SHRGINFO_DEVICE_SIZE, probe->hwnd(), POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)},
                    SHRG_RETURNCMD};
        if (SHRecognizeGesture(&rg) != GN_CONTEXTMENU) {
            ++plainTaps;
            return false;
        }
        POINT pt = rg.ptDown;
        ClientToScreen(probe->hwnd(), &pt);
        chosen = (UINT)TrackPopupMenu(menu, TPM_RETURNCMD, pt.x, pt.y, 0, probe->hwnd(), nullptr);
        return true;
    };
    std::string dumpAfterRelease;
    dev.OnIdle([&] { dev.Advance(1000); });            // the script's hold: down, 1000 ms, up
    dev.OnIdle([&] { plat::win::InjectStylusUp(80, 120); });
    dev.OnIdle([&] {
        dumpAfterRelease = dev.Dump();
        POINT p = shelltest::Centre(shelltest::TargetRect(u"Paste"));
        plat::win::InjectStylusDown(p.x, p.y);
        plat::win::InjectStylusUp(p.x, p.y);
    });
    dev.Down(80, 120);
    EXPECT_NE(dumpAfterRelease.find("menu \"Copy\" \"Paste\""), std::string::npos) << dumpAfterRelease;
    EXPECT_EQ(chosen, 57637u);
    EXPECT_EQ(plainTaps, 0);

    plat::win::InjectStylusDown(80, 120);
    plat::win::InjectStylusUp(80, 120);
    dev.Pump();
    EXPECT_EQ(plainTaps, 1);
    EXPECT_EQ(chosen, 57637u);
    DestroyMenu(menu);
}

TEST_F(GestureTest, TapWhoseReleaseIsAlreadyQueuedIsNoGesture) {
    // Down and up arrive together: the tracking sees the release at once, no time passes.
    plat::win::InjectStylusDown(50, 100);
    plat::win::InjectStylusUp(50, 100);
    dev.Pump();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0], 0u);
    EXPECT_EQ(probe->Count(WM_LBUTTONUP), 1);
}

TEST_F(GestureTest, RingOfDotsGrowsWhileHoldingAndIsErasedAfterwards) {
    const int x = 120, y = 160;
    // The dot at the top of the ring, 13 pixels above the point.
    const int dotX = x, dotY = y - 13;
    uint32_t before = dev.Pixel(dotX, dotY);
    uint32_t during = 0;
    dev.OnIdle([&] { dev.Advance(300); });
    dev.OnIdle([&] {
        during = dev.Pixel(dotX, dotY);
        dev.Advance(300);
    });
    dev.Down(x, y);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0], (DWORD)GN_CONTEXTMENU);
    EXPECT_EQ(during, 0xE00000u);
    dev.Pump();
    EXPECT_EQ(dev.Pixel(dotX, dotY), before);
    dev.Up(x, y);
}

TEST_F(GestureTest, NoAnimationDrawsNoDots) {
    flags = SHRG_RETURNCMD | SHRG_NOANIMATION;
    uint32_t before = dev.Pixel(120, 147), during = 0;
    dev.OnIdle([&] { dev.Advance(300); });
    dev.OnIdle([&] {
        during = dev.Pixel(120, 147);
        dev.Advance(300);
    });
    dev.Down(120, 160);
    EXPECT_EQ(during, before);
    EXPECT_EQ(answers.at(0), (DWORD)GN_CONTEXTMENU);
    dev.Up(120, 160);
}

TEST_F(GestureTest, BothStructureSizesAreAcceptedAndOthersRefused) {
    for (DWORD size : {(DWORD)sizeof(SHRGINFO), (DWORD)SHRGINFO_DEVICE_SIZE}) {
        answers.clear();
        cbSize = size;
        dev.OnIdle([&] { dev.Advance(600); });
        dev.Down(60, 60);
        EXPECT_EQ(answers.at(0), (DWORD)GN_CONTEXTMENU) << size;
        dev.Up(60, 60);
    }
    SHRGINFO bad{};
    bad.cbSize = 12;
    bad.hwndClient = probe->hwnd();
    bad.dwFlags = SHRG_RETURNCMD;
    EXPECT_EQ(SHRecognizeGesture(&bad), 0u);
    EXPECT_EQ(GetLastError(), (DWORD)ERROR_INVALID_PARAMETER);
    EXPECT_EQ(SHRecognizeGesture(nullptr), 0u);
}

TEST_F(GestureTest, NotifyParentSendsTheContextMenuNotification) {
    ProbeWindow child(RECT{10, 10, 110, 60}, u"", 0, probe->hwnd(), WS_CHILD, 77);
    DWORD answer = 0;
    child.hook = [&](UINT msg, WPARAM, LPARAM lParam) {
        if (msg != WM_LBUTTONDOWN) return false;
        SHRGINFO rg{sizeof(SHRGINFO), child.hwnd(), POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)},
                    SHRG_NOTIFYPARENT | SHRG_RETURNCMD};
        answer = SHRecognizeGesture(&rg);
        return true;
    };
    dev.OnIdle([&] { dev.Advance(600); });
    dev.Down(30, 50);  // on the child: the parent's client area starts at 0,26
    EXPECT_EQ(answer, (DWORD)GN_CONTEXTMENU);
    auto notes = probe->Of(WM_NOTIFY);
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(notes[0].wParam, 77u);
    EXPECT_TRUE(answers.empty());  // the parent's own handling never saw the stylus
    dev.Up(30, 50);
}

TEST_F(GestureTest, StylusAlreadyUpIsNoGesture) {
    SHRGINFO rg{SHRGINFO_DEVICE_SIZE, probe->hwnd(), POINT{10, 10}, SHRG_RETURNCMD};
    EXPECT_EQ(SHRecognizeGesture(&rg), 0u);
}

}  // namespace

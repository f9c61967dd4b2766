// Writes screenshots of the shell for a look: the frame with its soft keys, the Menu popup, a
// full-screen dialog with the input panel up, the tap-and-hold ring, and the dialog at 192 DPI.
//   shell_screens OUTDIR
#include <cstdio>
#include <string>

#include "ShellTestSupport.h"
#include "shell/shellhost.h"
#include "win/host.h"
#include "win/resources.h"

using shelltest::ProbeWindow;

namespace {

// A failed write is only printed; the run goes on and main still returns 0.
void Save(const plat::host::HeadlessDevice& dev, const std::string& dir, const char* name) {
    std::string path = dir + "/" + name;
    std::printf("%s %s\n", dev.Screenshot(path) ? "wrote" : "FAILED", path.c_str());
}

void FrameAndMenu(const std::string& dir) {
    plat::host::HeadlessDevice dev;
    shelltest::RegisterAppResources();
    ProbeWindow frame(RECT{0, 26, 240, 294}, u"Quorvex");
    SHMENUBARINFO mbi{};
    mbi.cbSize = sizeof mbi;
    mbi.hwndParent = frame.hwnd();
    mbi.nToolBarId = 128;
    SHCreateMenuBar(&mbi);
    dev.Pump();
    Save(dev, dir, "shell_frame.png");
    // Queued before the tap, so it can run while the popup is up: it takes the picture, then taps
    // outside the soft keys to close the menu and let the tap below finish.
    dev.OnIdle([&] {
        Save(dev, dir, "shell_menu.png");
        plat::win::InjectStylusDown(120, 100);
        plat::win::InjectStylusUp(120, 100);
    });
    POINT p = shelltest::Centre(shelltest::TargetRect(u"Menu"));
    dev.Tap(p.x, p.y);
    plat::win::ClearResources();
}

void DialogWithPanel(const std::string& dir, int dpi, const char* name) {
    // Scales the 240 by 320 screen with the resolution: 192 DPI gives 480 by 640.
    plat::host::HeadlessDevice dev(240 * dpi / 96, 320 * dpi / 96, dpi);
    ProbeWindow dlg(RECT{0, 0, 10, 10}, u"Dialog");
    dlg.passToShell = true;
    SHINITDLGINFO info{SHIDIM_FLAGS, dlg.hwnd(), 0x2D};
    SHInitDialog(&info);
    SHSipPreference(dlg.hwnd(), SIP_UP);
    dev.Pump();
    POINT s = shelltest::Centre(shelltest::TargetRect(u"Shift"));
    dev.Tap(s.x, s.y);
    // Looked up after the Shift tap, because the label has to match what the keys show by then.
    POINT k = shelltest::Centre(shelltest::TargetRect(u"G"));
    dev.Down(k.x, k.y);  // a key held down shows pressed
    Save(dev, dir, name);
    dev.Up(k.x, k.y);
}

void Ring(const std::string& dir) {
    plat::host::HeadlessDevice dev;
    ProbeWindow w(RECT{0, 26, 240, 294}, u"Hold");
    // The gesture call runs inside the handling of the stylus-down message. Returning true keeps
    // that message from the default handling.
    w.hook = [&](UINT msg, WPARAM, LPARAM lp) {
        if (msg != WM_LBUTTONDOWN) return false;
        SHRGINFO rg{SHRGINFO_DEVICE_SIZE, w.hwnd(), POINT{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)}, SHRG_RETURNCMD};
        SHRecognizeGesture(&rg);
        return true;
    };
    dev.Pump();
    // Both idle steps are queued before Down, since time has to move while the gesture call is
    // waiting. The first brings the hold to 400 ms, the second saves the ring and adds 200 ms so
    // the hold can complete.
    dev.OnIdle([&] { dev.Advance(400); });
    dev.OnIdle([&] {
        Save(dev, dir, "shell_ring.png");
        dev.Advance(200);
    });
    dev.Down(120, 140);
    dev.Up(120, 140);
}

}  // namespace

int main(int argc, char** argv) {
    std::string dir = argc > 1 ? argv[1] : ".";
    FrameAndMenu(dir);
    DialogWithPanel(dir, 96, "shell_dialog_sip.png");
    DialogWithPanel(dir, 192, "shell_dialog_sip_192.png");
    Ring(dir);
    return 0;
}

#include "shell/ShellProbe.h"

#include "gdi/wingdi.h"
#include "shell/InputPanel.h"
#include "shell/MenuBar.h"
#include "shell/Shell.h"
#include "shell/TitleBar.h"
#include "win/probe.h"

namespace plat::shell {

namespace {

using plat::win::DumpWriter;
using plat::win::Quote;
using plat::win::TextTarget;

// Null without a shell or once the title bar's window is gone, so callers must test the result.
TitleBar* CurrentTitleBar() {
    Shell* s = Shell::Current();
    return s ? static_cast<TitleBar*>(ShellWindow::FromHandle(s->TitleBarWindow())) : nullptr;
}

void WriteSoftKeys(DumpWriter& out) {
    Shell* s = Shell::Current();
    if (!s || !s->ShownBar()) return;
    std::string line = "softkeys";
    for (const MenuBar::SoftKey& key : s->ShownBar()->Keys())
        line += " " + Quote(key.label) + (key.Enabled() ? "" : " grayed");
    out.Line(0, line);
}

void WriteTitleBar(DumpWriter& out) {
    TitleBar* bar = CurrentTitleBar();
    if (!bar) return;
    out.Line(0, "titlebar " + Quote(bar->Title()) + " ok=" + (bar->HasOkButton() ? "yes" : "no"));
}

// Adds targets only for what is on show, with rectangles in screen coordinates.
void AddTargets(std::vector<TextTarget>& out) {
    Shell* s = Shell::Current();
    if (!s) return;
    // Front to back: the input panel sits over the work area, the bars at the edges.
    if (InputPanel* panel = s->Panel(); panel && s->SipUp())
        for (size_t i = 0; i < panel->Keys().size(); ++i) out.push_back({panel->KeyName(i), panel->KeyScreenRect(i)});
    if (MenuBar* bar = s->ShownBar()) {
        for (size_t i = 0; i < bar->Keys().size(); ++i)
            out.push_back({bar->Keys()[i].label, bar->KeyScreenRect((int)i)});
        RECT sip = bar->SipButtonScreenRect();
        // An empty rectangle means there is no button to offer.
        if (!IsRectEmpty(&sip)) out.push_back({u"Input Panel", sip});
    }
    if (TitleBar* title = CurrentTitleBar(); title && title->HasOkButton()) {
        // Both spellings lead to the same button, whose painted label is the lower-case one.
        out.push_back({u"OK", title->OkButtonScreenRect()});
        out.push_back({u"ok", title->OkButtonScreenRect()});
    }
}

}  // namespace

void RegisterShellProbe() {
    static bool registered = false;
    if (registered) return;
    // The flag outlives any Shell object, so later calls add no duplicate sections or targets.
    registered = true;
    plat::win::RegisterDumpSection("softkeys", 20, &WriteSoftKeys);
    plat::win::RegisterDumpSection("titlebar", 30, &WriteTitleBar);
    plat::win::RegisterTargetProvider("shell", &AddTargets);
    plat::win::RegisterScreenAttribute("sip", [] {
        Shell* s = Shell::Current();
        // Without a shell the answer is "down".
        return std::string("sip ") + (s && s->SipUp() ? "up" : "down");
    });
}

}  // namespace plat::shell

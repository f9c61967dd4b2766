// Probe registry: the dump lines and tap targets that windows and other on-screen things
// contribute to the automation driver (dump, expect, tapon, tapcell).
//
// The dump is written as
//     screen ...                       (composed by the host)
//     <window tree>                    top-level windows front to back, each followed by its visible
//                                      children, two spaces of indentation per level
//     <sections>                       non-window lines ordered by their order key
//
// Window classes plug in by class name. Register from the code that registers the window class (not
// from static initialisers, which a static library may drop):
//
//     plat::win::ClassProbe ci;
//     ci.dump = [](HWND h, plat::win::DumpWriter& out, int indent) {
//         out.Line(indent, "edit id=" + std::to_string(GetDlgCtrlID(h)) + " rect=" +
//                  plat::win::RectText(plat::win::RectInParent(h)) + " text=" + plat::win::Quote(text));
//     };
//     ci.targets = [](HWND h, std::vector<plat::win::TextTarget>& out) { ... screen rectangles ... };
//     plat::win::RegisterClassProbe(u"Edit", ci);
//
// Windows whose class has no dump function get the generic line
//     window class="..." id=N text="..." rect=l,t,r,b focus=yes|no enabled=yes|no
// and, when visible and enabled with a non-empty text, a text target of their window rectangle.
// Shell windows (SetShellWindow) are left out of the window tree and of shutdown closing; they
// describe themselves through a section instead (titlebar, softkeys).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/Utf.h"
#include "win/winuser.h"

namespace plat::win {

// Accumulates dump text.
class DumpWriter {
public:
    // Appends one line: 2*indent spaces, text, newline.
    void Line(int indent, const std::string& text);
    const std::string& str() const { return text_; }

private:
    std::string text_;
};

// Formatting helpers shared by every contributor.
using plat::base::FromUtf8;
using plat::base::Utf8;
std::string Utf8(LPCWSTR s);
std::string Quote(const std::u16string& s);  // "text" with \" and \\ escaped, \n \r \t and \uXXXX for other
                                             // control characters, UTF-8
std::string Quote(LPCWSTR s);
std::string RectText(const RECT& r);  // l,t,r,b
std::string Hex(unsigned v);           // 0x30
RECT RectInParent(HWND h);             // window rectangle in the parent's client coordinates
RECT ScreenRectOf(HWND h);             // window rectangle on the screen
std::u16string StripAmpersands(const std::u16string& s);  // "&Add" -> "Add", "&&" -> "&"

// Something the stylus can be aimed at by its text.
struct TextTarget {
    std::u16string text;  // as shown; compared with and without '&' prefixes
    RECT rect;            // screen coordinates
};

struct ClassProbe {
    // Writes the window's own line(s) at indent (item lines below it at indent + 1).
    std::function<void(HWND hwnd, DumpWriter& out, int indent)> dump;
    // Whether the window's visible child windows are listed after its lines.
    bool dumpChildren = true;
    // Text targets the window shows, front-most first, in screen coordinates.
    std::function<void(HWND hwnd, std::vector<TextTarget>& out)> targets;
    // List views: the screen rectangle of cell (row, col); false when there is no such cell.
    std::function<bool(HWND hwnd, int row, int col, RECT* screenRect)> cell;
};

// Class names compare case-insensitively. Registering again replaces the entry.
void RegisterClassProbe(const std::u16string& className, const ClassProbe& info);
const ClassProbe* FindClassProbe(HWND hwnd);

// A non-window part of the dump, e.g. "menu" (order 10), "softkeys" (20), "titlebar" (30),
// "msgbox" (40); "beeps" (100) is the window system's own. Registering a name again replaces it.
void RegisterDumpSection(const std::string& name, int order, std::function<void(DumpWriter&)> write);
// Text targets that belong to no window, e.g. an open popup menu drawn by a loop; consulted before
// the windows. Registering a name again replaces it.
void RegisterTargetProvider(const std::string& name, std::function<void(std::vector<TextTarget>&)> add);
// Extra words for the screen line after the locales, e.g. "sip down" from the shell.
void RegisterScreenAttribute(const std::string& name, std::function<std::string()> words);

// Shell windows are not listed as windows, are not closed at shutdown and are not activated by taps or
// by focusing a control inside them. Marking a window that was activated when it was shown hands the
// activation back (create shell windows hidden or with WS_EX_NOACTIVATE to avoid the round trip).
void SetShellWindow(HWND hwnd, bool shell);
bool IsShellWindow(HWND hwnd);

// --- Used by the automation driver ---
std::string DumpWindowTree();
std::string DumpSections();
std::string ScreenAttributes();  // the registered words, each preceded by a space
// The topmost visible target showing text (exact match, or after removing '&' prefixes).
bool FindTextTarget(const std::u16string& text, RECT* screenRect);
// Cell (row, col) of the topmost visible window whose class answers cells.
bool FindCell(int row, int col, RECT* screenRect);

}  // namespace plat::win

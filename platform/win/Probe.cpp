// The probe registry: dump lines and tap targets contributed by window classes and other parts.
#include "win/probe.h"

#include <algorithm>
#include <functional>
#include <cstdio>
#include <map>

#include "win/WinState.h"
#include "win/WindowClass.h"

namespace plat::win {
namespace {

// Folds only ASCII a to z, so class names match without regard to case in that range, while a
// letter such as é must match exactly. Registration and lookup both go through here, and a key
// folded any other way would never be found.
std::u16string Upper(const std::u16string& s) {
    std::u16string u = s;
    for (auto& c : u)
        if (c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - 32);
    return u;
}

// The map is built on the first call, so code that registers during static initialization finds it
// ready whatever the order of the source files. Keys are upper-cased class names.
std::map<std::u16string, ClassProbe>& Classes() {
    static std::map<std::u16string, ClassProbe> m;
    return m;
}

struct Section {
    int order;
    std::function<void(DumpWriter&)> write;
};

std::map<std::string, Section>& Sections() {
    static std::map<std::string, Section> m;
    return m;
}

std::map<std::string, std::function<void(std::vector<TextTarget>&)>>& TargetProviders() {
    static std::map<std::string, std::function<void(std::vector<TextTarget>&)>> m;
    return m;
}

std::vector<std::pair<std::string, std::function<std::string()>>>& ScreenAttrs() {
    static std::vector<std::pair<std::string, std::function<std::string()>>> v;
    return v;
}

// The fallback line for a class without its own dump callback. A window that isn't a child prints
// id=0 whatever its id field holds.
void GenericLine(Window* w, DumpWriter& out, int indent) {
    std::string line = "window class=" + Quote(w->cls->name()) + " id=" + std::to_string(static_cast<long long>(
                                                                             w->isChild() ? static_cast<int>(w->id) : 0)) +
                       " text=" + Quote(w->text) + " rect=" + RectText(RectInParent(w->handle)) +
                       " focus=" + (S().focus == w->handle ? "yes" : "no") +
                       " enabled=" + (w->disabledFlag() ? "no" : "yes");
    out.Line(indent, line);
}

void DumpWindow(Window* w, DumpWriter& out, int indent) {
    const ClassProbe* ci = FindClassProbe(w->handle);
    if (ci && ci->dump)
        ci->dump(w->handle, out, indent);
    else
        GenericLine(w, out, indent);
    // A class can keep its children out of the dump, for instance when its own lines already cover
    // them. Without a probe, children are dumped.
    if (ci && !ci->dumpChildren) return;
    // Handles are gathered first and looked up again one by one, because dumping a child can run a
    // registered callback. A sibling destroyed meanwhile is then skipped instead of being reached
    // through a stale pointer.
    std::vector<HWND> kids;
    for (Window* c : w->children) kids.push_back(c->handle);
    for (HWND k : kids) {
        Window* c = FromHandleQuiet(k);
        if (c && c->visibleFlag() && !c->shell) DumpWindow(c, out, indent + 1);
    }
}

// The middle test matters for doubled ampersands: shown "A&&B" strips to "A&B" and matches a
// wanted "A&B", which the last test would miss because it strips the wanted text to "AB". The last
// test lets "&Save" match "Sa&ve".
bool SameText(const std::u16string& shown, const std::u16string& wanted) {
    return shown == wanted || StripAmpersands(shown) == wanted || StripAmpersands(shown) == StripAmpersands(wanted);
}

// Targets of w and its visible descendants, front-most first (children are in front of their parent).
void CollectTargets(Window* w, std::vector<TextTarget>& out) {
    for (Window* c : w->children)
        if (c->visibleFlag()) CollectTargets(c, out);
    if (w == S().desktop) return;
    const ClassProbe* ci = FindClassProbe(w->handle);
    // A targets callback replaces the default entirely. A class with a dump callback but no
    // targets callback adds nothing for itself; otherwise an enabled child with text offers its
    // whole rectangle.
    if (ci && ci->targets) {
        ci->targets(w->handle, out);
    } else if (!(ci && ci->dump) && w->isChild() && !w->disabledFlag() && !w->text.empty()) {
        out.push_back(TextTarget{w->text, ScreenRectOf(w->handle)});
    }
}

}  // namespace

// Two spaces per level. The indent must not be negative, since the cast would turn it into a huge
// count.
void DumpWriter::Line(int indent, const std::string& text) {
    text_.append(static_cast<size_t>(indent) * 2, ' ');
    text_ += text;
    text_ += '\n';
}

std::string Utf8(LPCWSTR s) { return Utf8(ToU16(s)); }

std::string Quote(const std::u16string& s) {
    // Control characters are written as escapes, so that a quoted text never breaks its line.
    std::string o = "\"";
    size_t run = 0;  // start of the characters not yet written
    // The loop runs one step past the end so that the last run is flushed too. For a, tab, b: at
    // i=1 it writes "a", then \t, and sets run to 2; at i=3 it writes "b" and stops. Whole runs
    // are converted at once, which keeps surrogate pairs together.
    for (size_t i = 0; i <= s.size(); ++i) {
        const char16_t c = i < s.size() ? s[i] : 0;
        const char* esc = c == u'"' ? "\\\"" : c == u'\\' ? "\\\\" : c == u'\n' ? "\\n" : c == u'\r' ? "\\r"
                        : c == u'\t' ? "\\t" : nullptr;
        const bool control = c < 0x20 || (c >= 0x7F && c < 0xA0);
        if (i < s.size() && !esc && !control) continue;
        o += Utf8(s.substr(run, i - run));
        run = i + 1;
        if (i == s.size()) break;
        if (esc) {
            o += esc;
        } else {
            char b[8];
            std::snprintf(b, sizeof b, "\\u%04X", static_cast<unsigned>(c));
            o += b;
        }
    }
    return o + "\"";
}

std::string Quote(LPCWSTR s) { return Quote(ToU16(s)); }

std::string RectText(const RECT& r) {
    return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
           std::to_string(r.bottom);
}

std::string Hex(unsigned v) {
    char b[16];
    std::snprintf(b, sizeof b, "0x%X", v);
    return b;
}

RECT RectInParent(HWND h) {
    Window* w = FromHandleQuiet(h);
    return w ? w->rect : RECT{0, 0, 0, 0};
}

RECT ScreenRectOf(HWND h) {
    Window* w = FromHandleQuiet(h);
    return w ? WindowRectScreen(w) : RECT{0, 0, 0, 0};
}

// A single ampersand is dropped, also at the end, and a doubled one becomes one: "&File" gives
// "File", "A&&B" gives "A&B".
std::u16string StripAmpersands(const std::u16string& s) {
    std::u16string o;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == u'&') {
            if (i + 1 < s.size() && s[i + 1] == u'&') o += u'&';
            else continue;
            ++i;
            continue;
        }
        o += s[i];
    }
    return o;
}

void RegisterClassProbe(const std::u16string& className, const ClassProbe& info) {
    Classes()[Upper(className)] = info;
}

// The result points into the map, where later registrations don't move it; registering the same
// class again changes what it points to.
const ClassProbe* FindClassProbe(HWND hwnd) {
    Window* w = FromHandleQuiet(hwnd);
    if (!w) return nullptr;
    auto it = Classes().find(Upper(w->cls->name()));
    return it == Classes().end() ? nullptr : &it->second;
}

void RegisterDumpSection(const std::string& name, int order, std::function<void(DumpWriter&)> write) {
    Sections()[name] = Section{order, std::move(write)};
}

void RegisterTargetProvider(const std::string& name, std::function<void(std::vector<TextTarget>&)> add) {
    TargetProviders()[name] = std::move(add);
}

// Replacing a name keeps its original place, so the output order stays that of first registration.
void RegisterScreenAttribute(const std::string& name, std::function<std::string()> words) {
    for (auto& a : ScreenAttrs())
        if (a.first == name) {
            a.second = std::move(words);
            return;
        }
    ScreenAttrs().emplace_back(name, std::move(words));
}

// Shell windows are left out of the window dump, and top-level ones out of the cell search, but
// FindTextTarget still offers their texts.
void SetShellWindow(HWND hwnd, bool shell) {
    Window* w = FromHandleQuiet(hwnd);
    if (!w) return;
    w->shell = shell;
    // A shell window never keeps the activation it may have taken when it was shown.
    if (shell && !w->isChild() && S().active == hwnd) ActivateNextAfter(w);
}

bool IsShellWindow(HWND hwnd) {
    Window* w = FromHandleQuiet(hwnd);
    return w && w->shell;
}

std::string DumpWindowTree() {
    DumpWriter out;
    if (!S().desktop) return {};
    std::vector<HWND> tops;
    for (Window* t : S().desktop->children) tops.push_back(t->handle);
    for (HWND h : tops) {
        Window* t = FromHandleQuiet(h);
        if (t && t->visibleFlag() && !t->shell) DumpWindow(t, out, 0);
    }
    return out.str();
}

std::string DumpSections() {
    std::vector<std::pair<int, std::string>> order;
    for (auto& [name, s] : Sections()) order.emplace_back(s.order, name);
    // Pairs compare by order, then by name, so sections with equal order come out alphabetically.
    std::stable_sort(order.begin(), order.end());
    DumpWriter out;
    for (auto& [o, name] : order) Sections()[name].write(out);
    // The window system's own section: beeps by type, the system's two kinds always listed first.
    std::string line = "beeps";
    auto& beeps = S().beeps;
    // Uses find rather than indexing, so asking for a type that never beeped doesn't add an entry
    // to the shared counts.
    auto count = [&](UINT t) {
        auto it = beeps.find(t);
        return it == beeps.end() ? 0 : it->second;
    };
    line += " 0x30=" + std::to_string(count(MB_ICONEXCLAMATION)) + " 0x0=" + std::to_string(count(MB_OK));
    for (auto& [t, c] : beeps)
        if (t != MB_ICONEXCLAMATION && t != MB_OK) line += " " + Hex(t) + "=" + std::to_string(c);
    out.Line(0, line);
    return out.str();
}

// Each non-empty result gets a leading space, so the whole can be appended directly to an existing
// line; empty results leave no gap.
std::string ScreenAttributes() {
    std::string s;
    for (auto& [name, f] : ScreenAttrs()) {
        std::string w = f();
        if (!w.empty()) s += " " + w;
    }
    return s;
}

bool FindTextTarget(const std::u16string& text, RECT* rect) {
    std::vector<TextTarget> all;
    // Provider targets come first, in name order, and so win over a window showing the same text.
    for (auto& [name, add] : TargetProviders()) add(all);
    if (S().desktop) {
        std::vector<Window*> tops = S().desktop->children;
        for (Window* t : tops)
            if (t->visibleFlag()) CollectTargets(t, all);
    }
    for (const TextTarget& t : all) {
        if (!SameText(t.text, text)) continue;
        // Only an element whose centre is actually showing can be tapped.
        POINT c{(t.rect.left + t.rect.right) / 2, (t.rect.top + t.rect.bottom) / 2};
        // On a 240 by 320 screen, a target at 10,300,110,340 has its centre at 60,320 and is
        // passed over, and the search goes on to the next match. The rectangle is written only on
        // success.
        if (c.x < 0 || c.y < 0 || c.x >= S().screen.width || c.y >= S().screen.height) continue;
        if (rect) *rect = t.rect;
        return true;
    }
    return false;
}

bool FindCell(int row, int col, RECT* rect) {
    if (!S().desktop) return false;
    // The front-most window answering cells decides, whether or not it has that cell.
    std::function<int(Window*)> walk = [&](Window* w) -> int {
        for (Window* c : w->children)
            if (c->visibleFlag())
                if (int r = walk(c); r >= 0) return r;
        if (w == S().desktop) return -1;
        const ClassProbe* ci = FindClassProbe(w->handle);
        if (ci && ci->cell) return ci->cell(w->handle, row, col, rect) ? 1 : 0;
        return -1;
    };
    for (Window* t : std::vector<Window*>(S().desktop->children))
        if (t->visibleFlag() && !t->shell)
            if (int r = walk(t); r >= 0) return r == 1;
    return false;
}

}  // namespace plat::win

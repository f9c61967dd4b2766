// The window tree: relations, enumeration, text, window longs, properties and dialog items.
#include <algorithm>
#include <cstring>
#include <string>

#include "win/WinState.h"
#include "win/WindowClass.h"
#include "win/shellnotify.h"

using namespace plat::win;

// Answers queries and makes edits on the window tree held in the shared WinState. A handle is
// resolved first, with FromHandle where a bad one should set the last error and FromHandleQuiet
// where it should not, and the answer is then read from the Window record. Child lists are in
// z-order, front first, so searches meet the frontmost match first. Text and button states go
// through SendMessageW, and the dialog functions find a control with GetDlgItem before doing the
// same. Callbacks and window procedures may destroy windows, so handles are looked up again after
// such calls where the record is still needed.
BOOL WINAPI IsWindow(HWND h) { return FromHandleQuiet(h) != nullptr; }

BOOL WINAPI IsWindowVisible(HWND h) {
    Window* w = FromHandleQuiet(h);
    return w && ReallyVisible(w);
}

BOOL WINAPI IsWindowEnabled(HWND h) {
    Window* w = FromHandleQuiet(h);
    return w && !w->disabledFlag();
}

// Climbs parent links only while the current window has WS_CHILD. A top-level window is therefore
// not a child of the desktop, and ownership does not count.
BOOL WINAPI IsChild(HWND hParent, HWND h) {
    Window* p = FromHandleQuiet(hParent);
    Window* w = FromHandleQuiet(h);
    if (!p || !w || p == w) return FALSE;
    for (Window* a = w; a && a->isChild(); a = a->parent)
        if (a->parent == p) return TRUE;
    return FALSE;
}

// For a top-level window this is the owner, or null without one. GetAncestor with GA_PARENT reads
// the real link and gives the desktop instead.
HWND WINAPI GetParent(HWND h) {
    Window* w = FromHandle(h);
    if (!w) return nullptr;
    Window* p = w->parentOrOwner();
    return p ? p->handle : nullptr;
}

HWND WINAPI SetParent(HWND hChild, HWND hNewParent) {
    Window* w = FromHandle(hChild);
    if (!w || w == S().desktop) return nullptr;
    Window* np = hNewParent ? FromHandle(hNewParent) : S().desktop;
    // IsDescendant also counts w itself, so this refuses the window and everything below it as the
    // new parent; either would close a loop in the tree.
    if (!np || IsDescendant(w, np)) return nullptr;
    Window* old = w->parent;
    HWND oldH = old ? old->handle : nullptr;
    // Visibility and screen position depend on the parent links, so both are taken before
    // unlinking. The rectangle is relative to the parent's client area: a left of 10 is screen 110
    // under a client origin of 100, but 310 under one of 300.
    bool vis = ReallyVisible(w);
    RECT before = WindowRectScreen(w);
    UnlinkFromParent(w);
    LinkToParent(w, np, true);
    // Visible before or after is enough: the old place must show what was behind the window, and
    // the new place must show the window.
    if (vis || ReallyVisible(w)) {
        Region r(before);
        r = Region::combine(r, Region(WindowRectScreen(w)), RGN_OR);
        InvalidateScreenArea(r);
    }
    return oldH ? oldH : GetDesktopWindow();
}

HWND WINAPI GetWindow(HWND h, UINT cmd) {
    Window* w = FromHandle(h);
    if (!w) return nullptr;
    // The desktop has no parent and so no sibling list; the four sibling commands then return
    // null.
    auto siblings = [&]() -> std::vector<Window*>* { return w->parent ? &w->parent->children : nullptr; };
    switch (cmd) {
    case GW_CHILD: return w->children.empty() ? nullptr : w->children.front()->handle;
    case GW_OWNER: return w->owner ? w->owner->handle : nullptr;
    case GW_HWNDFIRST:
    case GW_HWNDLAST: {
        auto* s = siblings();
        if (!s || s->empty()) return nullptr;
        return cmd == GW_HWNDFIRST ? s->front()->handle : s->back()->handle;
    }
    case GW_HWNDNEXT:
    case GW_HWNDPREV: {
        auto* s = siblings();
        if (!s) return nullptr;
        auto it = std::find(s->begin(), s->end(), w);
        if (it == s->end()) return nullptr;
        // Next means further back in z-order and previous means nearer the front. Both ends give
        // null rather than wrapping round.
        if (cmd == GW_HWNDNEXT) return (it + 1) == s->end() ? nullptr : (*(it + 1))->handle;
        return it == s->begin() ? nullptr : (*(it - 1))->handle;
    }
    default: SetLastError(ERROR_INVALID_PARAMETER); return nullptr;
    }
}

HWND WINAPI GetAncestor(HWND h, UINT flags) {
    Window* w = FromHandle(h);
    if (!w || w == S().desktop) return nullptr;
    switch (flags) {
    case GA_PARENT: return w->parent ? w->parent->handle : nullptr;
    case GA_ROOT: return TopLevelOf(w)->handle;
    // Climbs to the top-level window, then follows owner links. SetWindowLongPtrW stores only
    // top-level windows as owners, so parents need not be climbed again at each step.
    case GA_ROOTOWNER: {
        Window* t = TopLevelOf(w);
        while (t->owner) t = t->owner;
        return t->handle;
    }
    default: return nullptr;
    }
}

HWND WINAPI GetTopWindow(HWND h) {
    Window* w = h ? FromHandle(h) : S().desktop;
    if (!w || w->children.empty()) return nullptr;
    return w->children.front()->handle;
}

HWND WINAPI GetDesktopWindow() { return S().desktop ? S().desktop->handle : nullptr; }

// Searches only the desktop's direct children. A null class or name matches anything. The title is
// compared exactly, case included, with the stored text and no message is sent, while the class
// name ignores ASCII case through WindowClass::Find.
HWND WINAPI FindWindowW(LPCWSTR cls, LPCWSTR name) {
    if (!S().desktop) return nullptr;
    WindowClass* c = cls ? WindowClass::Find(cls) : nullptr;
    if (cls && !c) return nullptr;
    for (Window* w : S().desktop->children) {
        if (c && w->cls != c) continue;
        if (name && w->text != name) continue;
        return w->handle;
    }
    return nullptr;
}

namespace {
// A snapshot for the enumerators: a callback may destroy or reorder children, which would
// invalidate iterators into the live list. Handles are kept rather than pointers because a handle
// can be tested again later.
std::vector<HWND> Handles(const std::vector<Window*>& v) {
    std::vector<HWND> out;
    out.reserve(v.size());
    for (Window* w : v) out.push_back(w->handle);
    return out;
}

// Visits each window before its descendants. A false from the callback travels up through every
// level of the recursion and ends the whole walk.
bool EnumTree(Window* w, WNDENUMPROC proc, LPARAM lp) {
    for (HWND h : Handles(w->children)) {
        if (!IsWindow(h)) continue;
        if (!proc(h, lp)) return false;
        // The callback may have destroyed h, so it is looked up again before descending. Its
        // children are listed only now, so ones the callback has just added to it are visited too.
        Window* c = FromHandleQuiet(h);
        if (c && !EnumTree(c, proc, lp)) return false;
    }
    return true;
}
}  // namespace

BOOL WINAPI EnumWindows(WNDENUMPROC proc, LPARAM lp) {
    if (!S().desktop || !proc) return FALSE;
    // Windows created during the walk are not in the snapshot and are not visited; ones destroyed
    // meanwhile are skipped.
    for (HWND h : Handles(S().desktop->children))
        if (IsWindow(h) && !proc(h, lp)) return FALSE;
    return TRUE;
}

BOOL WINAPI EnumChildWindows(HWND hParent, WNDENUMPROC proc, LPARAM lp) {
    // A null parent starts at the desktop, so every window at every depth is offered to the
    // callback.
    Window* p = hParent ? FromHandle(hParent) : S().desktop;
    if (!p || !proc) return FALSE;
    return EnumTree(p, proc, lp) ? TRUE : FALSE;
}

// --- Text ---

BOOL WINAPI SetWindowTextW(HWND h, LPCWSTR text) {
    Window* w = FromHandle(h);
    if (!w) return FALSE;
    // Read before sending, because the procedure may destroy the window and w could not be used
    // afterwards.
    bool topLevel = !w->isChild();
    BOOL ok = static_cast<BOOL>(SendMessageW(h, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text)));
    if (topLevel) NotifyShell();  // the title bar may show this text
    return ok;
}

int WINAPI GetWindowTextW(HWND h, LPWSTR buf, int cch) {
    // Terminated first, so a bad handle leaves the caller with an empty string rather than old
    // contents.
    if (buf && cch > 0) buf[0] = 0;
    if (!FromHandle(h) || !buf || cch <= 0) return 0;
    return static_cast<int>(SendMessageW(h, WM_GETTEXT, static_cast<WPARAM>(cch), reinterpret_cast<LPARAM>(buf)));
}

int WINAPI GetWindowTextLengthW(HWND h) {
    if (!FromHandle(h)) return 0;
    return static_cast<int>(SendMessageW(h, WM_GETTEXTLENGTH, 0, 0));
}

// --- Window longs ---

LONG_PTR WINAPI GetWindowLongPtrW(HWND h, int index) {
    Window* w = FromHandle(h);
    if (!w) return 0;
    switch (index) {
    case GWLP_WNDPROC: return reinterpret_cast<LONG_PTR>(w->proc);
    case GWLP_HINSTANCE: return reinterpret_cast<LONG_PTR>(w->instance);
    case GWLP_HWNDPARENT: return reinterpret_cast<LONG_PTR>(GetParent(h));
    case GWLP_ID: return static_cast<LONG_PTR>(w->id);
    // The cast through LONG extends the sign where LONG_PTR is wider: a style of 0x80000000 reads
    // as -2147483648, the same value GetWindowLongW gives.
    case GWL_STYLE: return static_cast<LONG_PTR>(static_cast<LONG>(w->style));
    case GWL_EXSTYLE: return static_cast<LONG_PTR>(static_cast<LONG>(w->exStyle));
    case GWLP_USERDATA: return w->userData;
    default: break;
    }
    // Reads a full LONG_PTR if it fits, otherwise a LONG. With 12 extra bytes and 8-byte pointers,
    // index 4 reads bytes 4 to 11, while index 8 has room for only four. memcpy is used because
    // the index need not be aligned.
    if (index >= 0 && static_cast<size_t>(index) + sizeof(LONG_PTR) <= w->extra.size()) {
        LONG_PTR v;
        std::memcpy(&v, w->extra.data() + index, sizeof v);
        return v;
    }
    if (index >= 0 && static_cast<size_t>(index) + sizeof(LONG) <= w->extra.size()) {
        LONG v;
        std::memcpy(&v, w->extra.data() + index, sizeof v);
        return v;
    }
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
}

LONG_PTR WINAPI SetWindowLongPtrW(HWND h, int index, LONG_PTR value) {
    Window* w = FromHandle(h);
    if (!w) return 0;
    LONG_PTR old = 0;
    switch (index) {
    case GWLP_WNDPROC:
        old = reinterpret_cast<LONG_PTR>(w->proc);
        // A null procedure is ignored, though the old one is still returned, so the window keeps
        // something to call.
        if (value) w->proc = reinterpret_cast<WNDPROC>(value);
        return old;
    case GWLP_HINSTANCE:
        old = reinterpret_cast<LONG_PTR>(w->instance);
        w->instance = reinterpret_cast<HINSTANCE>(value);
        return old;
    case GWLP_HWNDPARENT: {
        old = reinterpret_cast<LONG_PTR>(GetParent(h));
        // Only a non-child window is changed here, and what changes is its owner; moving a child
        // is SetParent's job. A control given as owner is replaced by its top-level window, and a
        // null or dead handle clears the owner.
        if (!w->isChild()) {
            Window* o = FromHandleQuiet(reinterpret_cast<HWND>(value));
            w->owner = o ? TopLevelOf(o) : nullptr;
        }
        return old;
    }
    case GWLP_ID:
        old = static_cast<LONG_PTR>(w->id);
        w->id = static_cast<UINT_PTR>(value);
        return old;
    case GWL_STYLE:
    case GWL_EXSTYLE: {
        DWORD& field = index == GWL_STYLE ? w->style : w->exStyle;
        // The procedure gets a pointer to this structure and may alter styleNew; what it leaves
        // there is what gets stored.
        STYLESTRUCT ss{field, static_cast<DWORD>(value)};
        old = static_cast<LONG>(field);
        CallProc(w, WM_STYLECHANGING, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&ss));
        // The handler may have destroyed the window. field refers into the record, so neither it
        // nor w may be touched until this check passes.
        if (!FromHandleQuiet(h)) return old;
        bool wasVisible = ReallyVisible(w);
        RECT before = WindowRectScreen(w);
        field = ss.styleNew;
        // Visible regions and client origins are cached per tree generation, and a style change
        // can alter both. This comes before the new visibility and rectangle are read.
        TreeChanged();
        if (wasVisible || ReallyVisible(w)) {
            Region r = Region::combine(Region(before), Region(WindowRectScreen(w)), RGN_OR);
            // The XOR leaves only the bits that changed. Toggling WS_VISIBLE repaints the area,
            // toggling WS_DISABLED alone does not, and setting the extended style repaints
            // whatever changed.
            if ((ss.styleOld ^ ss.styleNew) & (WS_VISIBLE | WS_BORDER | WS_DLGFRAME | WS_VSCROLL | WS_HSCROLL) ||
                index == GWL_EXSTYLE)
                InvalidateScreenArea(r);
        }
        CallProc(w, WM_STYLECHANGED, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&ss));
        return old;
    }
    case GWLP_USERDATA:
        old = w->userData;
        w->userData = value;
        return old;
    default: break;
    }
    if (index >= 0 && static_cast<size_t>(index) + sizeof(LONG_PTR) <= w->extra.size()) {
        std::memcpy(&old, w->extra.data() + index, sizeof old);
        std::memcpy(w->extra.data() + index, &value, sizeof value);
        return old;
    }
    if (index >= 0 && static_cast<size_t>(index) + sizeof(LONG) <= w->extra.size()) {
        LONG o32, v32 = static_cast<LONG>(value);
        std::memcpy(&o32, w->extra.data() + index, sizeof o32);
        std::memcpy(w->extra.data() + index, &v32, sizeof v32);
        return o32;
    }
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
}

LONG WINAPI GetWindowLongW(HWND h, int index) { return static_cast<LONG>(GetWindowLongPtrW(h, index)); }
LONG WINAPI SetWindowLongW(HWND h, int index, LONG v) { return static_cast<LONG>(SetWindowLongPtrW(h, index, v)); }

// --- Properties ---

namespace {
// An integer name becomes '#' followed by one character holding its low 16 bits, so 5 gives '#'
// and 0x0005. Both kinds of name can then share one list of strings.
std::u16string PropKey(LPCWSTR s) {
    if (IS_INTRESOURCE(s)) return u"#" + std::u16string(1, static_cast<char16_t>(reinterpret_cast<ULONG_PTR>(s)));
    return s;
}

// key == PropKey(s), without building the key (GetPropW is asked on every message of some windows).
bool IsPropKey(const std::u16string& key, LPCWSTR s) {
    if (IS_INTRESOURCE(s))
        return key.size() == 2 && key[0] == u'#' &&
               key[1] == static_cast<char16_t>(reinterpret_cast<ULONG_PTR>(s));
    size_t i = 0;
    // Keys hold no zero character, so a shorter s mismatches at its terminator and is not read
    // beyond it. The final test rejects a longer s.
    for (; i < key.size(); ++i)
        if (s[i] != key[i]) return false;
    return s[i] == 0;
}
}  // namespace

BOOL WINAPI SetPropW(HWND h, LPCWSTR name, HANDLE data) {
    Window* w = FromHandle(h);
    if (!w || !name) return FALSE;
    std::u16string k = PropKey(name);
    // An existing entry is overwritten in place, which keeps keys unique and lets the lookups stop
    // at the first match.
    for (auto& p : w->props)
        if (p.first == k) {
            p.second = data;
            return TRUE;
        }
    w->props.emplace_back(k, data);
    return TRUE;
}

HANDLE WINAPI GetPropW(HWND h, LPCWSTR name) {
    Window* w = FromHandleQuiet(h);
    if (!w || !name) return nullptr;
    for (auto& p : w->props)
        if (IsPropKey(p.first, name)) return p.second;
    return nullptr;
}

// Hands the stored value back and drops the entry. The value itself is not freed, so that stays
// with the caller.
HANDLE WINAPI RemovePropW(HWND h, LPCWSTR name) {
    Window* w = FromHandleQuiet(h);
    if (!w || !name) return nullptr;
    std::u16string k = PropKey(name);
    for (auto it = w->props.begin(); it != w->props.end(); ++it)
        if (it->first == k) {
            HANDLE d = it->second;
            w->props.erase(it);
            return d;
        }
    return nullptr;
}

// --- Dialog items ---

HWND WINAPI GetDlgItem(HWND hDlg, int id) {
    Window* w = FromHandle(hDlg);
    if (!w) return nullptr;
    // Looks at direct children only. If two share an id, the one in front wins.
    for (Window* c : w->children)
        if (static_cast<int>(c->id) == id) return c->handle;
    return nullptr;
}

int WINAPI GetDlgCtrlID(HWND h) {
    Window* w = FromHandle(h);
    // In a top-level window the id field holds the menu handle value, so it is not reported as a
    // control id.
    if (!w || !w->isChild()) return 0;
    return static_cast<int>(w->id);
}

BOOL WINAPI SetDlgItemTextW(HWND hDlg, int id, LPCWSTR text) {
    HWND c = GetDlgItem(hDlg, id);
    return c ? SetWindowTextW(c, text) : FALSE;
}

UINT WINAPI GetDlgItemTextW(HWND hDlg, int id, LPWSTR buf, int cch) {
    HWND c = GetDlgItem(hDlg, id);
    if (!c) {
        // Matches GetWindowTextW, which also leaves an empty string on failure.
        if (buf && cch > 0) buf[0] = 0;
        return 0;
    }
    return static_cast<UINT>(GetWindowTextW(c, buf, cch));
}

BOOL WINAPI SetDlgItemInt(HWND hDlg, int id, UINT value, BOOL isSigned) {
    // 0xFFFFFFFF becomes "-1" when signed and "4294967295" when not. The digits are ASCII, so they
    // can be widened one by one.
    std::string s = isSigned ? std::to_string(static_cast<int>(value)) : std::to_string(value);
    std::u16string t(s.begin(), s.end());
    return SetDlgItemTextW(hDlg, id, t.c_str());
}

// Accepts leading spaces, a minus if signed, digits and trailing spaces; anything else fails.
// Failure returns 0, as does a real zero, so only *translated tells them apart.
UINT WINAPI GetDlgItemInt(HWND hDlg, int id, BOOL* translated, BOOL isSigned) {
    WCHAR buf[64];
    if (translated) *translated = FALSE;
    if (!GetDlgItemTextW(hDlg, id, buf, 64)) return 0;
    const WCHAR* p = buf;
    while (*p == u' ') ++p;
    bool neg = false;
    if (isSigned && *p == u'-') {
        neg = true;
        ++p;
    }
    if (*p < u'0' || *p > u'9') return 0;
    unsigned long long v = 0;
    for (; *p >= u'0' && *p <= u'9'; ++p) {
        v = v * 10 + static_cast<unsigned>(*p - u'0');
        // Checked after each digit, so v is at most 32 bits wide before the next multiplication
        // and cannot overflow its 64 bits.
        if (v > 0xFFFFFFFFull) return 0;
    }
    while (*p == u' ') ++p;
    if (*p) return 0;
    // The negative side reaches one further: "-2147483648" is accepted, "2147483648" is not.
    if (isSigned && (neg ? v > 0x80000000ull : v > 0x7FFFFFFFull)) return 0;
    if (translated) *translated = TRUE;
    // Negated in 64 bits so that 0x80000000 does not overflow; "-5" returns 0xFFFFFFFB.
    return neg ? static_cast<UINT>(-static_cast<long long>(v)) : static_cast<UINT>(v);
}

LRESULT WINAPI SendDlgItemMessageW(HWND hDlg, int id, UINT msg, WPARAM wp, LPARAM lp) {
    HWND c = GetDlgItem(hDlg, id);
    return c ? SendMessageW(c, msg, wp, lp) : 0;
}

BOOL WINAPI CheckDlgButton(HWND hDlg, int id, UINT check) {
    HWND c = GetDlgItem(hDlg, id);
    if (!c) return FALSE;
    SendMessageW(c, BM_SETCHECK, check, 0);
    return TRUE;
}

UINT WINAPI IsDlgButtonChecked(HWND hDlg, int id) {
    HWND c = GetDlgItem(hDlg, id);
    return c ? static_cast<UINT>(SendMessageW(c, BM_GETCHECK, 0, 0)) : 0;
}

// With 10, 12 and 11, control 11 is checked and 10 and 12 are cleared. Ids without a control are
// skipped, and a check value outside the range clears them all.
BOOL WINAPI CheckRadioButton(HWND hDlg, int first, int last, int check) {
    for (int id = first; id <= last; ++id) {
        HWND c = GetDlgItem(hDlg, id);
        if (c) SendMessageW(c, BM_SETCHECK, id == check ? BST_CHECKED : BST_UNCHECKED, 0);
    }
    return TRUE;
}

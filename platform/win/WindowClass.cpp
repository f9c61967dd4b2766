// Window classes: registration by name with atoms, lookup, and the class query functions.
#include "win/WindowClass.h"

#include <cstring>
#include <memory>
#include <vector>

#include "win/WinState.h"

namespace plat::win {
namespace {

// Keeps the registered window classes in one list, built on first use so that static initialisers
// can already register. Each class has its own heap allocation, so the raw pointers windows hold
// in cls stay good while the list grows. WindowClass::Find is the single lookup by name or atom;
// registration uses it to refuse duplicates, and unregistration to find the class before checking
// that no window uses it. The class-long functions go from a window to its class and so act on
// data shared by all windows of that class.
std::vector<std::unique_ptr<WindowClass>>& Classes() {
    static std::vector<std::unique_ptr<WindowClass>> classes;
    return classes;
}

// Handed out in rising order and not given back on unregistering. RegisterClassW returns 0 for
// failure.
ATOM g_nextAtom = 0xC000;

// Folds A to Z only; other letters must match exactly.
char16_t Lower(char16_t c) { return (c >= u'A' && c <= u'Z') ? static_cast<char16_t>(c + 32) : c; }

// Testing b[i] first keeps the loop from running past a shorter b. The last line rejects a longer
// one, such as "editx" against "edit".
bool SameName(const std::u16string& a, LPCWSTR b) {
    size_t i = 0;
    for (; i < a.size(); ++i)
        if (!b[i] || Lower(a[i]) != Lower(b[i])) return false;
    return b[i] == 0;
}

}  // namespace

// info_ starts as a copy of the caller's structure, then its string pointers are turned to this
// object's own copies, so the caller may release its buffers. Those pointers lead into the object
// itself, so it must stay at one address.
WindowClass::WindowClass(const WNDCLASSW& wc, ATOM atom) : name_(wc.lpszClassName), atom_(atom), info_(wc) {
    // An integer resource id is a number in pointer form, not text, and is kept as it is.
    if (wc.lpszMenuName && !IS_INTRESOURCE(wc.lpszMenuName)) {
        menuName_ = wc.lpszMenuName;
        info_.lpszMenuName = menuName_.c_str();
    }
    info_.lpszClassName = name_.c_str();
    if (info_.cbClsExtra > 0) extra_.assign(static_cast<size_t>(info_.cbClsExtra), 0);
}

WindowClass* WindowClass::Find(LPCWSTR nameOrAtom) {
    if (!nameOrAtom) return nullptr;
    for (auto& c : Classes()) {
        // An atom arrives as a small integer in the pointer, so it must be recognised before
        // anything reads the argument as text.
        if (IS_INTRESOURCE(nameOrAtom)) {
            if (c->atom() == static_cast<ATOM>(reinterpret_cast<ULONG_PTR>(nameOrAtom))) return c.get();
        } else if (SameName(c->name(), nameOrAtom)) {
            return c.get();
        }
    }
    return nullptr;
}

}  // namespace plat::win

using plat::win::WindowClass;

ATOM WINAPI RegisterClassW(const WNDCLASSW* wc) {
    // The name must be real, non-empty text; an atom is not accepted here. Negative extra sizes
    // are refused before they can be converted to huge unsigned ones.
    if (!wc || !wc->lpszClassName || IS_INTRESOURCE(wc->lpszClassName) || !wc->lpszClassName[0] ||
        !wc->lpfnWndProc || wc->cbClsExtra < 0 || wc->cbWndExtra < 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    if (WindowClass::Find(wc->lpszClassName)) {
        SetLastError(ERROR_CLASS_ALREADY_EXISTS);
        return 0;
    }
    // Taken only after the checks, so a refused registration uses up no atom.
    ATOM atom = plat::win::g_nextAtom++;
    plat::win::Classes().push_back(std::make_unique<WindowClass>(*wc, atom));
    return atom;
}

BOOL WINAPI UnregisterClassW(LPCWSTR name, HINSTANCE) {
    WindowClass* c = WindowClass::Find(name);
    if (!c) {
        SetLastError(ERROR_CLASS_DOES_NOT_EXIST);
        return FALSE;
    }
    // Windows refer to their class by raw pointer, so erasing one in use would leave them
    // dangling.
    for (auto& [h, w] : plat::win::S().windows.all())
        if (w->cls == c) return FALSE;  // still in use
    auto& v = plat::win::Classes();
    for (auto it = v.begin(); it != v.end(); ++it)
        if (it->get() == c) {
            v.erase(it);
            break;
        }
    return TRUE;
}

BOOL WINAPI GetClassInfoW(HINSTANCE, LPCWSTR name, LPWNDCLASSW out) {
    WindowClass* c = WindowClass::Find(name);
    if (!c) {
        SetLastError(ERROR_CLASS_DOES_NOT_EXIST);
        return FALSE;
    }
    // The copied name pointers still lead into the class's own strings, so they are good only
    // while it stays registered. A null out just asks whether the class exists.
    if (out) *out = c->info();
    return TRUE;
}

int WINAPI GetClassNameW(HWND h, LPWSTR buf, int cch) {
    plat::win::Window* w = plat::win::FromHandle(h);
    if (!w) return 0;
    // Gives the spelling used at registration, even if the window was created with different
    // letter case.
    return plat::win::CopyText(w->cls->name(), buf, cch);
}

ULONG_PTR WINAPI GetClassLongPtrW(HWND h, int index) {
    plat::win::Window* w = plat::win::FromHandle(h);
    if (!w) return 0;
    WNDCLASSW& i = w->cls->info();
    switch (index) {
    case GCL_STYLE: return i.style;
    case GCLP_WNDPROC: return reinterpret_cast<ULONG_PTR>(i.lpfnWndProc);
    case GCLP_HBRBACKGROUND: return reinterpret_cast<ULONG_PTR>(i.hbrBackground);
    case GCLP_HCURSOR: return reinterpret_cast<ULONG_PTR>(i.hCursor);
    case GCLP_HICON: return reinterpret_cast<ULONG_PTR>(i.hIcon);
    case GCLP_HMODULE: return reinterpret_cast<ULONG_PTR>(i.hInstance);
    case GCL_CBWNDEXTRA: return static_cast<ULONG_PTR>(i.cbWndExtra);
    case GCL_CBCLSEXTRA: return static_cast<ULONG_PTR>(i.cbClsExtra);
    case GCLP_MENUNAME: return reinterpret_cast<ULONG_PTR>(i.lpszMenuName);
    default: break;
    }
    auto& ex = w->cls->extra();
    // The sign is tested before the cast, which would turn a negative index into a huge one. With
    // 16 class bytes and 8-byte pointers, 8 is the last index accepted.
    if (index >= 0 && static_cast<size_t>(index) + sizeof(ULONG_PTR) <= ex.size()) {
        ULONG_PTR v;
        std::memcpy(&v, ex.data() + index, sizeof v);
        return v;
    }
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
}

ULONG_PTR WINAPI SetClassLongPtrW(HWND h, int index, LONG_PTR value) {
    plat::win::Window* w = plat::win::FromHandle(h);
    if (!w) return 0;
    // Read before the switch overwrites it. For an unknown index this call has already set the
    // error, and the end of the function fails the same way.
    ULONG_PTR old = GetClassLongPtrW(h, index);
    WNDCLASSW& i = w->cls->info();
    switch (index) {
    case GCL_STYLE: i.style = static_cast<UINT>(value); return old;
    // Changes the class record only. Each window has its own proc field, which is left alone here.
    case GCLP_WNDPROC: i.lpfnWndProc = reinterpret_cast<WNDPROC>(value); return old;
    case GCLP_HBRBACKGROUND: i.hbrBackground = reinterpret_cast<HBRUSH>(value); return old;
    case GCLP_HCURSOR: i.hCursor = reinterpret_cast<HCURSOR>(value); return old;
    case GCLP_HICON: i.hIcon = reinterpret_cast<HICON>(value); return old;
    // Menu name, module and the two extra sizes can be read but not set; they fall through to the
    // error below.
    default: break;
    }
    auto& ex = w->cls->extra();
    if (index >= 0 && static_cast<size_t>(index) + sizeof(LONG_PTR) <= ex.size()) {
        std::memcpy(ex.data() + index, &value, sizeof value);
        return old;
    }
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
}

DWORD WINAPI GetClassLongW(HWND h, int index) { return static_cast<DWORD>(GetClassLongPtrW(h, index)); }
DWORD WINAPI SetClassLongW(HWND h, int index, LONG v) { return static_cast<DWORD>(SetClassLongPtrW(h, index, v)); }

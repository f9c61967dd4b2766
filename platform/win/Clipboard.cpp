// The clipboard: CF_UNICODETEXT and CF_TEXT (each converted from the other on request) and any other
// format as opaque global memory; bridged to the host's system clipboard when it has one.
#include <cstring>
#include <map>
#include <string>

#include "win/WinState.h"

namespace plat::win {
namespace {

// Stores one global memory handle per format and owns each handle until it is replaced or the
// clipboard is emptied. Opening the clipboard first takes over newer host text; closing it hands
// the Unicode text back to the host. Reading and changing data need it open, while availability
// and count queries do not. Of the two text formats, setting one drops the other, and a read of
// the missing one builds and stores it.
struct ClipState {
    bool open = false;
    HWND openOwner = nullptr;
    HWND owner = nullptr;
    std::map<UINT, HANDLE> data;  // owned global memory handles
};

ClipState& C() {
    static ClipState c;
    return c;
}

void FreeAll() {
    for (auto& [f, h] : C().data) GlobalFree(h);
    C().data.clear();
}

HANDLE TextHandle(const std::u16string& s) {
    HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE, (s.size() + 1) * sizeof(WCHAR));
    auto* p = static_cast<WCHAR*>(GlobalLock(h));
    std::memcpy(p, s.c_str(), (s.size() + 1) * sizeof(WCHAR));
    GlobalUnlock(h);
    return h;
}

HANDLE AnsiHandle(const std::u16string& s) {
    HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE, s.size() + 1);
    auto* p = static_cast<char*>(GlobalLock(h));
    // One byte per UTF-16 unit: 0x00E9 is stored as 0xE9, while 0x20AC does not fit and becomes
    // '?'. A surrogate pair gives two question marks.
    for (size_t i = 0; i < s.size(); ++i) p[i] = s[i] < 0x100 ? static_cast<char>(s[i]) : '?';
    p[s.size()] = 0;
    GlobalUnlock(h);
    return h;
}

std::u16string ReadText(HANDLE h, bool wide) {
    std::u16string out;
    SIZE_T n = GlobalSize(h);
    const void* p = GlobalLock(h);
    if (!p) return out;
    if (wide) {
        auto* w = static_cast<const WCHAR*>(p);
        // Stops at the terminator or at the end of the block, whichever comes first, so memory
        // without a terminating zero is not overrun.
        for (SIZE_T i = 0; i < n / sizeof(WCHAR) && w[i]; ++i) out.push_back(w[i]);
    } else {
        // Unsigned matters here: byte 0xE9 must widen to 0x00E9, and a signed char would give
        // 0xFFE9.
        auto* a = static_cast<const unsigned char*>(p);
        for (SIZE_T i = 0; i < n && a[i]; ++i) out.push_back(a[i]);
    }
    GlobalUnlock(h);
    return out;
}

// Takes the host clipboard's text when it changed outside the program.
void PullFromHost() {
    Host* host = CurrentHost();
    if (!host->HasClipboardBridge()) return;
    std::u16string text;
    if (!host->ReadClipboardText(text)) return;
    auto it = C().data.find(CF_UNICODETEXT);
    // Unchanged text must leave the store alone, because the host offers back what CloseClipboard
    // wrote. Replacing it would drop the other formats and the owner.
    if (it != C().data.end() && ReadText(it->second, true) == text) return;
    FreeAll();
    C().data[CF_UNICODETEXT] = TextHandle(text);
    // The text came from outside, so no window of this program owns it.
    C().owner = nullptr;
}

}  // namespace

void ClipboardReset() {
    FreeAll();
    C() = ClipState{};
}

}  // namespace plat::win

using namespace plat::win;

BOOL WINAPI OpenClipboard(HWND owner) {
    if (C().open) return FALSE;
    C().open = true;
    C().openOwner = owner;
    PullFromHost();
    return TRUE;
}

BOOL WINAPI CloseClipboard() {
    if (!C().open) return FALSE;
    C().open = false;
    Host* host = CurrentHost();
    if (host->HasClipboardBridge()) {
        auto it = C().data.find(CF_UNICODETEXT);
        if (it != C().data.end()) host->WriteClipboardText(ReadText(it->second, true));
    }
    return TRUE;
}

BOOL WINAPI EmptyClipboard() {
    if (!C().open) return FALSE;
    FreeAll();
    // Ownership passes to the window that opened the clipboard here, not in OpenClipboard, so
    // opening just to read leaves the owner as it was.
    C().owner = C().openOwner;
    return TRUE;
}

HANDLE WINAPI SetClipboardData(UINT format, HANDLE mem) {
    if (!C().open || !mem) return nullptr;
    auto it = C().data.find(format);
    // Setting the same handle again must not free it, since it is stored again on the next line.
    if (it != C().data.end() && it->second != mem) GlobalFree(it->second);
    C().data[format] = mem;
    // Text formats are kept in step: the other one is derived when asked for.
    if (format == CF_UNICODETEXT || format == CF_TEXT) {
        UINT other = format == CF_UNICODETEXT ? CF_TEXT : CF_UNICODETEXT;
        auto o = C().data.find(other);
        if (o != C().data.end()) {
            GlobalFree(o->second);
            C().data.erase(o);
        }
    }
    return mem;
}

HANDLE WINAPI GetClipboardData(UINT format) {
    if (!C().open) return nullptr;
    auto it = C().data.find(format);
    if (it != C().data.end()) return it->second;
    if (format == CF_UNICODETEXT || format == CF_TEXT) {
        UINT other = format == CF_UNICODETEXT ? CF_TEXT : CF_UNICODETEXT;
        auto o = C().data.find(other);
        if (o == C().data.end()) return nullptr;
        std::u16string t = ReadText(o->second, other == CF_UNICODETEXT);
        HANDLE h = format == CF_UNICODETEXT ? TextHandle(t) : AnsiHandle(t);
        // Stored so that the caller gets a handle the clipboard owns, and a second request returns
        // the same one.
        C().data[format] = h;
        return h;
    }
    return nullptr;
}

BOOL WINAPI IsClipboardFormatAvailable(UINT format) {
    // While the clipboard is open the contents stay as OpenClipboard found them; a pull now could
    // free handles the program is using.
    if (!C().open) PullFromHost();
    if (C().data.count(format)) return TRUE;
    if (format == CF_UNICODETEXT) return C().data.count(CF_TEXT) ? TRUE : FALSE;
    if (format == CF_TEXT) return C().data.count(CF_UNICODETEXT) ? TRUE : FALSE;
    return FALSE;
}

int WINAPI CountClipboardFormats() {
    int n = static_cast<int>(C().data.size());
    // With just one text format stored, the other can still be derived and counts too: CF_TEXT
    // alone gives 2. Once both are stored, the map size already includes them.
    if (C().data.count(CF_UNICODETEXT) != C().data.count(CF_TEXT)) ++n;
    return n;
}

UINT WINAPI EnumClipboardFormats(UINT format) {
    if (!C().open) return 0;
    // The map is sorted by format, so the next larger key continues the walk; 0 starts it and a
    // result of 0 ends it.
    auto it = C().data.upper_bound(format);
    return it == C().data.end() ? 0 : it->first;
}

HWND WINAPI GetClipboardOwner() { return C().owner; }

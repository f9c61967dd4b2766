// Resource lookup over registered blocks, string loading, icons and cursors, and accelerator tables.
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "win/WinState.h"
#include "win/resources.h"

namespace plat::win {
namespace {

struct Key {
    bool isId;
    WORD id;
    std::u16string name;
    // An id never equals a name, even when the name spells the same digits. Names compare without
    // regard to ASCII case, so "Main" matches "MAIN", while letters outside a-z must match
    // exactly.
    bool operator==(const Key& o) const {
        if (isId != o.isId) return false;
        if (isId) return id == o.id;
        if (name.size() != o.name.size()) return false;
        for (size_t i = 0; i < name.size(); ++i) {
            char16_t a = name[i], b = o.name[i];
            if (a >= u'a' && a <= u'z') a = static_cast<char16_t>(a - 32);
            if (b >= u'a' && b <= u'z') b = static_cast<char16_t>(b - 32);
            if (a != b) return false;
        }
        return true;
    }
};

Key MakeKey(LPCWSTR s) {
    if (IS_INTRESOURCE(s)) return Key{true, static_cast<WORD>(reinterpret_cast<ULONG_PTR>(s)), {}};
    // A "#123" string yields the same key as MAKEINTRESOURCE(123). Parsing stops at the first
    // non-digit, so "#12a" gives 12 and a bare "#" gives 0. Values wrap at 16 bits.
    if (s[0] == u'#') {
        WORD v = 0;
        for (const WCHAR* p = s + 1; *p >= u'0' && *p <= u'9'; ++p) v = static_cast<WORD>(v * 10 + (*p - u'0'));
        return Key{true, v, {}};
    }
    return Key{false, 0, s};
}

struct Resource {
    Key type, name;
    std::vector<unsigned char> data;
};

// HRSRC handles are raw Resource pointers, so each block is held by unique_ptr: growing the vector
// moves the owners but not the blocks.
std::vector<std::unique_ptr<Resource>>& Table() {
    static std::vector<std::unique_ptr<Resource>> t;
    return t;
}

struct AccelTable {
    std::vector<ACCEL> entries;
};

}  // namespace

void RegisterResource(LPCWSTR type, LPCWSTR name, const void* data, size_t size) {
    Key t = MakeKey(type), n = MakeKey(name);
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (auto& r : Table())
        if (r->type == t && r->name == n) {
            // Registering the same key again replaces the bytes in place, so an HRSRC already
            // handed out now sees the new data. A pointer obtained earlier from LockResource may
            // dangle, because assign can reallocate.
            r->data.assign(bytes, bytes + size);
            return;
        }
    Table().push_back(std::make_unique<Resource>(Resource{t, n, std::vector<unsigned char>(bytes, bytes + size)}));
}

// Ends the life of every HRSRC and data pointer handed out so far.
void ClearResources() { Table().clear(); }

}  // namespace plat::win

using namespace plat::win;

HRSRC WINAPI FindResourceW(HMODULE, LPCWSTR name, LPCWSTR type) {
    if (!name || !type) return nullptr;
    Key t = MakeKey(type), n = MakeKey(name);
    for (auto& r : Table())
        if (r->type == t && r->name == n) return reinterpret_cast<HRSRC>(r.get());
    SetLastError(ERROR_RESOURCE_NOT_FOUND);
    return nullptr;
}

// HRSRC and HGLOBAL are the same pointer here, which is why LockResource can cast straight back to
// Resource.
HGLOBAL WINAPI LoadResource(HMODULE, HRSRC res) { return res; }

LPVOID WINAPI LockResource(HGLOBAL h) {
    if (!h) return nullptr;
    return reinterpret_cast<Resource*>(h)->data.data();
}

DWORD WINAPI SizeofResource(HMODULE, HRSRC res) {
    return res ? static_cast<DWORD>(reinterpret_cast<Resource*>(res)->data.size()) : 0;
}

int WINAPI LoadStringW(HINSTANCE inst, UINT id, LPWSTR buf, int cch) {
    // Strings are stored sixteen to a block, with block numbers starting at 1. Id 37 is in block
    // (37 >> 4) + 1 = 3, at entry 37 & 15 = 5.
    HRSRC r = FindResourceW(inst, MAKEINTRESOURCE((id >> 4) + 1), RT_STRING);
    if (!r) {
        if (buf && cch > 0) buf[0] = 0;
        return 0;
    }
    const auto& d = reinterpret_cast<Resource*>(r)->data;
    size_t off = 0;
    // Reads past the end yield 0, so walking a short block cannot overrun it. memcpy avoids
    // assuming that the bytes are aligned.
    auto word = [&](size_t at) -> WORD {
        WORD w = 0;
        if (at + 2 <= d.size()) std::memcpy(&w, d.data() + at, 2);
        return w;
    };
    // Each entry is a length word followed by that many UTF-16 units, so the earlier entries must
    // be stepped over one by one. An empty entry still takes two bytes.
    for (UINT i = 0; i < (id & 15); ++i) off += 2 + 2 * static_cast<size_t>(word(off));
    WORD len = word(off);
    // A length that runs past the block is treated as an empty string.
    if (off + 2 + 2 * static_cast<size_t>(len) > d.size()) len = 0;
    const auto* text = reinterpret_cast<const WCHAR*>(d.data() + off + 2);
    if (cch == 0 && buf) {
        // The platform's read-only form: a pointer to the string in the resource.
        *reinterpret_cast<const WCHAR**>(buf) = text;
        return len;
    }
    if (!buf || cch <= 0) return 0;
    // One unit is kept for the terminator: a 10-unit string with cch 5 copies 4 units and returns
    // 4.
    int n = std::min<int>(len, cch - 1);
    if (n > 0) std::memcpy(buf, text, static_cast<size_t>(n) * sizeof(WCHAR));
    buf[n] = 0;
    return n;
}

HICON WINAPI LoadIconW(HINSTANCE inst, LPCWSTR name) {
    // Without an instance the handle is just the ordinal with a tag bit, not a Resource pointer,
    // so it must not be dereferenced. Ordinal 32512 (0x7F00) becomes 0x17F00; cursors use a
    // different tag bit.
    if (!inst) return reinterpret_cast<HICON>(reinterpret_cast<ULONG_PTR>(name) | 0x10000);
    HRSRC r = FindResourceW(inst, name, RT_GROUP_ICON);
    if (!r) r = FindResourceW(inst, name, RT_ICON);
    return reinterpret_cast<HICON>(r);
}

HCURSOR WINAPI LoadCursorW(HINSTANCE inst, LPCWSTR name) {
    if (!inst) return reinterpret_cast<HCURSOR>(reinterpret_cast<ULONG_PTR>(name) | 0x20000);
    return reinterpret_cast<HCURSOR>(FindResourceW(inst, name, RT_GROUP_CURSOR));
}

HANDLE WINAPI LoadImageW(HINSTANCE inst, LPCWSTR name, UINT type, int, int, UINT) {
    switch (type) {
    case IMAGE_ICON: return LoadIconW(inst, name);
    case IMAGE_CURSOR: return LoadCursorW(inst, name);
    default: return FindResourceW(inst, name, RT_BITMAP);
    }
}

BOOL WINAPI DestroyIcon(HICON) { return TRUE; }
HCURSOR WINAPI SetCursor(HCURSOR c) { return c; }

HACCEL WINAPI CreateAcceleratorTableW(LPACCEL entries, int n) {
    if (!entries || n <= 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    // The caller owns this table until DestroyAcceleratorTable deletes it.
    auto* t = new AccelTable;
    t->entries.assign(entries, entries + n);
    return reinterpret_cast<HACCEL>(t);
}

BOOL WINAPI DestroyAcceleratorTable(HACCEL h) {
    delete reinterpret_cast<AccelTable*>(h);
    return TRUE;
}

HACCEL WINAPI LoadAcceleratorsW(HINSTANCE inst, LPCWSTR name) {
    HRSRC r = FindResourceW(inst, name, RT_ACCELERATOR);
    if (!r) return nullptr;
    const auto& d = reinterpret_cast<Resource*>(r)->data;
    std::vector<ACCEL> v;
    // Records are 8 bytes, of which the first six are read: flags, key and command. The loop ends
    // at the record flagged 0x80 or when fewer than 8 bytes remain. That flag is masked out of the
    // stored fVirt.
    for (size_t off = 0; off + 8 <= d.size(); off += 8) {
        WORD f, k, c;
        std::memcpy(&f, d.data() + off, 2);
        std::memcpy(&k, d.data() + off + 2, 2);
        std::memcpy(&c, d.data() + off + 4, 2);
        v.push_back(ACCEL{static_cast<BYTE>(f & 0x7F), k, c});
        if (f & 0x80) break;
    }
    // Tables loaded from resources live as long as the process, like the platform's.
    static std::vector<std::unique_ptr<AccelTable>> loaded;
    if (v.empty()) return nullptr;
    loaded.push_back(std::make_unique<AccelTable>(AccelTable{v}));
    return reinterpret_cast<HACCEL>(loaded.back().get());
}

int WINAPI TranslateAcceleratorW(HWND h, HACCEL acc, LPMSG m) {
    if (!h || !acc || !m) return 0;
    bool key = m->message == WM_KEYDOWN || m->message == WM_SYSKEYDOWN;
    bool chr = m->message == WM_CHAR || m->message == WM_SYSCHAR;
    if (!key && !chr) return 0;
    bool shift = GetKeyState(VK_SHIFT) < 0, ctrl = GetKeyState(VK_CONTROL) < 0, alt = GetKeyState(VK_MENU) < 0;
    for (const ACCEL& a : reinterpret_cast<AccelTable*>(acc)->entries) {
        // Virtual-key entries match key-down messages and need Shift, Ctrl and Alt to be exactly
        // as flagged. Character entries match WM_CHAR or WM_SYSCHAR and check only Alt, since
        // Shift and Ctrl already shaped the character.
        if (a.fVirt & FVIRTKEY) {
            if (!key || a.key != m->wParam) continue;
            if (((a.fVirt & FSHIFT) != 0) != shift || ((a.fVirt & FCONTROL) != 0) != ctrl ||
                ((a.fVirt & FALT) != 0) != alt)
                continue;
        } else {
            if (!chr || a.key != m->wParam) continue;
            if (((a.fVirt & FALT) != 0) != alt) continue;
        }
        // The first match wins. The high word 1 marks the command as coming from an accelerator.
        // Returning straight after the send means entries is not touched again, even if the
        // handler destroys the table.
        SendMessageW(h, WM_COMMAND, MAKEWPARAM(a.cmd, 1), 0);
        return 1;
    }
    return 0;
}

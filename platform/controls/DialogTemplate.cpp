// DialogTemplate: parser of the standard binary dialog template and the dialog-unit maths.
#include "controls/DialogTemplate.h"

#include <cstdint>
#include <cstring>

#include "gdi/wingdi.h"

namespace plat::controls {

namespace {

// A reader over the template bytes; every field is read unaligned and little-endian as stored.
// Reading past `size` bytes gives zeros and marks the reader as overrun.
class Reader {
public:
    Reader(const BYTE* base, size_t size) : m_base(base), m_size(size) {}
    // The position moves on even when the read fails. That does no harm, because an overrun is
    // permanent and later reads also give zeros.
    WORD Word() {
        WORD w = 0;
        if (Have(2)) std::memcpy(&w, m_base + m_pos, 2);
        m_pos += 2;
        return w;
    }
    DWORD Dword() {
        DWORD d = 0;
        if (Have(4)) std::memcpy(&d, m_base + m_pos, 4);
        m_pos += 4;
        return d;
    }
    short Short() { return (short)Word(); }
    // Reads up to the zero terminator. When the data ends first, Word() gives 0 and sets the
    // overrun mark, so the loop stops there too.
    std::u16string String() {
        std::u16string s;
        for (WORD c = Word(); c != 0 && !m_overrun; c = Word()) s += (char16_t)c;
        return s;
    }
    // A first word of 0 means the field is absent, and 0xFFFF means an ordinal follows. Any other
    // value is already the first character of a string, so it is kept before the rest is read.
    NameOrOrdinal NameOrOrd() {
        NameOrOrdinal n;
        WORD first = Word();
        if (first == 0x0000) return n;
        n.present = true;
        if (first == 0xFFFF) {
            n.isOrdinal = true;
            n.ordinal = Word();
            return n;
        }
        n.name += (char16_t)first;
        n.name += String();
        return n;
    }
    // Rounds the offset from the template's start, not the memory address: 18 becomes 20, and 20
    // stays 20.
    void AlignDword() { m_pos = (m_pos + 3) & ~size_t(3); }
    // The next n bytes, or null (overrun) when the template ends before them.
    const BYTE* Bytes(size_t n) {
        const BYTE* p = Have(n) ? m_base + m_pos : nullptr;
        m_pos += n;
        return p;
    }
    size_t Pos() const { return m_pos; }
    bool Overrun() const { return m_overrun; }

private:
    bool Have(size_t n) {
        // The position is compared with the size first, so the subtraction cannot wrap below zero.
        // Once set, the mark stays set, which lets callers read many fields and check once.
        if (m_overrun || m_pos > m_size || m_size - m_pos < n) m_overrun = true;
        return !m_overrun;
    }

    const BYTE* m_base;
    size_t m_size;
    size_t m_pos = 0;
    bool m_overrun = false;
};

}  // namespace

std::u16string ClassNameOfAtom(WORD atom) {
    switch (atom) {
    case 0x0080: return u"Button";
    case 0x0081: return u"Edit";
    case 0x0082: return u"Static";
    case 0x0083: return u"ListBox";
    case 0x0084: return u"ScrollBar";
    case 0x0085: return u"ComboBox";
    default: return {};
    }
}

// With SIZE_MAX as the size the bounds check has no real effect, so the caller must pass a
// complete, well-formed template.
bool DialogTemplate::Parse(const void* data) { return Parse(data, SIZE_MAX); }

bool DialogTemplate::Parse(const void* data, size_t size) {
    if (!data || size < 4) return false;
    Reader r(static_cast<const BYTE*>(data), size);
    // The extended layout starts with version 1 and signature 0xFFFF.
    WORD w0, w1;
    std::memcpy(&w0, data, 2);
    std::memcpy(&w1, static_cast<const BYTE*>(data) + 2, 2);
    // In the standard layout these two words are the low and high halves of the style, which is
    // why the reader starts again from offset 0 below.
    if (w0 == 1 && w1 == 0xFFFF) return false;

    style = r.Dword();
    exStyle = r.Dword();
    WORD count = r.Word();
    x = r.Short();
    y = r.Short();
    cx = r.Short();
    cy = r.Short();
    menu = r.NameOrOrd();
    windowClass = r.NameOrOrd();
    title = r.String();
    // The font fields exist only with DS_SETFONT; reading them without it would take the first
    // item's bytes as a font.
    hasFont = (style & DS_SETFONT) != 0;
    if (hasFont) {
        pointSize = r.Word();
        faceName = r.String();
    }
    items.clear();
    for (WORD i = 0; i < count; ++i) {
        r.AlignDword();
        DialogItemTemplate it;
        it.style = r.Dword();
        it.exStyle = r.Dword();
        it.x = r.Short();
        it.y = r.Short();
        it.cx = r.Short();
        it.cy = r.Short();
        it.id = r.Word();
        NameOrOrdinal cls = r.NameOrOrd();
        it.className = cls.isOrdinal ? ClassNameOfAtom(cls.ordinal) : cls.name;
        it.title = r.NameOrOrd();
        // Creation data: a size word (counting itself) and the bytes after it.
        WORD extra = r.Word();
        // A size word of 6 means 4 data bytes follow; 2 or less means there are none.
        if (extra > 2) {
            const BYTE* bytes = r.Bytes(extra - 2);
            if (bytes) it.creationData.assign(bytes, bytes + (extra - 2));
        }
        // Checked per item, so a large count over short data stops at the first incomplete item
        // and that item is not added.
        if (r.Overrun()) return false;
        items.push_back(std::move(it));
    }
    if (r.Overrun()) return false;
    byteSize = r.Pos();
    return true;
}

SIZE DialogBaseUnits(HFONT font) {
    static const WCHAR kAlphabet[] = u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    SIZE base{4, 8};
    HDC hdc = ::GetDC(nullptr);
    if (!hdc) return base;
    HGDIOBJ old = font ? ::SelectObject(hdc, font) : nullptr;
    SIZE ext{0, 0};
    TEXTMETRICW tm{};
    if (::GetTextExtentPoint32W(hdc, kAlphabet, 52, &ext) && ::GetTextMetricsW(hdc, &tm)) {
        // Adding 26, half of 52, rounds to nearest: a width of 340 gives 366 / 52 = 7.
        base.cx = (ext.cx + 26) / 52;
        base.cy = tm.tmHeight;
    }
    if (old) ::SelectObject(hdc, old);
    ::ReleaseDC(nullptr, hdc);
    if (base.cx <= 0) base.cx = 1;
    if (base.cy <= 0) base.cy = 1;
    return base;
}

// With base units 6 x 13, a left of 7 becomes 42 / 4 = 10.5, rounded to 11, and a top of 7 becomes
// 91 / 8, rounded to 11.
RECT DialogUnitsToPixels(const RECT& du, SIZE base) {
    return RECT{::MulDiv(du.left, base.cx, 4), ::MulDiv(du.top, base.cy, 8), ::MulDiv(du.right, base.cx, 4),
                ::MulDiv(du.bottom, base.cy, 8)};
}

}  // namespace plat::controls

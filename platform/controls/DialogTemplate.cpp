// DialogTemplate: parser of the standard binary dialog template and the dialog-unit maths.
#include "controls/DialogTemplate.h"

#include <cstring>

#include "gdi/wingdi.h"

namespace plat::controls {

namespace {

// A reader over the template bytes; every field is read unaligned and little-endian as stored.
class Reader {
public:
    explicit Reader(const BYTE* base) : m_base(base) {}
    WORD Word() {
        WORD w;
        std::memcpy(&w, m_base + m_pos, 2);
        m_pos += 2;
        return w;
    }
    DWORD Dword() {
        DWORD d;
        std::memcpy(&d, m_base + m_pos, 4);
        m_pos += 4;
        return d;
    }
    short Short() { return (short)Word(); }
    std::u16string String() {
        std::u16string s;
        for (WORD c = Word(); c != 0; c = Word()) s += (char16_t)c;
        return s;
    }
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
        for (WORD c = Word(); c != 0; c = Word()) n.name += (char16_t)c;
        return n;
    }
    void AlignDword() { m_pos = (m_pos + 3) & ~size_t(3); }
    void Skip(size_t n) { m_pos += n; }
    const BYTE* Here() const { return m_base + m_pos; }
    size_t Pos() const { return m_pos; }

private:
    const BYTE* m_base;
    size_t m_pos = 0;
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

bool DialogTemplate::Parse(const void* data) {
    if (!data) return false;
    Reader r(static_cast<const BYTE*>(data));
    // The extended layout starts with version 1 and signature 0xFFFF.
    WORD w0, w1;
    std::memcpy(&w0, data, 2);
    std::memcpy(&w1, static_cast<const BYTE*>(data) + 2, 2);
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
        if (extra > 2) {
            it.creationData.assign(r.Here(), r.Here() + (extra - 2));
            r.Skip(extra - 2);
        }
        items.push_back(std::move(it));
    }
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
        base.cx = (ext.cx + 26) / 52;
        base.cy = tm.tmHeight;
    }
    if (old) ::SelectObject(hdc, old);
    ::ReleaseDC(nullptr, hdc);
    if (base.cx <= 0) base.cx = 1;
    if (base.cy <= 0) base.cy = 1;
    return base;
}

RECT DialogUnitsToPixels(const RECT& du, SIZE base) {
    return RECT{::MulDiv(du.left, base.cx, 4), ::MulDiv(du.top, base.cy, 8), ::MulDiv(du.right, base.cx, 4),
                ::MulDiv(du.bottom, base.cy, 8)};
}

}  // namespace plat::controls

// Text API: ExtTextOutW, TextOutW, DrawTextW, extents, metrics and face names.
#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "gdi/FontCache.h"
#include "gdi/GlyphBlend.h"
#include "gdi/PlainPaths.h"
#include "base/Utf.h"
#include "base/InlineVector.h"
#include "gdi/internal.h"

using namespace plat::gdi;

namespace {

constexpr char16_t kEllipsis = 0x2026;

// The realized font of a font record (the system font when null), realizing it on first use.
[[gnu::noinline]] RealizedFont* realize(FontObject* f) {
    GdiState& g = GdiState::get();
    if (!f) f = g.object<FontObject>(g.stock[SYSTEM_FONT], OBJ_FONT);
    return g.fonts().forObject(f, g.dpiY);
}

RealizedFont* fontOf(const DeviceContext& dc) {
    // The DC keeps the record of its selected font; a font is realized on first use and keeps it.
    FontObject* f = dc.state.fontObj;
    if (f && f->realized) return f->realized;
    return realize(f);
}

RealizedFont* fontOf(HDC hdc) {
    DeviceContext* dc = GdiState::get().dc(hdc);
    return dc ? fontOf(*dc) : nullptr;
}

// The DC itself when it can be drawn on (a surface with pixels), as DrawableDC answers for its handle.
DeviceContext* drawable(DeviceContext* dc) { return dc->surface && dc->surface->hasPixels() ? dc : nullptr; }

// The character starting at s[i] and its length in UTF-16 units (1 or 2).
char32_t decode(const char16_t* s, int n, int i, int* units) {
    return plat::base::CodePointAt(s, static_cast<size_t>(n), static_cast<size_t>(i), units);
}

// A text laid out for drawing: every unit's advance and the glyphs with pixels, placed relative to the
// left end of the text on its baseline. On the stack for the usual short strings.
class Layout {
public:
    explicit Layout(int n) {
        if (n + 1 > kStack) onHeap(n);
    }
    int* adv() { return adv_; }
    PlacedGlyph* run() { return run_; }

private:
    static constexpr int kStack = 128;
    int stackAdv_[kStack];
    PlacedGlyph stackRun_[kStack];
    std::unique_ptr<int[]> heapAdv_;
    std::unique_ptr<PlacedGlyph[]> heapRun_;
    int* adv_ = stackAdv_;
    PlacedGlyph* run_ = stackRun_;

    [[gnu::noinline]] void onHeap(int n) {
        heapAdv_ = std::make_unique<int[]>(size_t(n) + 1);
        heapRun_ = std::make_unique<PlacedGlyph[]>(size_t(n) + 1);
        adv_ = heapAdv_.get();
        run_ = heapRun_.get();
    }
};

// How many glyphs a text placed relative to its origin (left end, baseline) has, and the box they cover.
struct Placed {
    int glyphs = 0;
    RECT box{};
};

// The box covered by the glyphs placed so far relative to the text's origin (none to begin with).
struct InkBox {
    int left = INT32_MAX, top = INT32_MAX, right = INT32_MIN, bottom = INT32_MIN;

    // The glyph of r, whose mask m has pixels, with the pen at x, taken into the box.
    PlacedGlyph place(const GlyphMask* m, const RealizedFont::GlyphRef& r, int x) {
        const int gx = x + r.left, gy = -r.top;
        left = std::min(left, gx);
        top = std::min(top, gy);
        right = std::max(right, x + r.right);
        bottom = std::max(bottom, r.bottom);
        return {gx, gy, m};
    }
    RECT rect() const { return {left, top, right, bottom}; }
};

// The advance of the character cp (a whole one, or a lone surrogate) with the pen at x: a tab advances
// to the next stop (tabStop > 0) or as its glyph does.
inline int advanceOf(RealizedFont& f, char32_t cp, int x, int tabStop) {
    if (cp == u'\t' && tabStop > 0) return (x / tabStop + 1) * tabStop - x;
    return f.lookup(cp).advance;
}

// Measures s[0, n) and returns its total advance. Each unit's advance goes to perUnit when it is given
// (a surrogate pair's on its first unit, 0 on the second; dx, when given, holds the advances instead, as
// ExtTextOutW's array does). When run is given, each glyph with pixels goes there, placed relative to
// the text's left end on its baseline, and their count and box to *placed.
int layOut(RealizedFont& f, const char16_t* s, int n, int tabStop, const int* dx, int* perUnit, PlacedGlyph* run,
           Placed* placed) {
    int x = 0, count = 0;
    InkBox box;
    for (int i = 0; i < n;) {
        int u = 1;
        const char32_t cp = decode(s, n, i, &u);
        const RealizedFont::GlyphRef& r = f.lookup(cp);
        int a = cp == u'\t' && tabStop > 0 ? advanceOf(f, cp, x, tabStop) : r.advance;
        if (run)
            if (const GlyphMask* m = r.ink) run[count++] = box.place(m, r, x);
        if (dx) {
            perUnit[i] = a = dx[i];
            if (u == 2) a += (perUnit[i + 1] = dx[i + 1]);
        } else if (perUnit) {
            perUnit[i] = a;
            if (u == 2) perUnit[i + 1] = 0;
        }
        x += a;
        i += u;
    }
    if (placed) *placed = {count, box.rect()};
    return x;
}

// The test face: every visible character is a box one pixel inside its cell, from the ascent to the
// baseline, the first one's left edge at x (surface coordinates).
void drawTestGlyphs(Painter& p, RealizedFont& f, int x, int baseline, const char16_t* s, int n, const int* adv,
                    uint32_t color) {
    const TEXTMETRICW& tm = f.metrics();
    for (int i = 0; i < n;) {
        int u;
        const RealizedFont::GlyphRef& ref = f.lookup(decode(s, n, i, &u));
        if (ref.visible) p.rect({x + 1, baseline - tm.tmAscent + 1, x + ref.advance - 1, baseline}, color, R2_COPYPEN);
        for (int k = 0; k < u; ++k) x += adv[i + k];
        i += u;
    }
}

// Draws the glyphs a text was laid out with, its origin at (x, baseline) (surface coordinates), through
// the painter p, whose clip is clip on surface sf. Moved into place, they are blended as one run under a
// rectangular clip, cut to the rectangle only where they cross it, else glyph by glyph through the painter.
// filled, when not null, is a rectangle the call has just filled with pixel fillPx through the same clip
// (its background box in OPAQUE mode): glyphs inside it are copies of their pixels blended over fillPx.
void drawGlyphs(Painter& p, const Surface& sf, const Region& clip, PlacedGlyph* run, const Placed& placed, int x,
                int baseline, uint32_t color, const RECT* filled = nullptr, uint32_t fillPx = 0) {
    const int n = placed.glyphs;
    if (n == 0) return;
    for (int k = 0; k < n; ++k) {
        run[k].x += x;
        run[k].y += baseline;
    }
    if (clip.rects().size() != 1) {
        for (int k = 0; k < n; ++k) {
            const GlyphMask& m = *run[k].mask;
            p.mask(run[k].x, run[k].y, m.bits, m.width, m.height, m.pitch, color);
        }
        return;
    }
    const RECT& c = clip.box();
    if (filled && !PlainPaths()) {
        // The copies need every pixel of the run inside the clip to lie in the fill.
        const RECT box{placed.box.left + x, placed.box.top + baseline, placed.box.right + x,
                       placed.box.bottom + baseline};
        const RECT seen{std::max(box.left, c.left), std::max(box.top, c.top), std::min(box.right, c.right),
                        std::min(box.bottom, c.bottom)};
        if (seen.left >= seen.right || seen.top >= seen.bottom || seen.left < filled->left ||
            seen.top < filled->top || seen.right > filled->right || seen.bottom > filled->bottom)
            filled = nullptr;
    }
    BlendGlyphRun(sf, c, run, n, color, filled && !PlainPaths() ? &fillPx : nullptr);
}

// Per-unit advances: on the stack for the usual short strings.
class Advances {
public:
    explicit Advances(int n) {
        if (n + 1 > kStack) heap_.assign(size_t(n) + 1, 0);
        p_ = n + 1 > kStack ? heap_.data() : stack_;
    }
    int* data() { return p_; }
    int& operator[](size_t i) { return p_[i]; }

private:
    static constexpr int kStack = 128;
    int stack_[kStack];
    std::vector<int> heap_;
    int* p_;
};

void drawBarsOf(Painter& p, RealizedFont& f, int x0, int x1, int baseline, uint32_t color) {
    const TEXTMETRICW& tm = f.metrics();
    if (tm.tmUnderlined) {
        int top = baseline + f.underlineTop();
        p.rect({x0, top, x1, top + f.underlineThickness()}, color, R2_COPYPEN);
    }
    if (tm.tmStruckOut) {
        int top = baseline + f.strikeTop();
        p.rect({x0, top, x1, top + f.underlineThickness()}, color, R2_COPYPEN);
    }
}

// The underline and strike-out bars of a font that has them.
inline void drawBars(Painter& p, RealizedFont& f, int x0, int x1, int baseline, uint32_t color) {
    const TEXTMETRICW& tm = f.metrics();
    if (tm.tmUnderlined || tm.tmStruckOut) drawBarsOf(p, f, x0, x1, baseline, color);
}

}  // namespace


BOOL WINAPI ExtTextOutW(HDC hdc, int x, int y, UINT options, const RECT* lprect, LPCWSTR lpString, UINT c,
                        const INT* lpDx) {
    GdiState& g = GdiState::get();
    DeviceContext* anyDc = g.dc(hdc);
    if (!anyDc || (c > 0 && !lpString)) return FALSE;
    DeviceContext* dc = drawable(anyDc);
    RealizedFont& f = *fontOf(*anyDc);
    const TEXTMETRICW& tm = f.metrics();
    int n = int(c);
    Layout lay(n);
    Placed placed;
    const int width = layOut(f, lpString, n, 0, lpDx, lay.adv(), lay.run(), &placed);
    DCState& st = anyDc->state;
    if (st.textAlign & TA_UPDATECP) {
        x = st.pos.x;
        y = st.pos.y;
    }
    int left = x;
    switch (st.textAlign & TA_CENTER) {
    case TA_RIGHT: left = x - width; break;
    case TA_CENTER: left = x - width / 2; break;
    default: break;
    }
    int baseline = y + tm.tmAscent;
    if ((st.textAlign & TA_BASELINE) == TA_BASELINE)
        baseline = y;
    else if (st.textAlign & TA_BOTTOM)
        baseline = y - tm.tmDescent;
    if (st.textAlign & TA_UPDATECP) {
        if ((st.textAlign & TA_CENTER) == TA_RIGHT)
            st.pos.x = x - width;
        else if ((st.textAlign & TA_CENTER) == TA_LEFT)
            st.pos.x = x + width;
    }
    if (!dc) return TRUE;

    RECT box{};
    if (lprect) box = ToSurface(*dc, *lprect);
    Region clipped;
    const Region* clip = &dc->clip();
    if (lprect && (options & ETO_CLIPPED)) {
        clipped = *clip;
        clipped.intersectRect(box);
        clip = &clipped;
    }
    Painter full(*dc->surface, dc->clip());
    if (lprect && (options & ETO_OPAQUE)) full.rect(box, ToPixel(st.bkColor), R2_COPYPEN);
    if (n == 0) return TRUE;
    int sx = left + dc->dx(), sb = baseline + dc->dy();
    Painter p(*dc->surface, *clip);
    const bool opaque = st.bkMode == OPAQUE;
    const RECT filled{sx, sb - tm.tmAscent, sx + width, sb + tm.tmDescent};
    const uint32_t bk = ToPixel(st.bkColor);
    if (opaque) p.rect(filled, bk, R2_COPYPEN);
    uint32_t color = ToPixel(st.textColor);
    if (f.isTestFace())
        drawTestGlyphs(p, f, sx, sb, lpString, n, lay.adv(), color);
    else
        drawGlyphs(p, *dc->surface, *clip, lay.run(), placed, sx, sb, color, opaque ? &filled : nullptr, bk);
    drawBars(p, f, sx, sx + width, sb, color);
    return TRUE;
}

BOOL WINAPI TextOutW(HDC hdc, int x, int y, LPCWSTR lpString, int c) {
    if (c < 0) return FALSE;
    return ExtTextOutW(hdc, x, y, 0, nullptr, lpString, UINT(c), nullptr);
}

BOOL WINAPI GetTextExtentExPointW(HDC hdc, LPCWSTR lpszString, int cchString, int nMaxExtent, LPINT lpnFit,
                                  LPINT lpnDx, LPSIZE lpSize) {
    RealizedFont* f = fontOf(hdc);
    if (!f || cchString < 0 || (cchString > 0 && !lpszString)) {
        return FALSE;
    }
    if (!lpnFit && !lpnDx) {
        // The extent alone (what text fitting asks for most): no per-unit advances.
        if (lpSize) *lpSize = {layOut(*f, lpszString, cchString, 0, nullptr, nullptr, nullptr, nullptr), f->metrics().tmHeight};
        return TRUE;
    }
    Advances adv(cchString);
    int width = layOut(*f, lpszString, cchString, 0, nullptr, adv.data(), nullptr, nullptr);
    // Partial extents: the extent of the text up to and including each unit (both units of a surrogate
    // pair carry the pair's extent). The fit count never splits a pair.
    int fit = 0, x = 0;
    for (int i = 0; i < cchString; ++i) {
        x += adv[size_t(i)];
        if (lpnFit && x > nMaxExtent) break;
        if (lpnDx) lpnDx[i] = x;
        fit = i + 1;
    }
    if (lpnFit) {
        if (fit > 0 && fit < cchString && plat::base::IsHighSurrogate(lpszString[fit - 1]) && plat::base::IsLowSurrogate(lpszString[fit])) --fit;
        *lpnFit = fit;
    }
    if (lpSize) *lpSize = {width, f->metrics().tmHeight};
    return TRUE;
}

BOOL WINAPI GetTextExtentPoint32W(HDC hdc, LPCWSTR lpString, int c, LPSIZE psizl) {
    if (!psizl) return FALSE;
    return GetTextExtentExPointW(hdc, lpString, c, 0, nullptr, nullptr, psizl);
}

BOOL WINAPI GetTextExtentPointW(HDC hdc, LPCWSTR lpString, int c, LPSIZE psizl) {
    return GetTextExtentPoint32W(hdc, lpString, c, psizl);
}

BOOL WINAPI GetTextMetricsW(HDC hdc, LPTEXTMETRICW lptm) {
    RealizedFont* f = fontOf(hdc);
    if (!f || !lptm) return FALSE;
    *lptm = f->metrics();
    return TRUE;
}

int WINAPI GetTextFaceW(HDC hdc, int c, LPWSTR lpName) {
    RealizedFont* f = fontOf(hdc);
    if (!f) return 0;
    const std::u16string& name = f->faceName();
    if (!lpName) return int(name.size()) + 1;
    if (c <= 0) return 0;
    int k = std::min<int>(c - 1, int(name.size()));
    std::memcpy(lpName, name.data(), size_t(k) * sizeof(WCHAR));
    lpName[k] = 0;
    return k + 1;
}

BOOL WINAPI GetCharWidth32W(HDC hdc, UINT iFirst, UINT iLast, LPINT lpBuffer) {
    RealizedFont* f = fontOf(hdc);
    if (!f || !lpBuffer || iLast < iFirst) return FALSE;
    for (UINT c = iFirst; c <= iLast; ++c) lpBuffer[c - iFirst] = f->lookup(char32_t(c)).advance;
    return TRUE;
}

// ---------------------------------------------------------------------------------------------------------
// DrawTextW
// ---------------------------------------------------------------------------------------------------------
namespace {

// A line of a DrawTextW call: a range of the call's working text (prefix marks already removed).
struct Line {
    int start = 0;
    int length = 0;
    int mnemonic = -1;  // index in the line of the character marked by '&', or -1
    int width = 0;
    Placed placed;  // its glyphs, from the line's start in the call's run
};

// Lines on the stack for the usual one or few.
using Lines = InlineVector<Line, 4>;

// The text a call works on: a copy of the caller's, which prefix removal and ellipses rewrite. On the
// stack for the usual short strings.
class WorkText {
public:
    explicit WorkText(int n) {
        if (n + 1 > kStack) heap_.resize(size_t(n) + 1);
        p_ = n + 1 > kStack ? heap_.data() : stack_;
    }
    char16_t* data() { return p_; }

private:
    static constexpr int kStack = 128;
    char16_t stack_[kStack];
    std::u16string heap_;
    char16_t* p_;
};

// Copies s[0, n) to out without prefix marks: "&x" shows x underlined, "&&" shows one '&', a final '&'
// shows nothing. Returns the length written; *mnemonic is the index of the marked character or -1.
int stripPrefixes(const char16_t* s, int n, char16_t* out, int* mnemonic) {
    int len = 0;
    *mnemonic = -1;
    for (int i = 0; i < n; ++i) {
        if (s[i] == u'&') {
            if (i + 1 >= n) break;
            ++i;
            if (s[i] != u'&' && *mnemonic < 0) *mnemonic = len;
        }
        out[len++] = s[i];
    }
    return len;
}

// Greedy word wrap at spaces of the paragraph para (a range of t): a line ends before the space last
// seen when its text up to the next unit is wider than maxWidth; a word longer than the width stays
// whole on its own line. The width up to each unit is kept as the line goes, as layOut would measure
// that part (a high surrogate at its end counts alone).
void wrap(RealizedFont& f, const char16_t* t, const Line& para, int maxWidth, int tabStop, Lines& out) {
    const int paraEnd = para.start + para.length;
    int start = para.start;
    while (true) {
        int lastBreak = -1;
        int end = paraEnd;
        int x = 0;  // the advance of the whole characters from start up to i
        for (int i = start; i < paraEnd; ++i) {
            const char16_t c = t[i];
            if (c == u' ') lastBreak = i;
            int width;
            if (plat::base::IsLowSurrogate(c) && i > start && plat::base::IsHighSurrogate(t[i - 1])) {
                int u;
                width = x = x + advanceOf(f, decode(t, paraEnd, i - 1, &u), x, tabStop);
            } else {
                width = x + advanceOf(f, c, x, tabStop);
                if (!plat::base::IsHighSurrogate(c) || i + 1 >= paraEnd || !plat::base::IsLowSurrogate(t[i + 1]))
                    x = width;
            }
            if (width > maxWidth && i > start) {
                if (lastBreak > start) {
                    end = lastBreak;
                } else {
                    // No space before the overflow: break after the word instead.
                    end = i;
                    while (end < paraEnd && t[end] != u' ') ++end;
                }
                break;
            }
        }
        Line l;
        l.start = start;
        l.length = end - start;
        const int mark = para.mnemonic >= 0 ? para.start + para.mnemonic : -1;
        if (mark >= start && mark < end) l.mnemonic = mark - start;
        out.push_back(l);
        if (end >= paraEnd) break;
        start = end;
        while (start < paraEnd && t[start] == u' ') ++start;
        if (start >= paraEnd) break;
    }
}

// Shortens a line wider than maxWidth (it must be) to its longest start that fits with an ellipsis after
// it; the ellipsis takes the place of the first character left out. adv holds the line's advances on entry.
void addEllipsis(RealizedFont& f, char16_t* t, Line& l, const int* adv, int maxWidth) {
    int ell = f.lookup(kEllipsis).advance;
    int k = 0, x = 0;
    while (k < l.length && x + adv[k] + ell <= maxWidth) x += adv[k++];
    // Whole characters only: never half a surrogate pair, never a character without its marks.
    k = int(plat::base::CutBefore(t + l.start, size_t(l.length), size_t(k)));
    // The line is wider than maxWidth, so at least its last character is left out: the ellipsis fits
    // in the range.
    t[l.start + k] = kEllipsis;
    l.length = k + 1;
    if (l.mnemonic >= k) l.mnemonic = -1;
}

// Draws the count lines of a DrawTextW call into its rectangle rc (the caller's text or the call's
// working copy, laid out in lay) and returns the call's result: the height of the text, measured from
// rc's top for a single line placed lower.
int paintLines(DeviceContext& anyDc, RealizedFont& f, const char16_t* text, const Line* lines, int count, Layout& lay,
               const RECT& rc, UINT format, int lineHeight) {
    const TEXTMETRICW& tm = f.metrics();
    const bool single = (format & DT_SINGLELINE) != 0;
    const int boxWidth = rc.right - rc.left;
    const int* adv = lay.adv();
    const int total = lineHeight * count;
    int top = rc.top;
    if (single) {
        if (format & DT_VCENTER)
            top = rc.top + ((rc.bottom - rc.top) - lineHeight) / 2;
        else if (format & DT_BOTTOM)
            top = rc.bottom - lineHeight;
    }
    int result = (single && (format & (DT_VCENTER | DT_BOTTOM))) ? top - rc.top + total : total;

    DeviceContext* dc = drawable(&anyDc);
    if (!dc) return result;
    const Region& dcClip = dc->clip();
    Region clip;
    if (format & DT_NOCLIP) {
        clip = dcClip;
    } else if (dcClip.rects().size() == 1) {
        // A rectangular clip (the usual one) cut to the box is the rectangle they share.
        const RECT b = dcClip.box(), r = ToSurface(*dc, rc);
        clip.setRect({std::max(b.left, r.left), std::max(b.top, r.top), std::min(b.right, r.right),
                      std::min(b.bottom, r.bottom)});
    } else {
        clip = dcClip;
        clip.intersectRect(ToSurface(*dc, rc));
    }
    if (clip.empty()) return result;
    Painter p(*dc->surface, clip);
    uint32_t color = ToPixel(dc->state.textColor), bk = ToPixel(dc->state.bkColor);
    bool opaque = dc->state.bkMode == OPAQUE && !(format & DT_PREFIXONLY);
    for (int k = 0; k < count; ++k) {
        const Line& l = lines[k];
        const int* la = adv + l.start;
        int x = rc.left;
        if (format & DT_CENTER)
            x = rc.left + (boxWidth - l.width) / 2;
        else if (format & DT_RIGHT)
            x = rc.right - l.width;
        int sx = x + dc->dx(), sTop = top + k * lineHeight + dc->dy();
        int baseline = sTop + tm.tmAscent;
        const RECT filled{sx, sTop, sx + l.width, sTop + tm.tmHeight};
        if (opaque) p.rect(filled, bk, R2_COPYPEN);
        if (!(format & DT_PREFIXONLY)) {
            if (f.isTestFace())
                drawTestGlyphs(p, f, sx, baseline, text + l.start, l.length, la, color);
            else
                drawGlyphs(p, *dc->surface, clip, lay.run() + l.start, l.placed, sx, baseline, color,
                           opaque ? &filled : nullptr, bk);
            drawBars(p, f, sx, sx + l.width, baseline, color);
        }
        if (l.mnemonic >= 0 && !(format & DT_HIDEPREFIX)) {
            int mx = sx;
            for (int q = 0; q < l.mnemonic; ++q) mx += la[q];
            int w = la[l.mnemonic];  // a surrogate pair's advance sits on its first unit
            int ut = baseline + f.underlineTop();
            p.rect({mx, ut, mx + w, ut + f.underlineThickness()}, color, R2_COPYPEN);
        }
    }
    return result;
}

}  // namespace

int WINAPI DrawTextW(HDC hdc, LPCWSTR lpchText, int cchText, LPRECT lprc, UINT format) {
    GdiState& g = GdiState::get();
    DeviceContext* anyDc = g.dc(hdc);
    if (!anyDc || !lprc || !lpchText || cchText < -1) return 0;
    bool single = (format & DT_SINGLELINE) != 0;
    bool prefixes = !(format & DT_NOPREFIX);
    int n = cchText;
    if (n == -1)
        for (n = 0; lpchText[n];) ++n;
    if (n == 0) {
        if (format & DT_CALCRECT) {
            lprc->right = lprc->left;
            lprc->bottom = lprc->top;
        }
        return 0;
    }
    RealizedFont& f = *fontOf(*anyDc);
    const TEXTMETRICW& tm = f.metrics();
    int lineHeight = tm.tmHeight + ((format & DT_EXTERNALLEADING) ? tm.tmExternalLeading : 0);
    int tabStop = (format & DT_EXPANDTABS) ? 8 * std::max(1, int(tm.tmAveCharWidth)) : 0;
    int boxWidth = lprc->right - lprc->left;
    const bool ellipsis = (format & (DT_END_ELLIPSIS | DT_WORD_ELLIPSIS | DT_PATH_ELLIPSIS)) != 0;

    // Paragraphs at line breaks (not in single-line mode), prefix marks removed, then wrapped. Every
    // line is a range of the caller's text, or of a working copy of it where prefix marks are removed or
    // an ellipsis is put in; the copy is never longer than the caller's text.
    const bool strip = prefixes && std::find(lpchText, lpchText + n, u'&') != lpchText + n;
    WorkText work(n);
    const char16_t* text = strip ? work.data() : lpchText;
    int used = 0;
    Lines lines;
    int i = 0;
    while (true) {
        int j = i;
        if (!single)
            while (j < n && lpchText[j] != u'\n' && lpchText[j] != u'\r') ++j;
        else
            j = n;
        Line para;
        if (strip) {
            para.start = used;
            para.length = stripPrefixes(lpchText + i, j - i, work.data() + used, &para.mnemonic);
            used += para.length;
        } else {
            para.start = i;
            para.length = j - i;
        }
        if (!single && (format & DT_WORDBREAK))
            wrap(f, text, para, boxWidth, tabStop, lines);
        else
            lines.push_back(para);
        if (j >= n) break;
        if (lpchText[j] == u'\r' && j + 1 < n && lpchText[j + 1] == u'\n') ++j;
        i = j + 1;
        if (i >= n) break;
    }
    // Every unit's advance, measured once per line (after its ellipsis, if any).
    Layout lay(n);
    int* const adv = lay.adv();
    int maxWidth = 0;
    for (Line& l : lines) {
        l.width = layOut(f, text + l.start, l.length, tabStop, nullptr, adv + l.start, lay.run() + l.start, &l.placed);
        if (ellipsis && l.width > boxWidth) {
            if (text == lpchText) {
                std::memcpy(work.data(), lpchText, size_t(n) * sizeof(char16_t));
                text = work.data();
            }
            addEllipsis(f, work.data(), l, adv + l.start, boxWidth);
            l.width =
                layOut(f, text + l.start, l.length, tabStop, nullptr, adv + l.start, lay.run() + l.start, &l.placed);
            // The shortened text goes back into the caller's buffer, never past its original length.
            if ((format & DT_MODIFYSTRING) && lines.size() == 1 && !prefixes && l.length <= n) {
                auto* buf = const_cast<WCHAR*>(lpchText);
                std::memcpy(buf, text + l.start, size_t(l.length) * sizeof(WCHAR));
                if (l.length < n) buf[l.length] = 0;
            }
        }
        maxWidth = std::max(maxWidth, l.width);
    }
    if (format & DT_CALCRECT) {
        const int total = lineHeight * int(lines.size());
        lprc->right = lprc->left + maxWidth;
        lprc->bottom = lprc->top + total;
        return total;
    }
    return paintLines(*anyDc, f, text, lines.data(), int(lines.size()), lay, *lprc, format, lineHeight);
}

// CDC: device context wrapper and its temporary map.
#include "afx/DC.h"

#include <memory>
#include <unordered_map>

#include "afx/Brush.h"
#include "afx/Font.h"
#include "afx/GdiObject.h"
#include "afx/Pen.h"
#include "afx/ResourceException.h"

namespace {

// Wraps a Windows device context and passes drawing calls on to GDI. Output and selections go to
// m_hDC, attribute and text-size queries to m_hAttribDC, and Attach sets both to the same handle.
// m_bOwned decides whether the destructor deletes the DC. Bare handles get temporary wrappers from
// FromHandle, which stay in one map until DeleteTempMap; this deleter detaches each wrapper first,
// so destroying it leaves the DC open.
struct TempDCDeleter {
    void operator()(CDC* p) const {
        p->Detach();
        delete p;
    }
};

std::unordered_map<HDC, std::unique_ptr<CDC, TempDCDeleter>>& TempMap() {
    static std::unordered_map<HDC, std::unique_ptr<CDC, TempDCDeleter>> map;
    return map;
}

}  // namespace

CDC::CDC() : m_hDC(nullptr), m_hAttribDC(nullptr), m_bOwned(FALSE) {}

// Deletes only a DC still marked as owned; an attached one is left to whoever supplied it.
CDC::~CDC() {
    if (m_hDC && m_bOwned) ::DeleteDC(m_hDC);
}

// Repeated calls with one handle return the same wrapper until DeleteTempMap runs, so callers must
// neither delete the pointer nor keep it past that. Only the temporary map is searched: a handle
// already held by another CDC still gets a second object here.
CDC* CDC::FromHandle(HDC hDC) {
    if (!hDC) return nullptr;
    auto& map = TempMap();
    auto it = map.find(hDC);
    if (it != map.end()) return it->second.get();
    CDC* p = new CDC;
    p->Attach(hDC);
    map.emplace(hDC, std::unique_ptr<CDC, TempDCDeleter>(p));
    return p;
}

void CDC::DeleteTempMap() { TempMap().clear(); }

BOOL CDC::Attach(HDC hDC) {
    // A handle already held is not replaced, as an owned DC would then be lost without being
    // deleted. CClientDC relies on the null check to notice a failed GetDC.
    if (!hDC || m_hDC) return FALSE;
    m_hDC = m_hAttribDC = hDC;
    m_bOwned = FALSE;
    return TRUE;
}

// Ownership goes with the handle: the caller must now delete or release the DC, even one made by
// CreateCompatibleDC.
HDC CDC::Detach() {
    HDC h = m_hDC;
    m_hDC = m_hAttribDC = nullptr;
    m_bOwned = FALSE;
    return h;
}

BOOL CDC::CreateCompatibleDC(CDC* pDC) {
    if (m_hDC) return FALSE;
    // A null source gives a memory DC compatible with the screen.
    HDC h = ::CreateCompatibleDC(pDC ? pDC->m_hDC : nullptr);
    if (!h) return FALSE;
    Attach(h);
    // Set after Attach, which marks the DC as not owned.
    m_bOwned = TRUE;
    return TRUE;
}

BOOL CDC::DeleteDC() {
    if (!m_hDC) return FALSE;
    // Read before Detach, which resets the flag. An attached DC is only let go, and the result is
    // then TRUE.
    BOOL owned = m_bOwned;
    HDC h = Detach();
    return owned ? ::DeleteDC(h) : TRUE;
}

int CDC::SaveDC() { return ::SaveDC(m_hDC); }
// A negative nSavedDC counts back from the latest save, so -1 undoes the last SaveDC.
BOOL CDC::RestoreDC(int nSavedDC) { return ::RestoreDC(m_hDC, nSavedDC); }
int CDC::GetDeviceCaps(int nIndex) const { return ::GetDeviceCaps(m_hAttribDC, nIndex); }

// Returns the pen that was selected before. Callers select it back before deleting their own,
// since GDI objects must not be deleted while selected into a DC.
CPen* CDC::SelectObject(CPen* pPen) {
    return CPen::FromHandle(static_cast<HPEN>(::SelectObject(m_hDC, pPen ? pPen->m_hObject : nullptr)));
}
CBrush* CDC::SelectObject(CBrush* pBrush) {
    return CBrush::FromHandle(static_cast<HBRUSH>(::SelectObject(m_hDC, pBrush ? pBrush->m_hObject : nullptr)));
}
CFont* CDC::SelectObject(CFont* pFont) {
    return CFont::FromHandle(static_cast<HFONT>(::SelectObject(m_hDC, pFont ? pFont->m_hObject : nullptr)));
}
CGdiObject* CDC::SelectObject(CGdiObject* pObject) {
    return CGdiObject::FromHandle(::SelectObject(m_hDC, pObject ? pObject->m_hObject : nullptr));
}
HGDIOBJ CDC::SelectObject(HGDIOBJ hObject) { return ::SelectObject(m_hDC, hObject); }
CGdiObject* CDC::SelectStockObject(int nIndex) {
    return CGdiObject::FromHandle(::SelectObject(m_hDC, ::GetStockObject(nIndex)));
}

COLORREF CDC::SetTextColor(COLORREF crColor) { return ::SetTextColor(m_hDC, crColor); }
COLORREF CDC::GetTextColor() const { return ::GetTextColor(m_hAttribDC); }
COLORREF CDC::SetBkColor(COLORREF crColor) { return ::SetBkColor(m_hDC, crColor); }
COLORREF CDC::GetBkColor() const { return ::GetBkColor(m_hAttribDC); }
int CDC::SetBkMode(int nBkMode) { return ::SetBkMode(m_hDC, nBkMode); }
int CDC::GetBkMode() const { return ::GetBkMode(m_hAttribDC); }
int CDC::SetROP2(int nDrawMode) { return ::SetROP2(m_hDC, nDrawMode); }
int CDC::GetROP2() const { return ::GetROP2(m_hAttribDC); }

CPoint CDC::MoveTo(int x, int y) {
    POINT old{0, 0};
    ::MoveToEx(m_hDC, x, y, &old);
    return CPoint(old);
}
// Draws up to the end point but not the point itself, which becomes the new current position.
BOOL CDC::LineTo(int x, int y) { return ::LineTo(m_hDC, x, y); }
BOOL CDC::Polyline(const POINT* lpPoints, int nCount) { return ::Polyline(m_hDC, lpPoints, nCount); }
BOOL CDC::Polygon(const POINT* lpPoints, int nCount) { return ::Polygon(m_hDC, lpPoints, nCount); }
BOOL CDC::Rectangle(int x1, int y1, int x2, int y2) { return ::Rectangle(m_hDC, x1, y1, x2, y2); }
BOOL CDC::Rectangle(LPCRECT r) { return ::Rectangle(m_hDC, r->left, r->top, r->right, r->bottom); }
BOOL CDC::RoundRect(int x1, int y1, int x2, int y2, int x3, int y3) {
    return ::RoundRect(m_hDC, x1, y1, x2, y2, x3, y3);
}
BOOL CDC::RoundRect(LPCRECT r, POINT pt) { return ::RoundRect(m_hDC, r->left, r->top, r->right, r->bottom, pt.x, pt.y); }
BOOL CDC::Ellipse(int x1, int y1, int x2, int y2) { return ::Ellipse(m_hDC, x1, y1, x2, y2); }
BOOL CDC::Ellipse(LPCRECT r) { return ::Ellipse(m_hDC, r->left, r->top, r->right, r->bottom); }
void CDC::FillRect(LPCRECT lpRect, CBrush* pBrush) {
    ::FillRect(m_hDC, lpRect, pBrush ? static_cast<HBRUSH>(pBrush->m_hObject) : nullptr);
}
void CDC::FillSolidRect(LPCRECT lpRect, COLORREF clr) {
    // The classic trick: an opaque text-out of nothing paints the rectangle in the background colour.
    COLORREF old = ::SetBkColor(m_hDC, clr);
    ::ExtTextOutW(m_hDC, 0, 0, ETO_OPAQUE, lpRect, nullptr, 0, nullptr);
    ::SetBkColor(m_hDC, old);
}
// Turns a size into edges: x = 10 and cx = 5 give right = 15, which is exclusive, so columns 10 to
// 14 are painted.
void CDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF clr) {
    RECT r{x, y, x + cx, y + cy};
    FillSolidRect(&r, clr);
}
void CDC::FrameRect(LPCRECT lpRect, CBrush* pBrush) {
    ::FrameRect(m_hDC, lpRect, pBrush ? static_cast<HBRUSH>(pBrush->m_hObject) : nullptr);
}
// Drawn by XOR, so a second call with the same rectangle removes it.
void CDC::DrawFocusRect(LPCRECT lpRect) { ::DrawFocusRect(m_hDC, lpRect); }
BOOL CDC::PatBlt(int x, int y, int nWidth, int nHeight, DWORD dwRop) {
    return ::PatBlt(m_hDC, x, y, nWidth, nHeight, dwRop);
}
// A null pSrcDC suits only raster operations that use no source, such as BLACKNESS.
BOOL CDC::BitBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc, DWORD dwRop) {
    return ::BitBlt(m_hDC, x, y, nWidth, nHeight, pSrcDC ? pSrcDC->m_hDC : nullptr, xSrc, ySrc, dwRop);
}
COLORREF CDC::SetPixel(int x, int y, COLORREF crColor) { return ::SetPixel(m_hDC, x, y, crColor); }
COLORREF CDC::GetPixel(int x, int y) const { return ::GetPixel(m_hDC, x, y); }

int CDC::DrawText(LPCTSTR lpszString, int nCount, LPRECT lpRect, UINT nFormat) {
    return ::DrawTextW(m_hDC, lpszString, nCount, lpRect, nFormat);
}
// Passes the stored length, so the text is not measured again by scanning for its terminator.
int CDC::DrawText(const CString& str, LPRECT lpRect, UINT nFormat) {
    return ::DrawTextW(m_hDC, str, str.GetLength(), lpRect, nFormat);
}
BOOL CDC::TextOut(int x, int y, LPCTSTR lpszString, int nCount) { return ::TextOutW(m_hDC, x, y, lpszString, nCount); }
BOOL CDC::TextOut(int x, int y, const CString& str) { return ::TextOutW(m_hDC, x, y, str, str.GetLength()); }
BOOL CDC::ExtTextOut(int x, int y, UINT nOptions, LPCRECT lpRect, LPCTSTR lpszString, UINT nCount,
                     LPINT lpDxWidths) {
    return ::ExtTextOutW(m_hDC, x, y, nOptions, lpRect, lpszString, nCount, lpDxWidths);
}
CSize CDC::GetTextExtent(LPCTSTR lpszString, int nCount) const {
    // Preset so that a failed measurement returns (0, 0).
    SIZE sz{0, 0};
    ::GetTextExtentPoint32W(m_hAttribDC, lpszString, nCount, &sz);
    return CSize(sz);
}
CSize CDC::GetTextExtent(const CString& str) const { return GetTextExtent(str, str.GetLength()); }
BOOL CDC::GetTextMetrics(LPTEXTMETRICW lpMetrics) const { return ::GetTextMetricsW(m_hAttribDC, lpMetrics); }
UINT CDC::SetTextAlign(UINT nFlags) { return ::SetTextAlign(m_hDC, nFlags); }

BOOL CDC::RectVisible(LPCRECT lpRect) const { return ::RectVisible(m_hDC, lpRect); }
BOOL CDC::PtVisible(int x, int y) const { return ::PtVisible(m_hDC, x, y); }
int CDC::GetClipBox(LPRECT lpRect) const { return ::GetClipBox(m_hDC, lpRect); }
// Can only narrow the clip region; a SaveDC before and a RestoreDC after bring the wider one back.
int CDC::IntersectClipRect(int x1, int y1, int x2, int y2) { return ::IntersectClipRect(m_hDC, x1, y1, x2, y2); }
int CDC::ExcludeClipRect(int x1, int y1, int x2, int y2) { return ::ExcludeClipRect(m_hDC, x1, y1, x2, y2); }
// GDI copies the region, so the caller still owns hRgn. Null removes the clip region.
int CDC::SelectClipRgn(HRGN hRgn) { return ::SelectClipRgn(m_hDC, hRgn); }

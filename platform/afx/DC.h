// CDC: a device context wrapper; SelectObject returns the previously selected object.
#pragma once

#include "afx/CRect.h"
#include "afx/CString.h"
#include "afx/Object.h"
#include "gdi/wingdi.h"

// Puts a GDI device context handle behind an object, so that drawing, text output, clipping and
// tool selection are called as methods. The handle is a public member and also converts implicitly
// to HDC, so the object can be passed straight to GDI functions. A protected flag records whether
// the object created the DC itself, and so whether the destructor has to delete it. Callers keep
// what SelectObject returns and select it back before the newer tool is destroyed.
class CGdiObject;
class CPen;
class CBrush;
class CFont;
class CBitmap;

class CDC : public CObject {
public:
    CDC();
    // Deletes a DC created with CreateCompatibleDC/CreateDC that it still holds.
    ~CDC() override;

    HDC m_hDC;
    HDC m_hAttribDC;

    // Gives out the handle without giving it up, so the receiver must not delete it while this
    // object still holds it.
    operator HDC() const { return m_hDC; }
    HDC GetSafeHdc() const { return m_hDC; }
    static CDC* FromHandle(HDC hDC);
    static void DeleteTempMap();
    BOOL Attach(HDC hDC);
    HDC Detach();
    BOOL CreateCompatibleDC(CDC* pDC);
    BOOL DeleteDC();

    int SaveDC();
    // Takes the value SaveDC returned, or a negative number counted back from the latest save: -1
    // is the most recent state.
    BOOL RestoreDC(int nSavedDC);
    int GetDeviceCaps(int nIndex) const;

    CPen* SelectObject(CPen* pPen);
    CBrush* SelectObject(CBrush* pBrush);
    CFont* SelectObject(CFont* pFont);
    CGdiObject* SelectObject(CGdiObject* pObject);
    HGDIOBJ SelectObject(HGDIOBJ hObject);
    CGdiObject* SelectStockObject(int nIndex);

    COLORREF SetTextColor(COLORREF crColor);
    COLORREF GetTextColor() const;
    COLORREF SetBkColor(COLORREF crColor);
    COLORREF GetBkColor() const;
    int SetBkMode(int nBkMode);
    int GetBkMode() const;
    int SetROP2(int nDrawMode);
    int GetROP2() const;

    CPoint MoveTo(int x, int y);
    CPoint MoveTo(POINT point) { return MoveTo(point.x, point.y); }
    BOOL LineTo(int x, int y);
    BOOL LineTo(POINT point) { return LineTo(point.x, point.y); }
    BOOL Polyline(const POINT* lpPoints, int nCount);
    BOOL Polygon(const POINT* lpPoints, int nCount);
    // GDI leaves out the right and bottom edges: (0, 0, 10, 10) reaches pixels 0 to 9 each way.
    BOOL Rectangle(int x1, int y1, int x2, int y2);
    BOOL Rectangle(LPCRECT lpRect);
    BOOL RoundRect(int x1, int y1, int x2, int y2, int x3, int y3);
    BOOL RoundRect(LPCRECT lpRect, POINT point);
    BOOL Ellipse(int x1, int y1, int x2, int y2);
    BOOL Ellipse(LPCRECT lpRect);
    void FillRect(LPCRECT lpRect, CBrush* pBrush);
    void FillSolidRect(LPCRECT lpRect, COLORREF clr);
    void FillSolidRect(int x, int y, int cx, int cy, COLORREF clr);
    void FrameRect(LPCRECT lpRect, CBrush* pBrush);
    void DrawFocusRect(LPCRECT lpRect);
    BOOL PatBlt(int x, int y, int nWidth, int nHeight, DWORD dwRop);
    BOOL BitBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc, DWORD dwRop);
    COLORREF SetPixel(int x, int y, COLORREF crColor);
    COLORREF GetPixel(int x, int y) const;

    // An nCount of -1 means that the text ends at its terminating zero.
    int DrawText(LPCTSTR lpszString, int nCount, LPRECT lpRect, UINT nFormat);
    int DrawText(const CString& str, LPRECT lpRect, UINT nFormat);
    BOOL TextOut(int x, int y, LPCTSTR lpszString, int nCount);
    BOOL TextOut(int x, int y, const CString& str);
    BOOL ExtTextOut(int x, int y, UINT nOptions, LPCRECT lpRect, LPCTSTR lpszString, UINT nCount,
                    LPINT lpDxWidths);
    CSize GetTextExtent(LPCTSTR lpszString, int nCount) const;
    CSize GetTextExtent(const CString& str) const;
    BOOL GetTextMetrics(LPTEXTMETRICW lpMetrics) const;
    UINT SetTextAlign(UINT nFlags);

    BOOL RectVisible(LPCRECT lpRect) const;
    BOOL PtVisible(int x, int y) const;
    int GetClipBox(LPRECT lpRect) const;
    int IntersectClipRect(int x1, int y1, int x2, int y2);
    int ExcludeClipRect(int x1, int y1, int x2, int y2);
    // GDI works with a copy, so the caller still owns hRgn; null removes the clip region.
    int SelectClipRgn(HRGN hRgn);

protected:
    BOOL m_bOwned;  // created by this object (DeleteDC in the destructor)
};

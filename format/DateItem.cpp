// CDateItem: date text by the picker style, value-cell painting and the picker edit.
#include "format/DateItem.h"

#include "itemlist/ItemListCtrl.h"
#include "items/ItemPaint.h"
#include "locale/oleauto.h"
#include "locale/winnls.h"
#include "shell/aygshell.h"

namespace {

const int kPatternUnits = 128;
const int kDrawUnits = 66;  // the painting copy of the value text, terminator included

// The locale item of the pattern for a picker style; 0 when the style selects none.
LCTYPE PatternItem(DWORD dwStyle)
{
    if (dwStyle == 0)
        return LOCALE_SSHORTDATE;
    if (dwStyle & DTS_LONGDATEFORMAT)
        return LOCALE_SLONGDATE;
    if (dwStyle & (0x1 | 0x8))  // the bits of DTS_TIMEFORMAT
        return LOCALE_STIMEFORMAT;
    return 0;
}

// Copies at most capacity - 1 units of pszSrc, never splitting a surrogate pair, and terminates.
void CopyBounded(LPWSTR pszDest, int capacity, LPCWSTR pszSrc)
{
    int n = 0;
    while (n < capacity - 1 && pszSrc[n] != 0)
        ++n;
    if (n > 0 && pszSrc[n] != 0 && IS_HIGH_SURROGATE(pszSrc[n - 1]))
        --n;  // a high surrogate whose partner did not fit
    for (int i = 0; i < n; ++i)
        pszDest[i] = pszSrc[i];
    pszDest[n] = 0;
}

bool SameFields(const SYSTEMTIME& a, const SYSTEMTIME& b)
{
    return a.wYear == b.wYear && a.wMonth == b.wMonth && a.wDay == b.wDay && a.wHour == b.wHour &&
           a.wMinute == b.wMinute && a.wSecond == b.wSecond;
}

} // namespace

// The owner sets m_dwPickerStyle; it starts at 0 (short date) so that it is never read unset.
CDateItem::CDateItem()
    : m_value(0.0), m_dwPickerStyle(0)
{
}

// m_picker goes first (destroying an open picker window), then the formatter and the base.
CDateItem::~CDateItem() = default;

LPCTSTR CDateItem::GetText(const NMLVDISPINFOW* pDispInfo)
{
    if (pDispInfo != NULL && pDispInfo->item.iSubItem != 1)
        return CListItem::GetText(pDispInfo);

    // The pattern starts empty: a style that selects no pattern, or a failed query, gives the
    // empty text rather than whatever the buffer held.
    WCHAR szPattern[kPatternUnits];
    szPattern[0] = 0;
    const LCTYPE lcType = PatternItem(m_dwPickerStyle);
    if (lcType != 0 && GetLocaleInfoW(LOCALE_USER_DEFAULT, lcType, szPattern, kPatternUnits) == 0)
        szPattern[0] = 0;
    // A date outside the formatter's range would leave it showing the previous date: show nothing.
    if (!m_formatter.SetDate(m_value.m_dt))
        szPattern[0] = 0;
    m_formatter.Format(szPattern);
    return m_formatter.m_pszText;
}

LRESULT CDateItem::Draw(CItemListCtrl* pList, NMLVCUSTOMDRAW* pDraw)
{
    if (pDraw->nmcd.dwDrawStage != (CDDS_SUBITEM | CDDS_ITEMPREPAINT))
        return CDRF_SKIPDEFAULT;
    if (pDraw->iSubItem != 1)
        return CListItem::Draw(pList, pDraw);

    HDC hdc = pDraw->nmcd.hdc;
    const RECT& rc = pDraw->nmcd.rc;
    HGDIOBJ hOldFont = NULL;
    if (pList != NULL)
        hOldFont = SelectObject(hdc, pList->m_fontNormal.m_hObject);

    RECT rcText = rc;
    rcText.left += 6;
    rcText.top += 1;
    if (!(m_dwPickerStyle & DATEITEM_NOVALUE)) {
        // The formatter's text may be longer than the working buffer: it is cut to fit.
        WCHAR szText[kDrawUnits];
        CopyBounded(szText, kDrawUnits, GetText(NULL));
        DrawTextFitted(hdc, szText, -1, &rcText, DT_SINGLELINE | DT_END_ELLIPSIS | DT_MODIFYSTRING);
    }

    if (pList != NULL)
        SelectObject(hdc, hOldFont);
    if (m_nFlags & ITEMF_SEPARATOR)
        DrawSeparator(pDraw);
    DrawFocusFrame(hdc, &rc);
    return CDRF_SKIPDEFAULT;
}

BOOL CDateItem::Edit(CItemListCtrl* pList, BOOL bBegin, int nRow, int nColumn)
{
    if (m_dwPickerStyle & DATEITEM_NOVALUE)
        return FALSE;
    return bBegin ? BeginEdit(pList, nRow) : EndEdit(pList);
}

RECT CDateItem::PickerRect(const RECT& rcCell)
{
    RECT rc = rcCell;
    rc.left += 4;
    rc.top -= 1;
    rc.bottom -= 1;
    return rc;
}

BOOL CDateItem::BeginEdit(CItemListCtrl* pList, int nRow)
{
    RECT rcCell;
    if (pList == NULL || !pList->GetCellRect(nRow, 1, &rcCell))
        return FALSE;
    const RECT rc = PickerRect(rcCell);
    if (!m_picker.Create(m_dwPickerStyle | WS_CHILD | WS_VISIBLE, rc, pList, IDC_ITEMEDITOR))
        return FALSE;

    SYSTEMTIME st = {};
    if (m_value.GetStatus() == COleDateTime::valid && VariantTimeToSystemTime(m_value.m_dt, &st))
        m_picker.SendMessage(DTM_SETSYSTEMTIME, GDT_VALID, reinterpret_cast<LPARAM>(&st));
    else
        m_picker.SendMessage(DTM_SETSYSTEMTIME, GDT_NONE, 0);

    m_picker.SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(pList->m_fontNormal.m_hObject), TRUE);
    m_picker.SetFocus();
    SHSipPreference(pList->m_hWnd, SIP_UP);
    return TRUE;
}

BOOL CDateItem::EndEdit(CItemListCtrl* pList)
{
    if (m_picker.m_hWnd == NULL)
        return FALSE;

    SYSTEMTIME st = {};
    const LRESULT lAnswer = m_picker.SendMessage(DTM_GETSYSTEMTIME, 0, reinterpret_cast<LPARAM>(&st));
    if (lAnswer == GDT_VALID) {
        DATE dt = 0.0;
        SYSTEMTIME back = {};
        if (SystemTimeToVariantTime(&st, &dt)) {
            m_value.m_dt = dt;
            const bool bSame = VariantTimeToSystemTime(dt, &back) && SameFields(st, back);
            m_value.SetStatus(bSame ? COleDateTime::valid : COleDateTime::invalid);
        } else {
            // No automation date for these fields: the date stays, marked invalid.
            m_value.SetStatus(COleDateTime::invalid);
        }
    } else if (lAnswer == GDT_NONE) {
        m_value.SetStatus(COleDateTime::null);
    } else {
        m_value.SetStatus(COleDateTime::invalid);
    }

    ClosePicker(pList);
    return TRUE;
}

BOOL CDateItem::CancelEdit(CItemListCtrl* pList, int nRow)
{
    if (m_dwPickerStyle & DATEITEM_NOVALUE)
        return FALSE;
    if (m_picker.m_hWnd == NULL)
        return FALSE;
    ClosePicker(pList);
    return TRUE;
}

void CDateItem::ClosePicker(CItemListCtrl* pList)
{
    if (pList != NULL)
        SHSipPreference(pList->m_hWnd, SIP_DOWN);
    m_picker.DestroyWindow();
}

BOOL CDateItem::MoveEditor(const RECT* pCell)
{
    if (m_picker.m_hWnd == NULL)
        return FALSE;
    const RECT rc = PickerRect(*pCell);
    return ::MoveWindow(m_picker.m_hWnd, rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top, FALSE);
}

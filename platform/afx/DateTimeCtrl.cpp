// CDateTimeCtrl: date-time picker messages.
#include "afx/DateTimeCtrl.h"

// Drives a date-time picker through window messages and converts between COleDateTime and
// SYSTEMTIME. Both SetTime overloads end in one message whose flag says whether there is a date,
// and reading turns the picker's answer into the status of the destination.
BOOL CDateTimeCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    return CWnd::Create(DATETIMEPICK_CLASSW, nullptr, dwStyle, rect, pParentWnd, nID);
}

BOOL CDateTimeCtrl::SetTime(const COleDateTime& timeNew) {
    SYSTEMTIME st{};
    if (timeNew.GetAsSystemTime(st)) return SetTime(&st);
    return SetTime(static_cast<const SYSTEMTIME*>(nullptr));
}

BOOL CDateTimeCtrl::SetTime(const SYSTEMTIME* pTimeNew) {
    // The picker accepts GDT_NONE only if it has the DTS_SHOWNONE style.
    WPARAM flag = pTimeNew ? GDT_VALID : GDT_NONE;
    return (BOOL)SendMessage(DTM_SETSYSTEMTIME, flag, reinterpret_cast<LPARAM>(pTimeNew));
}

BOOL CDateTimeCtrl::GetTime(COleDateTime& timeDest) const {
    SYSTEMTIME st{};
    DWORD r = GetTime(&st);
    if (r == (DWORD)GDT_VALID) {
        timeDest = st;  // invalid when the picker's date has no automation form
    } else if (r == (DWORD)GDT_NONE) {
        timeDest.m_status = COleDateTime::null;
    } else {
        timeDest.m_status = COleDateTime::invalid;
    }
    // Tests the status, not the reply, because the assignment can leave the date invalid even
    // after GDT_VALID.
    return timeDest.m_status == COleDateTime::valid;
}

DWORD CDateTimeCtrl::GetTime(LPSYSTEMTIME pTimeDest) const {
    return (DWORD)SendMessage(DTM_GETSYSTEMTIME, 0, reinterpret_cast<LPARAM>(pTimeDest));
}

BOOL CDateTimeCtrl::SetFormat(LPCTSTR pstrFormat) {
    return (BOOL)SendMessage(DTM_SETFORMATW, 0, reinterpret_cast<LPARAM>(pstrFormat));
}

COLORREF CDateTimeCtrl::SetMonthCalColor(int iColor, COLORREF ref) {
    return (COLORREF)SendMessage(DTM_SETMCCOLOR, (WPARAM)iColor, (LPARAM)ref);
}

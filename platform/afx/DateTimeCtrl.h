// CDateTimeCtrl: wrapper of the date-time picker ("SysDateTimePick32").
#pragma once

#include "afx/OleDateTime.h"
#include "afx/Wnd.h"
#include "controls/commctrl.h"

class CDateTimeCtrl : public CWnd {
public:
    CDateTimeCtrl() = default;
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    // A valid date sends GDT_VALID with its time, a null or invalid one GDT_NONE.
    BOOL SetTime(const COleDateTime& timeNew);
    // Null sends GDT_NONE.
    BOOL SetTime(const SYSTEMTIME* pTimeNew = nullptr);
    // GDT_VALID: the date, status valid; GDT_NONE: status null; otherwise invalid. TRUE for valid.
    BOOL GetTime(COleDateTime& timeDest) const;
    // The picker's answer (GDT_VALID, GDT_NONE or GDT_ERROR).
    DWORD GetTime(LPSYSTEMTIME pTimeDest) const;
    BOOL SetFormat(LPCTSTR pstrFormat);
    COLORREF SetMonthCalColor(int iColor, COLORREF ref);
};

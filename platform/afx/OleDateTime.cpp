// COleDateTime: conversions through the automation date functions.
#include "afx/OleDateTime.h"

#include "locale/oleauto.h"

// Converts between calendar parts and an automation date, keeping a status beside the number.
// Constructors and SetDateTime funnel into the SYSTEMTIME assignment, which decides validity. The
// part getters go the other way through GetAsSystemTime, so an invalid or null date never yields a
// part.
COleDateTime::COleDateTime(const SYSTEMTIME& st) : m_dt(0.0), m_status(valid) { *this = st; }

COleDateTime::COleDateTime(int nYear, int nMonth, int nDay, int nHour, int nMin, int nSec)
    : m_dt(0.0), m_status(valid) {
    SetDateTime(nYear, nMonth, nDay, nHour, nMin, nSec);
}

COleDateTime& COleDateTime::operator=(const SYSTEMTIME& st) {
    // The conversion function takes a non-const pointer, so it gets a copy.
    SYSTEMTIME copy = st;
    DATE dt = 0;
    if (::SystemTimeToVariantTime(&copy, &dt)) {
        m_dt = dt;
        m_status = valid;
    } else {
        // m_dt keeps its earlier value here, so check the status before using the number.
        m_status = invalid;
    }
    return *this;
}

COleDateTime& COleDateTime::operator=(DATE dtSrc) {
    m_dt = dtSrc;
    m_status = valid;
    return *this;
}

int COleDateTime::SetDateTime(int nYear, int nMonth, int nDay, int nHour, int nMin, int nSec) {
    SYSTEMTIME st{};
    st.wYear = (WORD)nYear;
    st.wMonth = (WORD)nMonth;
    st.wDay = (WORD)nDay;
    st.wHour = (WORD)nHour;
    st.wMinute = (WORD)nMin;
    st.wSecond = (WORD)nSec;
    // Negative parts are refused before use because the WORD casts wrap: -1 would become 65535.
    bool inRange = nYear >= 0 && nMonth >= 0 && nDay >= 0 && nHour >= 0 && nMin >= 0 && nSec >= 0;
    if (inRange) {
        *this = st;
    } else {
        m_status = invalid;
    }
    // Zero means success, the reverse of a BOOL.
    return m_status == valid ? 0 : 1;
}

bool COleDateTime::GetAsSystemTime(SYSTEMTIME& st) const {
    return m_status == valid && ::VariantTimeToSystemTime(m_dt, &st);
}

// Every part query answers -1 when the date has no calendar form.
static int Part(const COleDateTime& t, WORD SYSTEMTIME::*field) {
    SYSTEMTIME st;
    return t.GetAsSystemTime(st) ? (int)(st.*field) : -1;
}

int COleDateTime::GetYear() const { return Part(*this, &SYSTEMTIME::wYear); }
int COleDateTime::GetMonth() const { return Part(*this, &SYSTEMTIME::wMonth); }
int COleDateTime::GetDay() const { return Part(*this, &SYSTEMTIME::wDay); }
int COleDateTime::GetHour() const { return Part(*this, &SYSTEMTIME::wHour); }
int COleDateTime::GetMinute() const { return Part(*this, &SYSTEMTIME::wMinute); }
int COleDateTime::GetSecond() const { return Part(*this, &SYSTEMTIME::wSecond); }
int COleDateTime::GetDayOfWeek() const {
    int d = Part(*this, &SYSTEMTIME::wDayOfWeek);
    // SYSTEMTIME counts Sunday as 0, so 0 becomes 1 and Saturday's 6 becomes 7; -1 is kept apart,
    // or it would turn into 0.
    return d < 0 ? -1 : d + 1;
}

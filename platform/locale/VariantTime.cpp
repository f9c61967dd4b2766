// Automation date conversions, by day counts relative to 1 March of year 0 (proleptic Gregorian).
#include <cmath>

#include "locale/oleauto.h"

namespace {

constexpr double kFirstDay = -657434.0;  // 1 January 100
constexpr double kLastDay = 2958465.0;   // 31 December 9999
constexpr long kEpochShift = 693899;     // days from 1 March 0 to 30 December 1899

// Days since 30 December 1899 of a calendar date.
long SerialFromCivil(long y, unsigned m, unsigned d) {
    y -= m <= 2;
    const long era = y / 400;  // y >= 99 in the supported range
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<long>(doe) - kEpochShift;
}

void CivilFromSerial(long serial, long* y, unsigned* m, unsigned* d) {
    const long z = serial + kEpochShift;
    const long era = z / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    *d = doy - (153 * mp + 2) / 5 + 1;
    *m = mp < 10 ? mp + 3 : mp - 9;
    *y = static_cast<long>(yoe) + era * 400 + (*m <= 2);
}

bool IsLeap(long y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

unsigned DaysInMonth(long y, unsigned m) {
    static const unsigned kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && IsLeap(y) ? 29 : kDays[m - 1];
}

}  // namespace

INT WINAPI VariantTimeToSystemTime(DOUBLE vtime, LPSYSTEMTIME st) {
    if (st == nullptr || !(vtime > kFirstDay - 1.0 && vtime < kLastDay + 1.0)) return FALSE;
    // The fraction counts forward from midnight of the truncated day, also for negative dates.
    double whole = std::trunc(vtime);
    long serial = static_cast<long>(whole);
    long seconds = std::lround(std::fabs(vtime - whole) * 86400.0);
    if (seconds >= 86400) {
        seconds -= 86400;
        ++serial;  // serials count calendar days forward on both sides of day 0
    }
    if (serial < static_cast<long>(kFirstDay) || serial > static_cast<long>(kLastDay)) return FALSE;
    long y;
    unsigned m, d;
    CivilFromSerial(serial, &y, &m, &d);
    st->wYear = static_cast<WORD>(y);
    st->wMonth = static_cast<WORD>(m);
    st->wDay = static_cast<WORD>(d);
    st->wDayOfWeek = static_cast<WORD>(((serial % 7) + 7 + 6) % 7);  // day 0 was a Saturday
    st->wHour = static_cast<WORD>(seconds / 3600);
    st->wMinute = static_cast<WORD>(seconds / 60 % 60);
    st->wSecond = static_cast<WORD>(seconds % 60);
    st->wMilliseconds = 0;
    return TRUE;
}

INT WINAPI SystemTimeToVariantTime(LPSYSTEMTIME st, DOUBLE* pvtime) {
    if (st == nullptr || pvtime == nullptr) return FALSE;
    if (st->wYear < 100 || st->wYear > 9999 || st->wMonth < 1 || st->wMonth > 12 || st->wDay < 1 ||
        st->wDay > DaysInMonth(st->wYear, st->wMonth) || st->wHour > 23 || st->wMinute > 59 || st->wSecond > 59)
        return FALSE;
    const long serial = SerialFromCivil(st->wYear, st->wMonth, st->wDay);
    const double fraction = (st->wHour * 3600.0 + st->wMinute * 60.0 + st->wSecond) / 86400.0;
    *pvtime = serial < 0 ? static_cast<double>(serial) - fraction : static_cast<double>(serial) + fraction;
    return TRUE;
}

// Automation date conversions, by day counts relative to 1 March of year 0 (proleptic Gregorian).
#include <cstdint>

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

// The civil date of the day numbered n from 1 March of year 0 (day 0, 30 December 1899, is
// n = 693899; the range starts at n = 36465), so that a leap day ends its year. Each step divides
// by a constant, which the compiler makes a multiply and shift: the century and the day in it from
// 4n + 3 over 146097 (the days of 400 years); the year of the century and the day of the year from
// 4 * (day of the century) + 3 over 1461 (the days of 4 years), where the product with the 32-bit
// reciprocal 2939745 of 1461 holds the quotient above its 32 low bits and the remainder in them;
// the month and its day from the line 2141 / 65536 per day through the month starts (153 days for
// every five months from March). January and February come out as months 13 and 14 of the year
// before.
void CivilFromSerial(long serial, long* y, unsigned* m, unsigned* d) {
    const uint32_t n = static_cast<uint32_t>(serial + kEpochShift);
    const uint32_t n1 = 4 * n + 3;
    const uint32_t century = n1 / 146097;
    const uint32_t dayOfCentury = n1 % 146097 / 4;
    const uint64_t p2 = uint64_t{2939745} * (4 * dayOfCentury + 3);
    const uint32_t yearOfCentury = static_cast<uint32_t>(p2 >> 32);
    const uint32_t dayOfYear = static_cast<uint32_t>(p2) / 2939745 / 4;  // 0 = 1 March
    const uint32_t n3 = 2141 * dayOfYear + 197913;
    const bool janFeb = dayOfYear >= 306;
    *y = static_cast<long>(100 * century + yearOfCentury + (janFeb ? 1 : 0));
    *m = (n3 >> 16) - (janFeb ? 12 : 0);
    *d = (n3 & 0xFFFF) / 2141 + 1;
}

bool IsLeap(long y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

unsigned DaysInMonth(long y, unsigned m) {
    static const unsigned kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && IsLeap(y) ? 29 : kDays[m - 1];
}

}  // namespace

INT WINAPI VariantTimeToSystemTime(DOUBLE vtime, LPSYSTEMTIME st) {
    if (st == nullptr || !(vtime > kFirstDay - 1.0 && vtime < kLastDay + 1.0)) return FALSE;
    // The fraction counts forward from midnight of the truncated day, also for negative dates; it
    // is rounded to the nearest second, and a day's last half second is the next day's midnight.
    // In this range a conversion to long truncates toward zero, and the rounded seconds are not
    // negative (the casts stand for trunc and lround, which are calls on the baseline target).
    long serial = static_cast<long>(vtime);
    const double fraction = vtime - static_cast<double>(serial);
    long seconds = static_cast<long>((fraction < 0.0 ? -fraction : fraction) * 86400.0 + 0.5);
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

// The device's clock: the date and time of GetLocalTime and GetSystemTime. Booting sets it from the
// host's wall clock; SetLocalTime and SetSystemTime move it. Between settings it runs on the host's
// clock (Host::Now): real time on the desktop, the virtual clock headless, so a headless run that
// sets the time sees the same dates on every run.
#include <chrono>
#include <ctime>

#include "win/WinState.h"
#include "win/winbase.h"

namespace plat::win {
namespace {

constexpr int64_t kMsPerDay = 86400000;
constexpr int kFirstYear = 1601, kLastYear = 30827;

bool ValidTime(const SYSTEMTIME& st) {
    using namespace std::chrono;
    if (st.wYear < kFirstYear || st.wYear > kLastYear) return false;
    if (!year_month_day{year{st.wYear}, month{st.wMonth}, day{st.wDay}}.ok()) return false;
    return st.wHour < 24 && st.wMinute < 60 && st.wSecond < 60 && st.wMilliseconds < 1000;
}

// Milliseconds since 1 January 1970 of a valid date and time (wDayOfWeek is not looked at).
int64_t ToMs(const SYSTEMTIME& st) {
    using namespace std::chrono;
    sys_days d{year_month_day{year{st.wYear}, month{st.wMonth}, day{st.wDay}}};
    int64_t ms = ((int64_t)st.wHour * 60 + st.wMinute) * 60 + st.wSecond;
    return d.time_since_epoch().count() * kMsPerDay + ms * 1000 + st.wMilliseconds;
}

SYSTEMTIME FromMs(int64_t ms) {
    using namespace std::chrono;
    int64_t dayCount = ms / kMsPerDay, rest = ms % kMsPerDay;
    if (rest < 0) {
        rest += kMsPerDay;
        --dayCount;
    }
    sys_days d{days{dayCount}};
    year_month_day ymd{d};
    SYSTEMTIME st{};
    st.wYear = (WORD)(int)ymd.year();
    st.wMonth = (WORD)(unsigned)ymd.month();
    st.wDay = (WORD)(unsigned)ymd.day();
    st.wDayOfWeek = (WORD)weekday{d}.c_encoding();  // 0 = Sunday
    st.wHour = (WORD)(rest / 3600000);
    st.wMinute = (WORD)(rest / 60000 % 60);
    st.wSecond = (WORD)(rest / 1000 % 60);
    st.wMilliseconds = (WORD)(rest % 1000);
    return st;
}

// The clock's local time now: the time set, plus what the host's clock ran since.
int64_t LocalNowMs() {
    WinState& s = S();
    if (!s.clockSet) ResetDeviceClock();
    return s.clockLocalMs + (int64_t)(CurrentHost()->Now() - s.clockMark);
}

void SetLocalMs(int64_t localMs) {
    WinState& s = S();
    s.clockLocalMs = localMs;
    s.clockMark = CurrentHost()->Now();
    s.clockSet = true;
}

}  // namespace

void ResetDeviceClock() {
    using namespace std::chrono;
    int64_t utc = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    std::time_t t = (std::time_t)(utc / 1000);
    std::tm tm{};
    localtime_r(&t, &tm);
    // The host's offset from UTC now is the device's time zone for the whole run.
    S().clockBiasMs = (int64_t)tm.tm_gmtoff * 1000;
    SetLocalMs(utc + S().clockBiasMs);
}

}  // namespace plat::win

using namespace plat::win;

DWORD WINAPI GetTickCount() { return Now32(); }

void WINAPI GetLocalTime(LPSYSTEMTIME st) {
    if (st) *st = FromMs(LocalNowMs());
}

void WINAPI GetSystemTime(LPSYSTEMTIME st) {
    if (st) *st = FromMs(LocalNowMs() - S().clockBiasMs);
}

BOOL WINAPI SetLocalTime(const SYSTEMTIME* st) {
    if (!st || !ValidTime(*st)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    if (!S().clockSet) ResetDeviceClock();  // the time zone
    SetLocalMs(ToMs(*st));
    return TRUE;
}

BOOL WINAPI SetSystemTime(const SYSTEMTIME* st) {
    if (!st || !ValidTime(*st)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    if (!S().clockSet) ResetDeviceClock();
    SetLocalMs(ToMs(*st) + S().clockBiasMs);
    return TRUE;
}

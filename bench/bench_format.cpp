// Date and number text: CDateFormatter and a date item's GetText against strftime, NumberText
// against ICU's number formatter.
// Each pair produces the same text (checked before timing). The counter "allocs" is the number of
// heap allocations per call; our formatters must show 0.
#include <benchmark/benchmark.h>

#include <unicode/unum.h>

#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

#include "format/DateFormatter.h"
#ifdef QV_BENCH_DATE_ITEM
#include "format/DateItem.h"
#endif
#include "format/NumberText.h"
#include "locale/LocaleSelect.h"
#include "locale/winnls.h"

// Every heap allocation of the process, ICU's included, passes through here.
extern "C" void* __libc_malloc(size_t);
extern "C" void* __libc_calloc(size_t, size_t);
extern "C" void* __libc_realloc(void*, size_t);
static long g_allocations = 0;
extern "C" void* malloc(size_t n) {
    ++g_allocations;
    return __libc_malloc(n);
}
extern "C" void* calloc(size_t n, size_t s) {
    ++g_allocations;
    return __libc_calloc(n, s);
}
extern "C" void* realloc(void* p, size_t n) {
    ++g_allocations;
    return __libc_realloc(p, n);
}

namespace {

constexpr int kDates = 4096;
constexpr double kFirstDate = 36526.0;  // 1 January 2000

const double kValues[] = {1234.56, 98765.4321, 0.5, 7.0, 123456789.01, 42.125, 3.14159, 100000.0};
constexpr int kValueCount = sizeof kValues / sizeof kValues[0];

std::string Narrow(const char16_t* s) {
    std::string r;
    for (; *s; ++s) r += static_cast<char>(*s);
    return r;
}

// Allocations per call, counted over a run of calls outside the timed loop (whose own
// bookkeeping may allocate); a formatter of ours that allocates is an error.
template <typename Call>
void CountAllocations(benchmark::State& state, bool mustNotAllocate, Call&& call) {
    constexpr int kCalls = 10000;
    const long before = g_allocations;
    for (int i = 0; i < kCalls; ++i) call(i);
    const long n = g_allocations - before;
    state.counters["allocs"] = static_cast<double>(n) / kCalls;
    if (mustNotAllocate && n != 0) state.SkipWithError("heap allocation inside the format call");
}

const WCHAR* ShortDatePattern() {
    static WCHAR pattern[128];
    GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SSHORTDATE, pattern, 128);
    return pattern;
}

// strftime with the picture M/d/yyyy of the built-in en-US locale.
size_t Strftime(double date, char* buf, size_t cap) {
    const time_t t = static_cast<time_t>((date - 25569.0) * 86400.0);
    struct tm tm;
    gmtime_r(&t, &tm);
    return strftime(buf, cap, "%-m/%-d/%Y", &tm);
}

void BM_DateText_CDateFormatter(benchmark::State& state) {
    const WCHAR* pattern = ShortDatePattern();
    CDateFormatter f;
    for (int i = 0; i < kDates; i += 97) {
        char c[64];
        Strftime(kFirstDate + i, c, sizeof c);
        f.SetDate(kFirstDate + i);
        f.Format(pattern);
        if (Narrow(f.m_pszText) != c) {
            state.SkipWithError("CDateFormatter and strftime disagree");
            return;
        }
    }
    auto call = [&](int i) {
        f.SetDate(kFirstDate + (i & (kDates - 1)));
        f.Format(pattern);
        benchmark::DoNotOptimize(f.m_szOutput);
    };
    int i = 0;
    for (auto _ : state) call(i++);
    CountAllocations(state, true, call);
}
BENCHMARK(BM_DateText_CDateFormatter);

#ifdef QV_BENCH_DATE_ITEM
// What the list asks of a date row on every paint: GetText of the value column in the short date
// pattern, which the item reads from the locale each time.
void BM_DateText_DateItem(benchmark::State& state) {
    CDateItem item;
    NMLVDISPINFOW request = {};
    request.item.iSubItem = 1;
    for (int i = 0; i < kDates; i += 97) {
        char c[64];
        Strftime(kFirstDate + i, c, sizeof c);
        item.m_value = kFirstDate + i;
        if (Narrow(item.GetText(&request)) != c) {
            state.SkipWithError("CDateItem and strftime disagree");
            return;
        }
    }
    auto call = [&](int i) {
        item.m_value.m_dt = kFirstDate + (i & (kDates - 1));
        benchmark::DoNotOptimize(item.GetText(&request));
    };
    int i = 0;
    for (auto _ : state) call(i++);
    CountAllocations(state, true, call);
}
BENCHMARK(BM_DateText_DateItem);
#endif

void BM_DateText_strftime(benchmark::State& state) {
    char buf[64];
    auto call = [&](int i) {
        benchmark::DoNotOptimize(Strftime(kFirstDate + (i & (kDates - 1)), buf, sizeof buf));
        benchmark::DoNotOptimize(buf);
    };
    int i = 0;
    for (auto _ : state) call(i++);
    CountAllocations(state, false, call);
}
BENCHMARK(BM_DateText_strftime);

// ICU's formatter producing the text of a NumberText mode for the given locale.
UNumberFormat* OpenIcu(int mode, const char* locale) {
    UErrorCode err = U_ZERO_ERROR;
    UNumberFormat* f = unum_open(mode == 2 ? UNUM_CURRENCY : UNUM_DECIMAL, nullptr, 0, locale, nullptr, &err);
    if (mode != 2) {
        unum_setAttribute(f, UNUM_MIN_FRACTION_DIGITS, mode == 0 ? 0 : 2);
        unum_setAttribute(f, UNUM_MAX_FRACTION_DIGITS, mode == 0 ? 0 : 2);
    }
    unum_setAttribute(f, UNUM_GROUPING_USED, mode != 0);
    unum_setAttribute(f, UNUM_ROUNDING_MODE, UNUM_ROUND_HALFUP);
    return f;
}

// Selects the user locale of a benchmark (the name tables stay en-US) and returns to en-US after.
struct BenchLocale {
    explicit BenchLocale(const char* name) { plat::locale::SelectLocales(name, "en-US"); }
    ~BenchLocale() { plat::locale::SelectLocales("en-US", "en-US"); }
};

const char* kLocales[] = {"en-US", "de-DE"};

void BM_NumberText_Ours(benchmark::State& state) {
    const int mode = static_cast<int>(state.range(0));
    BenchLocale scope(kLocales[state.range(1)]);
    UNumberFormat* icu = OpenIcu(mode, kLocales[state.range(1)]);
    WCHAR buf[64];
    for (double v : kValues) {
        UChar expected[64];
        UErrorCode err = U_ZERO_ERROR;
        unum_formatDouble(icu, v, expected, 64, nullptr, &err);
        NumberText(v, buf, 64, mode);
        if (std::u16string(buf) != std::u16string(expected)) {
            state.SkipWithError("NumberText and ICU disagree");
            unum_close(icu);
            return;
        }
    }
    unum_close(icu);
    const int derived = plat::locale::DerivedLocaleCount();
    auto call = [&](int i) {
        NumberText(kValues[i % kValueCount], buf, 64, mode);
        benchmark::DoNotOptimize(buf);
    };
    int i = 0;
    for (auto _ : state) call(i++);
    CountAllocations(state, true, call);
    if (plat::locale::DerivedLocaleCount() != derived) state.SkipWithError("locale data derived again");
}
BENCHMARK(BM_NumberText_Ours)->ArgsProduct({{0, 1, 2}, {0, 1}})->ArgNames({"mode", "de"});

void BM_NumberText_Icu(benchmark::State& state) {
    const int mode = static_cast<int>(state.range(0));
    UNumberFormat* icu = OpenIcu(mode, kLocales[state.range(1)]);
    UChar buf[64];
    auto call = [&](int i) {
        UErrorCode err = U_ZERO_ERROR;
        benchmark::DoNotOptimize(unum_formatDouble(icu, kValues[i % kValueCount], buf, 64, nullptr, &err));
        benchmark::DoNotOptimize(buf);
    };
    int i = 0;
    for (auto _ : state) call(i++);
    CountAllocations(state, false, call);
    unum_close(icu);
}
BENCHMARK(BM_NumberText_Icu)->ArgsProduct({{0, 1, 2}, {0, 1}})->ArgNames({"mode", "de"});

}  // namespace

BENCHMARK_MAIN();

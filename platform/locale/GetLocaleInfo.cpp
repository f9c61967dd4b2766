// GetLocaleInfoW: item lookup with the platform's buffer and error conventions.
#include <cstring>

#include "locale/LocaleRegistry.h"
#include "locale/winnls.h"

namespace plat::locale {
namespace {

// The slot of an LCTYPE (flags removed), or -1.
constexpr int SlotOfType(LCTYPE type) {
    // Each run of numbered names maps by its offset from the first: LOCALE_SDAYNAME3 gives
    // kDayName1 + 2. The slots of a run must therefore stay consecutive and in the same order.
    if (type >= LOCALE_SDAYNAME1 && type <= LOCALE_SDAYNAME7) return kDayName1 + static_cast<int>(type - LOCALE_SDAYNAME1);
    if (type >= LOCALE_SABBREVDAYNAME1 && type <= LOCALE_SABBREVDAYNAME7) return kAbbrevDayName1 + static_cast<int>(type - LOCALE_SABBREVDAYNAME1);
    if (type >= LOCALE_SMONTHNAME1 && type <= LOCALE_SMONTHNAME12) return kMonthName1 + static_cast<int>(type - LOCALE_SMONTHNAME1);
    if (type >= LOCALE_SABBREVMONTHNAME1 && type <= LOCALE_SABBREVMONTHNAME12) return kAbbrevMonthName1 + static_cast<int>(type - LOCALE_SABBREVMONTHNAME1);
    switch (type) {
    // The thirteenth month lies outside the numbered run tested above, but its slot directly
    // follows the twelfth, hence the + 12.
    case LOCALE_SMONTHNAME13: return kMonthName1 + 12;
    case LOCALE_SABBREVMONTHNAME13: return kAbbrevMonthName1 + 12;
    case LOCALE_SNAME: return kName;
    case LOCALE_SENGLANGUAGE: return kEngLanguage;
    case LOCALE_SENGCOUNTRY: return kEngCountry;
    case LOCALE_SISO639LANGNAME: return kIso639;
    case LOCALE_SISO3166CTRYNAME: return kIso3166;
    case LOCALE_SDECIMAL: return kDecimal;
    case LOCALE_STHOUSAND: return kThousand;
    case LOCALE_SGROUPING: return kGrouping;
    case LOCALE_IDIGITS: return kDigits;
    case LOCALE_ILZERO: return kLeadingZero;
    case LOCALE_INEGNUMBER: return kNegNumber;
    case LOCALE_SNATIVEDIGITS: return kNativeDigits;
    case LOCALE_SPOSITIVESIGN: return kPositiveSign;
    case LOCALE_SNEGATIVESIGN: return kNegativeSign;
    case LOCALE_SCURRENCY: return kCurrency;
    case LOCALE_SINTLSYMBOL: return kIntlSymbol;
    case LOCALE_SMONDECIMALSEP: return kMonDecimal;
    case LOCALE_SMONTHOUSANDSEP: return kMonThousand;
    case LOCALE_SMONGROUPING: return kMonGrouping;
    case LOCALE_ICURRDIGITS: return kCurrDigits;
    case LOCALE_IINTLCURRDIGITS: return kIntlCurrDigits;
    case LOCALE_ICURRENCY: return kCurrencyOrder;
    case LOCALE_INEGCURR: return kNegCurrencyOrder;
    case LOCALE_SDATE: return kDateSep;
    case LOCALE_STIME: return kTimeSep;
    case LOCALE_SSHORTDATE: return kShortDate;
    case LOCALE_SLONGDATE: return kLongDate;
    case LOCALE_STIMEFORMAT: return kTimeFormat;
    case LOCALE_SYEARMONTH: return kYearMonth;
    case LOCALE_S1159: return kAM;
    case LOCALE_S2359: return kPM;
    case LOCALE_IFIRSTDAYOFWEEK: return kFirstDayOfWeek;
    default: return -1;
    }
}

// Item numbers below 0x100 through a table (the dates and names a form asks for on every paint);
// the few above through the switch.
struct SlotTable {
    // The entries are signed because -1 marks an item without a slot.
    signed char slot[0x100];
    constexpr SlotTable() : slot() {
        // Filled from SlotOfType at compile time, so the table and the switch cannot disagree.
        for (LCTYPE t = 0; t < 0x100; ++t) slot[t] = static_cast<signed char>(SlotOfType(t));
    }
};
constexpr SlotTable kSlots;
static_assert(kSlotCount <= 127, "slots fit the table's entries");

int SlotOf(LCTYPE type) { return type < 0x100 ? kSlots.slot[type] : SlotOfType(type); }

// Records the error and returns 0, the failure result of both entry points. Successful calls
// return at least 1, because a text's count includes its terminator.
int Fail(DWORD error) {
    SetLastError(error);
    return 0;
}

int CopyItem(const std::u16string& text, int slot, LCTYPE flags, LPWSTR lpLCData, int cchData);

// Every query: flags, numbers, size queries, short buffers and errors.
[[gnu::noinline]] int QueryItem(LCID Locale, LCTYPE LCType, LPWSTR lpLCData, int cchData) {
    // Only these four flags are taken off. An unknown high bit stays in the type, finds no slot
    // and ends as ERROR_INVALID_FLAGS.
    const LCTYPE flags =
        LCType & (LOCALE_NOUSEROVERRIDE | LOCALE_USE_CP_ACP | LOCALE_RETURN_NUMBER | LOCALE_RETURN_GENITIVE_NAMES);
    int slot = SlotOf(LCType & ~flags);
    // The order of these checks decides which error a call with several faults reports: buffer
    // first, then locale, then item. A null buffer is accepted when cchData is 0, as that only
    // asks for the size.
    if (cchData < 0 || (cchData > 0 && lpLCData == nullptr)) return Fail(ERROR_INVALID_PARAMETER);
    const LocaleData* data = ResolveLocale(Locale);
    if (data == nullptr) return Fail(ERROR_INVALID_PARAMETER);
    if (slot < 0) return Fail(ERROR_INVALID_FLAGS);
    // The genitive names have their own blocks of 13 slots, so the month keeps its offset:
    // kMonthName1 + 4 becomes kGenitiveMonthName1 + 4.
    if (flags & LOCALE_RETURN_GENITIVE_NAMES) {
        // Only month names have a genitive form.
        if (slot >= kMonthName1 && slot < kMonthName1 + 13) slot += kGenitiveMonthName1 - kMonthName1;
        else if (slot >= kAbbrevMonthName1 && slot < kAbbrevMonthName1 + 13) slot += kGenitiveAbbrevMonthName1 - kAbbrevMonthName1;
        else return Fail(ERROR_INVALID_FLAGS);
    }
    return CopyItem(data->text[slot], slot, flags, lpLCData, cchData);
}

// An item's text into the caller's buffer, or with LOCALE_RETURN_NUMBER its value as a DWORD.
int CopyItem(const std::u16string& text, int slot, LCTYPE flags, LPWSTR lpLCData, int cchData) {

    if (flags & LOCALE_RETURN_NUMBER) {
        // The value goes into the buffer as a DWORD, which takes two units.
        if (!IsNumericSlot(slot)) return Fail(ERROR_INVALID_FLAGS);
        const int units = sizeof(DWORD) / sizeof(WCHAR);
        // Sizes are counted in WCHAR units here too, so a size query answers with the units a
        // DWORD fills, not with the number of digits.
        if (cchData == 0) return units;
        if (cchData < units) return Fail(ERROR_INSUFFICIENT_BUFFER);
        DWORD value = 0;
        // Builds the value digit by digit: "12" gives 1, then 12. It relies on the text holding
        // only digits, which is why other slots were refused above.
        for (char16_t c : text) value = value * 10 + static_cast<DWORD>(c - u'0');
        // Copied as bytes, since the caller's buffer need only be aligned for WCHAR.
        std::memcpy(lpLCData, &value, sizeof value);
        return units;
    }

    // The count includes the terminator, so a two-character text needs 3 units.
    const int needed = static_cast<int>(text.size()) + 1;
    if (cchData == 0) return needed;
    // A short buffer is left untouched; no part of the text is written.
    if (cchData < needed) return Fail(ERROR_INSUFFICIENT_BUFFER);
    std::memcpy(lpLCData, text.c_str(), static_cast<size_t>(needed) * sizeof(WCHAR));  // the terminator included
    return needed;
}

}  // namespace
}  // namespace plat::locale

int WINAPI GetLocaleInfoW(LCID Locale, LCTYPE LCType, LPWSTR lpLCData, int cchData) {
    using namespace plat::locale;
    // The query of every paint (a pattern or a name into a buffer that holds it) is a copy of the
    // item's slot; everything else, every failure and the first query take the general path.
    if (LCType < 0x100 && cchData > 0 && lpLCData != nullptr) {
        // A null result is no error here: the call falls through to QueryItem, which resolves the
        // locale.
        const LocaleData* data = ActiveLocale(Locale);
        // The type can index the table unmasked, because every flag bit lies above 0x100 and a
        // flagged query never gets here.
        const int slot = kSlots.slot[LCType];
        if (data != nullptr && slot >= 0) {
            const std::u16string& text = data->text[slot];
            const int needed = static_cast<int>(text.size()) + 1;
            // A buffer that is too short also falls through, so QueryItem is the one place that
            // sets the error.
            if (cchData >= needed) {
                std::memcpy(lpLCData, text.c_str(), size_t(needed) * sizeof(WCHAR));
                return needed;
            }
        }
    }
    return QueryItem(Locale, LCType, lpLCData, cchData);
}

// Answers a single item, the two-digit year limit, for the Gregorian calendar only. The result is
// text in lpCalData or, with CAL_RETURN_NUMBER, a number in lpValue.
int WINAPI GetCalendarInfoW(LCID Locale, CALID Calendar, CALTYPE CalType, LPWSTR lpCalData, int cchData,
                            LPDWORD lpValue) {
    using namespace plat::locale;
    const CALTYPE flags = CalType & (LOCALE_NOUSEROVERRIDE | LOCALE_USE_CP_ACP | CAL_RETURN_NUMBER);
    const CALTYPE item = CalType & ~flags;
    if (cchData < 0 || (cchData > 0 && lpCalData == nullptr)) return Fail(ERROR_INVALID_PARAMETER);
    const LocaleData* data = ResolveLocale(Locale);
    if (data == nullptr || Calendar != CAL_GREGORIAN) return Fail(ERROR_INVALID_PARAMETER);
    if (item != CAL_ITWODIGITYEARMAX) return Fail(ERROR_INVALID_FLAGS);
    const std::u16string& text = data->text[kTwoDigitYearMax];
    if (flags & CAL_RETURN_NUMBER) {
        // lpValue is needed only for a numeric query; a text query ignores it.
        if (lpValue == nullptr) return Fail(ERROR_INVALID_PARAMETER);
        DWORD value = 0;
        // Assumes digits only: "2029" builds up as 2, 20, 202, 2029.
        for (char16_t c : text) value = value * 10 + static_cast<DWORD>(c - u'0');
        *lpValue = value;
        // The value went to lpValue, but the result is still the size of a DWORD in WCHAR units;
        // lpCalData is not written.
        return sizeof(DWORD) / sizeof(WCHAR);
    }
    // The number case has already returned, so CopyItem handles the size query, the short buffer
    // and the copy exactly as for GetLocaleInfoW.
    return CopyItem(text, kTwoDigitYearMax, flags, lpCalData, cchData);
}

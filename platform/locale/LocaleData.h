// The data of one locale: every item as text, plus the parsed number and currency styles.
#pragma once

#include <memory>
#include <string>

#include "base/wintypes.h"

namespace plat::locale {

// Item slots of a locale; GetLocaleInfoW maps each LCTYPE to one of them.
enum Slot : int {
    kName, kEngLanguage, kEngCountry, kIso639, kIso3166,
    kDecimal, kThousand, kGrouping, kDigits, kLeadingZero, kNegNumber, kNativeDigits,
    kPositiveSign, kNegativeSign,
    kCurrency, kIntlSymbol, kMonDecimal, kMonThousand, kMonGrouping, kCurrDigits, kIntlCurrDigits,
    kCurrencyOrder, kNegCurrencyOrder,
    kDateSep, kTimeSep, kShortDate, kLongDate, kTimeFormat, kYearMonth, kAM, kPM, kFirstDayOfWeek,
    kDayName1,                   // 7 entries, Monday first
    kAbbrevDayName1 = kDayName1 + 7,
    kMonthName1 = kAbbrevDayName1 + 7,  // 13 entries, nominative (a month on its own)
    kAbbrevMonthName1 = kMonthName1 + 13,
    // The genitive forms (a month after a day number, "5 марта"); the nominative where the
    // language has no such form.
    kGenitiveMonthName1 = kAbbrevMonthName1 + 13,
    kGenitiveAbbrevMonthName1 = kGenitiveMonthName1 + 13,
    kTwoDigitYearMax = kGenitiveAbbrevMonthName1 + 13,  // a two-digit year is the latest year up to it
    kToday,                                             // the word for today, as a heading ("Today")
    kSlotCount
};

// Whether a slot holds a number (these answer LOCALE_RETURN_NUMBER).
bool IsNumericSlot(int slot);

// Digit grouping: sizes from the decimal separator leftwards; the last size repeats when
// `repeat` is set, otherwise digits left of the last group stay together.
struct Grouping {
    BYTE size[10] = {};
    int count = 0;
    bool repeat = false;

    // Filled in place (callers read the sizes right after; a copy of fresh bytes is slow).
    void SetText(const WCHAR* text);  // "3;0", "3;2;0", "3", "0;0"
    void SetValue(UINT value);        // 3, 32, 30, 0
};

// A numeric form lists the sizes as decimal digits; the last size repeats unless the last digit is 0.
inline void Grouping::SetValue(UINT value) {
    count = 0;
    if (value < 10) {  // no grouping, or one size repeated
        size[0] = static_cast<BYTE>(value);
        count = value != 0;
        repeat = value != 0;
        return;
    }
    BYTE digits[10];
    int n = 0;
    do {
        digits[n++] = static_cast<BYTE>(value % 10);
        value /= 10;
    } while (value != 0 && n < 10);
    const bool stop = digits[0] == 0;
    for (int i = n - 1; i >= (stop ? 1 : 0); --i) {
        if (digits[i] == 0) break;
        size[count++] = digits[i];
    }
    repeat = !stop && count > 0;
}

// How numbers (and, with the currency fields, amounts) are written.
struct NumberStyle {
    UINT digits = 2;
    UINT leadingZero = 1;
    Grouping grouping;
    const WCHAR* decimalSep = u".";
    const WCHAR* thousandSep = u",";
    UINT negativeOrder = 1;
    // Currency only.
    UINT positiveOrder = 0;
    const WCHAR* symbol = u"$";
    const WCHAR* space = u" ";  // the space of the orders that separate symbol and number (numbers: ' ')
    // Lengths of the texts above, for sizing the output.
    int decimalLen = 1, thousandLen = 1, symbolLen = 1, spaceLen = 1;

    void MeasureTexts();  // sets the lengths; null texts count 0
};

inline void NumberStyle::MeasureTexts() {
    auto length = [](const WCHAR* t) {
        int n = 0;
        if (t)
            while (t[n]) ++n;
        return n;
    };
    decimalLen = length(decimalSep);
    thousandLen = length(thousandSep);
    symbolLen = length(symbol);
    spaceLen = length(space);
}

struct LocaleData {
    std::string name;             // tag form, "de-DE"
    std::u16string text[kSlotCount];
    std::u16string currencySpace = u" ";
    NumberStyle number;
    NumberStyle currency;

    // Parses the number and currency styles from the text items; call once the text is complete.
    void Finish();
};

// Genitive month names the data lacks take the nominative ones.
void FillGenitiveFromNominative(LocaleData* d);

// The built-in en-US data: the values a handheld of the era shipped with.
std::unique_ptr<LocaleData> MakeBuiltinEnUS();

}  // namespace plat::locale

// Built-in en-US data and the parsing of number and currency styles from locale text.
#include "locale/LocaleData.h"

namespace plat::locale {

// Supplies what a locale's slots need beyond their text: which of them are numeric, the parsing of
// text into number and currency styles, and a complete en-US data set. Slots are filled first,
// missing genitive month names are then copied from the nominative ones, and Finish parses the
// styles at the end. The styles point into the slot strings and own no text, so the strings must
// stay unchanged and in place once Finish has run.
bool IsNumericSlot(int slot) {
    switch (slot) {
    case kDigits: case kLeadingZero: case kNegNumber: case kCurrDigits: case kIntlCurrDigits:
    case kCurrencyOrder: case kNegCurrencyOrder: case kFirstDayOfWeek: case kTwoDigitYearMax:
        return true;
    default:
        return false;
    }
}

namespace {

// Reads leading digits and stops at the first other character, so an empty text gives 0. Stopping
// once the value passes 1000000 keeps the multiplication from overflowing.
UINT ParseUInt(const std::u16string& s) {
    UINT v = 0;
    for (char16_t c : s) {
        if (c < u'0' || c > u'9') break;
        v = v * 10 + (c - u'0');
        if (v > 1000000) break;
    }
    return v;
}

}  // namespace

// A string form lists the sizes separated by ';'; a final 0 means "repeat the previous size".
void Grouping::SetText(const WCHAR* text) {
    Grouping& g = *this;
    g.count = 0;
    int sizes[10];
    int n = 0;
    // -1 means that no digit has been seen since the last ';', which tells an empty item, skipped
    // below, from a real 0.
    int cur = -1;
    for (const WCHAR* p = text;; ++p) {
        if (*p >= u'0' && *p <= u'9') {
            cur = (cur < 0 ? 0 : cur * 10) + (*p - u'0');
            if (cur > 9) cur = 9;
        } else if (*p == u';' || *p == 0) {
            if (cur >= 0 && n < 10) sizes[n++] = cur;
            cur = -1;
            if (*p == 0) break;
        }
    }
    // "3;0" gives size 3 repeated, "3" gives one group of 3 without repeat, and "0;0" ends with no
    // sizes, for which repeat is cleared below.
    g.repeat = n > 0 && sizes[n - 1] == 0;
    if (g.repeat) --n;
    for (int i = 0; i < n && sizes[i] != 0; ++i) g.size[g.count++] = static_cast<BYTE>(sizes[i]);
    if (g.count == 0) g.repeat = false;
}

void LocaleData::Finish() {
    number.digits = ParseUInt(text[kDigits]);
    number.leadingZero = ParseUInt(text[kLeadingZero]);
    number.grouping.SetText(text[kGrouping].c_str());
    number.decimalSep = text[kDecimal].c_str();
    number.thousandSep = text[kThousand].c_str();
    number.negativeOrder = ParseUInt(text[kNegNumber]);
    number.symbol = text[kCurrency].c_str();
    number.space = u" ";
    number.MeasureTexts();

    // Copying first lets the currency style inherit the symbol and the leading zero; the fields
    // that differ are then overwritten.
    currency = number;
    currency.space = currencySpace.c_str();
    currency.digits = ParseUInt(text[kCurrDigits]);
    currency.grouping.SetText(text[kMonGrouping].c_str());
    currency.decimalSep = text[kMonDecimal].c_str();
    currency.thousandSep = text[kMonThousand].c_str();
    currency.negativeOrder = ParseUInt(text[kNegCurrencyOrder]);
    currency.positiveOrder = ParseUInt(text[kCurrencyOrder]);
    // The copied lengths belong to the number style's texts, so they are measured again for the
    // currency's separators and space.
    currency.MeasureTexts();
}

void FillGenitiveFromNominative(LocaleData* d) {
    for (int i = 0; i < 13; ++i) {
        // The test is made per month, so names already present are kept.
        if (d->text[kGenitiveMonthName1 + i].empty()) d->text[kGenitiveMonthName1 + i] = d->text[kMonthName1 + i];
        if (d->text[kGenitiveAbbrevMonthName1 + i].empty())
            d->text[kGenitiveAbbrevMonthName1 + i] = d->text[kAbbrevMonthName1 + i];
    }
}

std::unique_ptr<LocaleData> MakeBuiltinEnUS() {
    static const char16_t* const kDays[7] = {u"Monday", u"Tuesday", u"Wednesday", u"Thursday",
                                             u"Friday", u"Saturday", u"Sunday"};
    static const char16_t* const kMonths[12] = {u"January", u"February", u"March", u"April",
                                                u"May", u"June", u"July", u"August",
                                                u"September", u"October", u"November", u"December"};
    auto d = std::make_unique<LocaleData>();
    d->name = "en-US";
    std::u16string* t = d->text;
    t[kName] = u"en-US";
    t[kEngLanguage] = u"English";
    t[kEngCountry] = u"United States";
    t[kIso639] = u"en";
    t[kIso3166] = u"US";
    t[kDecimal] = u".";
    t[kThousand] = u",";
    t[kGrouping] = u"3;0";
    t[kDigits] = u"2";
    t[kLeadingZero] = u"1";
    t[kNegNumber] = u"1";
    t[kNativeDigits] = u"0123456789";
    t[kPositiveSign] = u"";
    t[kNegativeSign] = u"-";
    t[kCurrency] = u"$";
    t[kIntlSymbol] = u"USD";
    t[kMonDecimal] = u".";
    t[kMonThousand] = u",";
    t[kMonGrouping] = u"3;0";
    t[kCurrDigits] = u"2";
    t[kIntlCurrDigits] = u"2";
    t[kCurrencyOrder] = u"0";
    t[kNegCurrencyOrder] = u"0";
    t[kDateSep] = u"/";
    t[kTimeSep] = u":";
    t[kShortDate] = u"M/d/yyyy";
    t[kLongDate] = u"dddd, MMMM dd, yyyy";
    t[kTimeFormat] = u"h:mm:ss tt";
    t[kYearMonth] = u"MMMM, yyyy";
    t[kAM] = u"AM";
    t[kPM] = u"PM";
    // Days count from Monday as 0, so 6 is Sunday.
    t[kFirstDayOfWeek] = u"6";
    for (int i = 0; i < 7; ++i) {
        t[kDayName1 + i] = kDays[i];
        t[kAbbrevDayName1 + i] = std::u16string(kDays[i], 3);
    }
    // Twelve names are set; the thirteenth month slot stays empty.
    for (int i = 0; i < 12; ++i) {
        t[kMonthName1 + i] = kMonths[i];
        t[kAbbrevMonthName1 + i] = std::u16string(kMonths[i], 3);
    }
    FillGenitiveFromNominative(d.get());
    // With 2029 as the latest year, "29" is read as 2029 and "30" as 1930.
    t[kTwoDigitYearMax] = u"2029";
    t[kToday] = u"Today";
    d->Finish();
    return d;
}

}  // namespace plat::locale

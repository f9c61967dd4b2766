// Locale data derived from ICU: patterns converted to pictures, names, symbols, grouping and orders.
#include "locale/IcuLocale.h"

#include <strings.h>

#include <cstring>

#include "locale/IcuLibrary.h"
#include "locale/NumberOrders.h"

namespace plat::locale {

namespace {

// Turns ICU's knowledge of a locale into the text slots and parsed styles of a LocaleData.
// IcuLocaleId first checks a name and normalises it to an ICU identifier; DeriveFromIcu then opens
// ICU's date, calendar and number objects for that identifier and copies their symbols and
// patterns into slots. Date patterns pass through ConvertIcuDatePattern, while number patterns are
// reduced to short shapes whose position in a table is the order number. ICU is reached through
// the function table from IcuLibrary::Load, which may be null. Finish runs last, because the
// styles are parsed from the completed text.
constexpr int kCap = 256;

// Besides the plain space these are the no-break space, the narrow no-break space and the thin
// space, which locale patterns use around symbols and between fields.
bool IsSpace(char16_t c) { return c == u' ' || c == 0x00A0 || c == 0x202F || c == 0x2009; }
bool IsAsciiLetter(char16_t c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }

// Turns one byte into one UTF-16 unit without decoding, which suits ASCII text such as tags, codes
// and digits. The cast through unsigned char keeps a byte above 0x7F from being sign-extended.
std::u16string Widen(const char* s) {
    std::u16string r;
    for (; *s; ++s) r += static_cast<char16_t>(static_cast<unsigned char>(*s));
    return r;
}

std::u16string TrimSpaces(std::u16string s) {
    size_t b = 0, e = s.size();
    while (b < e && IsSpace(s[b])) ++b;
    while (e > b && IsSpace(s[e - 1])) --e;
    return s.substr(b, e - b);
}

// True when ICU has data for some locale of this language.
bool HasLanguageData(const IcuLibrary* icu, const char* lang) {
    // ICU accepts a well-formed tag even for a language it has no data on, so the available
    // locales are searched. Comparing the language part alone lets "de_AT" vouch for "de".
    int32_t n = icu->uloc_countAvailable();
    for (int32_t i = 0; i < n; ++i) {
        char l[32];
        // The code starts fresh for each locale: ICU functions do nothing when handed a failure,
        // so one failed lookup would otherwise spoil the rest of the scan.
        UErrorCode err = U_ZERO_ERROR;
        icu->uloc_getLanguage(icu->uloc_getAvailable(i), l, sizeof l, &err);
        if (U_SUCCESS(err) && std::strcmp(l, lang) == 0) return true;
    }
    return false;
}

bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }

// True when ICU has data for exactly this locale.
bool HasLocaleData(const IcuLibrary* icu, const char* id) {
    int32_t n = icu->uloc_countAvailable();
    for (int32_t i = 0; i < n; ++i)
        if (std::strcmp(icu->uloc_getAvailable(i), id) == 0) return true;
    return false;
}

// A name without a region takes the language's likely region ("de" -> "de_DE", "pt" -> "pt_BR"),
// keeping a script the name gives; the name as it is when ICU knows no likely region.
std::string WithLikelyRegion(const IcuLibrary* icu, const char* id) {
    char full[ULOC_FULLNAME_CAPACITY], lang[ULOC_LANG_CAPACITY], script[ULOC_SCRIPT_CAPACITY];
    char country[ULOC_COUNTRY_CAPACITY];
    UErrorCode err = U_ZERO_ERROR;
    // ICU completes the identifier, for example "de" to "de_Latn_DE"; the region is what gets used
    // from the completed form.
    icu->uloc_addLikelySubtags(id, full, sizeof full, &err);
    if (U_FAILURE(err)) return id;
    icu->uloc_getCountry(full, country, sizeof country, &err);
    // Language and script come from the name as given, so a script that ICU added is left out:
    // "de" gives "de_DE", while "zh_Hant" gives "zh_Hant_TW". The three calls can share one check,
    // since a failure in one makes the later ones do nothing.
    icu->uloc_getLanguage(id, lang, sizeof lang, &err);
    icu->uloc_getScript(id, script, sizeof script, &err);
    if (U_FAILURE(err) || country[0] == 0) return id;
    std::string out = lang;
    if (script[0] != 0) out += std::string("_") + script;
    return out + "_" + country;
}

// The picture letters that one ICU pattern letter run becomes ("" = dropped).
std::u16string MapPatternRun(char16_t c, int run) {
    auto rep = [](char16_t l, int n) { return std::u16string(static_cast<size_t>(n), l); };
    switch (c) {
    case u'G': return u"gg";
    // The length of the year is not kept: "y" and "yy" both become four digits, so "dd.MM.yy"
    // turns into "dd.MM.yyyy".
    case u'y': case u'Y': case u'u': case u'U': case u'r': return u"yyyy";
    // One to four letters mean the same in both notations. Five is ICU's one-letter narrow name,
    // for which the short name stands in.
    case u'M': case u'L': return rep(u'M', run >= 5 ? 3 : run);
    case u'd': return rep(u'd', run >= 2 ? 2 : 1);
    case u'E': return run == 4 ? u"dddd" : u"ddd";
    // Here a run of one or two is a weekday number, which has no picture letter and is dropped;
    // longer runs are names, as for E.
    case u'e': case u'c': return run == 4 ? u"dddd" : run == 3 || run >= 5 ? u"ddd" : u"";
    case u'a': case u'b': case u'B': return u"tt";
    case u'h': case u'K': return rep(u'h', run >= 2 ? 2 : 1);
    case u'H': case u'k': return rep(u'H', run >= 2 ? 2 : 1);
    case u'm': return rep(u'm', run >= 2 ? 2 : 1);
    case u's': return rep(u's', run >= 2 ? 2 : 1);
    case u'Q': case u'q': return u"q";
    case u'w': return rep(u'w', run >= 2 ? 2 : 1);
    default: return u"";  // fractions, zones, day of year and the like have no picture letter
    }
}

// A number subpattern reduced to its shape: N number, $ symbol, - sign, ( ), ' ' space.
std::u16string Shape(std::u16string_view sub, std::u16string* space) {
    // For example "#,##0.00 ¤" becomes "N $" and "(¤#,##0.00)" becomes "($N)". Quoted text and
    // characters without a shape letter, such as direction marks, drop out.
    std::u16string s;
    bool quoted = false;
    for (char16_t c : sub) {
        if (c == u'\'') { quoted = !quoted; continue; }
        if (quoted) continue;
        char16_t k = 0;
        if ((c >= u'0' && c <= u'9') || c == u'#' || c == u',' || c == u'.' || c == u'@') k = u'N';
        else if (c == 0x00A4) k = u'$';
        else if (c == u'-' || c == u'(' || c == u')') k = c;
        else if (IsSpace(c)) {
            k = u' ';
            // The first space met is kept as the exact character, which may be a no-break one. A
            // string that already holds a space is left alone, so a caller can pass the same one
            // to several calls.
            if (space && space->empty()) *space = std::u16string(1, c);
        }
        if (k == 0) continue;
        // Digits, separators and placeholders collapse into one N, and a doubled currency sign
        // into one $. Signs and brackets are kept one by one.
        if (!s.empty() && s.back() == k && (k == u'N' || k == u'$' || k == u' ')) continue;
        s += k;
    }
    return TrimSpaces(s);
}

// Splits "positive;negative"; the negative shape defaults to '-' before the positive one.
std::u16string NegativeShape(std::u16string_view pattern, std::u16string* space) {
    // A semicolon inside quotes is literal text, so the quotes are tracked to find the one that
    // parts the two subpatterns.
    size_t semi = std::u16string_view::npos;
    bool quoted = false;
    for (size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == u'\'') quoted = !quoted;
        else if (!quoted && pattern[i] == u';') { semi = i; break; }
    }
    if (semi != std::u16string_view::npos) return Shape(pattern.substr(semi + 1), space);
    // Without a negative part the minus goes before the whole shape, symbol included: "#,##0.###"
    // gives "-N" and "¤#,##0.00" gives "-$N".
    return u"-" + Shape(pattern, space);
}

std::u16string_view PositivePart(std::u16string_view pattern) {
    bool quoted = false;
    for (size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == u'\'') quoted = !quoted;
        else if (!quoted && pattern[i] == u';') return pattern.substr(0, i);
    }
    return pattern;
}

// The index of the matching shape is itself the order number, so the entries of a table must stay
// in the sequence of the order values.
int Match(const std::u16string& shape, const char16_t* const* table, int count, int fallback) {
    for (int i = 0; i < count; ++i)
        if (shape == table[i]) return i;
    return fallback;
}

std::u16string Number(int v) { return Widen(std::to_string(v).c_str()); }

// A sign without the direction marks (LRM, RLM, ALM) that ICU writes around it for right-to-left
// locales: the platform's sign is the character alone.
std::u16string WithoutDirectionMarks(std::u16string s) {
    std::erase_if(s, [](char16_t c) { return c == 0x200E || c == 0x200F || c == 0x061C; });
    return s;
}

// The first run of separator characters in a picture ("dd.MM.yyyy" -> ".").
std::u16string FirstSeparator(const std::u16string& picture) {
    // The scan skips leading letters, collects what follows and stops at the next letter or quote.
    // "d. M. yyyy" collects ". ", which the trim reduces to ".".
    std::u16string sep;
    for (char16_t c : picture) {
        bool letter = IsAsciiLetter(c) || c == u'\'';
        if (!letter) sep += c;
        else if (!sep.empty()) break;
    }
    return TrimSpaces(sep);
}

// Small helpers around ICU's fill-a-buffer calls.
template <typename F>
std::u16string IcuText(F&& call) {
    UChar buf[kCap];
    UErrorCode err = U_ZERO_ERROR;
    int32_t n = call(buf, kCap, &err);
    // A text longer than the buffer is reported by ICU as a failure and so comes back empty, not
    // cut short.
    if (U_FAILURE(err) || n < 0) return std::u16string();
    // A text of exactly kCap units succeeds with just a warning about the missing terminator; the
    // length is then held to kCap - 1.
    return std::u16string(reinterpret_cast<const char16_t*>(buf), static_cast<size_t>(n < kCap ? n : kCap - 1));
}

std::u16string GroupingText(const IcuLibrary* icu, const UNumberFormat* f) {
    // ICU keeps the group next to the decimal separator apart from the ones further left.
    // "#,##,##0" has primary 3 and secondary 2 and gives "3;2;0", while "#,##0" gives "3;0".
    int primary = icu->unum_getAttribute(f, UNUM_GROUPING_SIZE);
    int secondary = icu->unum_getAttribute(f, UNUM_SECONDARY_GROUPING_SIZE);
    // Sizes must fit one digit from 1 to 9. When grouping is off or the primary size falls outside
    // that range, "0;0" stands for no grouping.
    if (!icu->unum_getAttribute(f, UNUM_GROUPING_USED) || primary <= 0 || primary > 9) return u"0;0";
    if (secondary > 0 && secondary <= 9 && secondary != primary) return Number(primary) + u";" + Number(secondary) + u";0";
    return Number(primary) + u";0";
}

}  // namespace

std::string IcuLocaleId(const char* name) {
    if (name == nullptr || *name == 0) return std::string();
    std::string tag(name);
    // Cuts off a POSIX charset or modifier and then unifies the separators, so "de_DE.UTF-8@euro"
    // is looked up as "de-DE".
    tag = tag.substr(0, tag.find_first_of(".@"));
    for (char& c : tag)
        if (c == '_') c = '-';
    // The built-in locale is known without ICU (which is loaded only for the others).
    if (strcasecmp(tag.c_str(), "en-US") == 0) return "en_US";
    const IcuLibrary* icu = IcuLibrary::Load();
    if (!icu) return std::string();
    char id[ULOC_FULLNAME_CAPACITY];
    int32_t parsed = 0;
    UErrorCode err = U_ZERO_ERROR;
    icu->uloc_forLanguageTag(tag.c_str(), id, sizeof id, &parsed, &err);
    // ICU stops at the first malformed subtag and still reports success, so the parsed length must
    // cover the whole tag. Otherwise a name with trailing rubbish would pass as its valid
    // beginning.
    if (U_FAILURE(err) || parsed != static_cast<int32_t>(tag.size())) return std::string();
    char lang[ULOC_LANG_CAPACITY];
    err = U_ZERO_ERROR;
    icu->uloc_getLanguage(id, lang, sizeof lang, &err);
    // Two tests are needed: the ISO 639 lookup gives an empty string for a language code it does
    // not know, and HasLanguageData rejects a known language for which ICU carries no locale.
    if (U_FAILURE(err) || lang[0] == 0 || icu->uloc_getISO3Language(id)[0] == 0 || !HasLanguageData(icu, lang))
        return std::string();
    char country[ULOC_COUNTRY_CAPACITY];
    err = U_ZERO_ERROR;
    icu->uloc_getCountry(id, country, sizeof country, &err);
    if (U_FAILURE(err)) return std::string();
    if (country[0] == 0) return WithLikelyRegion(icu, id);
    // A numeric region (419 Latin America, 150 Europe) names no country: ICU must have its data.
    if (IsAsciiDigit(country[0])) return HasLocaleData(icu, id) ? std::string(id) : std::string();
    // A letter region needs to be a known country but not to have locale data of its own, so an
    // unusual pairing of language and country is accepted.
    if (icu->uloc_getISO3Country(id)[0] == 0) return std::string();
    return id;
}

std::string IcuLocaleTag(const std::string& icuId) {
    const IcuLibrary* icu = IcuLibrary::Load();
    if (!icu) return icuId;
    char tag[ULOC_FULLNAME_CAPACITY];
    UErrorCode err = U_ZERO_ERROR;
    int32_t n = icu->uloc_toLanguageTag(icuId.c_str(), tag, sizeof tag, true, &err);
    if (U_FAILURE(err) || n <= 0) return icuId;
    // ICU may fill the buffer without a terminator, so the string is built from the returned
    // length, held within the buffer.
    return std::string(tag, static_cast<size_t>(n < static_cast<int32_t>(sizeof tag) ? n : sizeof tag - 1));
}

std::u16string ConvertIcuDatePattern(std::u16string_view p) {
    std::u16string out;
    size_t i = 0;
    while (i < p.size()) {
        char16_t c = p[i];
        if (c == u'\'') {
            // A quoted literal stays quoted; ICU's doubled quote (a quote character) has no picture form.
            std::u16string lit;
            size_t j = i + 1;
            // Collects the text up to the closing quote. A doubled quote is skipped without ending
            // the literal, and a literal left open runs to the end of the pattern.
            for (; j < p.size(); ++j) {
                if (p[j] != u'\'') { lit += p[j]; continue; }
                if (j + 1 < p.size() && p[j + 1] == u'\'') { ++j; continue; }
                break;
            }
            if (!lit.empty()) out += u"'" + lit + u"'";
            // For an empty literal, as a bare '' outside quotes is, nothing was written, yet both
            // quotes are passed over here.
            i = j + 1;
            continue;
        }
        // Punctuation, spaces and non-ASCII letters stand for themselves in ICU patterns and are
        // copied unchanged.
        if (!IsAsciiLetter(c)) {
            out += c;
            ++i;
            continue;
        }
        size_t run = 1;
        while (i + run < p.size() && p[i + run] == c) ++run;
        std::u16string mapped = MapPatternRun(c, static_cast<int>(run));
        // Two runs of the same picture letter would merge into one field: part them with ''.
        if (!mapped.empty() && !out.empty() && out.back() == mapped[0]) out += u"''";
        out += mapped;
        i += run;
    }
    // Dropped fields can leave their spaces behind: "H:mm:ss zzzz" first becomes "H:mm:ss " and is
    // trimmed here.
    return TrimSpaces(out);
}

int NegativeNumberOrder(std::u16string_view pattern) {
    // A currency symbol, with the space that sets it apart, has no place in a number's order.
    std::u16string shape = NegativeShape(pattern, nullptr);
    size_t at = shape.find(u'$');
    if (at != std::u16string::npos) {
        size_t from = at, to = at + 1;
        // One space goes with the symbol, the one after it or else the one before: "-$ N" and "-N
        // $" both become "-N".
        if (to < shape.size() && shape[to] == u' ') ++to;
        else if (from > 0 && shape[from - 1] == u' ') --from;
        shape.erase(from, to - from);
    }
    // A shape that is not in the table counts as order 1, the minus directly before the number.
    return Match(TrimSpaces(shape), kNegativeNumberShapes, kNegativeNumberOrders, 1);
}

int PositiveCurrencyOrder(std::u16string_view pattern, std::u16string* space) {
    std::u16string shape = Shape(PositivePart(pattern), space);
    // An unlisted shape still keeps the side of its symbol: 1 puts it after the number, 0 before.
    // With no symbol at all the answer is 0.
    int fallback = shape.find(u'$') != std::u16string::npos && shape.find(u'$') > shape.find(u'N') ? 1 : 0;
    return Match(shape, kPositiveCurrencyShapes, kPositiveCurrencyOrders, fallback);
}

int NegativeCurrencyOrder(std::u16string_view pattern, std::u16string* space) {
    std::u16string shape = NegativeShape(pattern, space);
    // As for positive amounts, an unlisted shape falls back by the side of the symbol: 5 is
    // "-1.1$" and 1 is "-$1.1".
    int fallback = shape.find(u'$') != std::u16string::npos && shape.find(u'$') > shape.find(u'N') ? 5 : 1;
    return Match(shape, kNegativeCurrencyShapes, kNegativeCurrencyOrders, fallback);
}

std::unique_ptr<LocaleData> DeriveFromIcu(const std::string& icuId, const std::string& tag) {
    auto d = std::make_unique<LocaleData>();
    d->name = tag;
    const IcuLibrary* icu = IcuLibrary::Load();
    // Without ICU the result carries its name and the default styles, with the text slots empty.
    if (!icu) return d;
    std::u16string* t = d->text;
    // Our calendar arithmetic is Gregorian and our digits are ASCII: ask ICU for the same.
    std::string fid = icuId + "@calendar=gregorian;numbers=latn";
    // Points into fid, which must therefore stay alive and unchanged for as long as the calls
    // below use it.
    const char* loc = fid.c_str();
    UErrorCode err = U_ZERO_ERROR;

    t[kName] = Widen(tag.c_str());
    t[kEngLanguage] = IcuText([&](UChar* b, int32_t n, UErrorCode* e) { return icu->uloc_getDisplayLanguage(icuId.c_str(), "en", b, n, e); });
    t[kEngCountry] = IcuText([&](UChar* b, int32_t n, UErrorCode* e) { return icu->uloc_getDisplayCountry(icuId.c_str(), "en", b, n, e); });
    {
        char part[ULOC_FULLNAME_CAPACITY];
        icu->uloc_getLanguage(icuId.c_str(), part, sizeof part, &err);
        t[kIso639] = Widen(U_SUCCESS(err) ? part : "");
        err = U_ZERO_ERROR;
        icu->uloc_getCountry(icuId.c_str(), part, sizeof part, &err);
        t[kIso3166] = Widen(U_SUCCESS(err) ? part : "");
        err = U_ZERO_ERROR;
    }
    t[kNativeDigits] = u"0123456789";

    // Dates and times.
    auto picture = [&](UDateFormatStyle timeStyle, UDateFormatStyle dateStyle) {
        UErrorCode e = U_ZERO_ERROR;
        UDateFormat* f = icu->udat_open(timeStyle, dateStyle, loc, u"UTC", -1, nullptr, 0, &e);
        if (U_FAILURE(e)) return std::u16string();
        std::u16string pat = IcuText([&](UChar* b, int32_t n, UErrorCode* e2) { return icu->udat_toPattern(f, false, b, n, e2); });
        icu->udat_close(f);
        // The pattern was copied into a string of our own, so it outlives the formatter closed
        // above.
        return ConvertIcuDatePattern(pat);
    };
    t[kShortDate] = picture(UDAT_NONE, UDAT_SHORT);
    t[kLongDate] = picture(UDAT_NONE, UDAT_FULL);
    t[kTimeFormat] = picture(UDAT_MEDIUM, UDAT_NONE);
    // The separators are read from the converted pictures, so the date and time slots must be
    // filled before this.
    t[kDateSep] = FirstSeparator(t[kShortDate]);
    t[kTimeSep] = FirstSeparator(t[kTimeFormat]);
    if (UDateTimePatternGenerator* g = icu->udatpg_open(loc, &err)) {
        // The skeleton names the fields wanted, a year and a full month; ICU picks their order and
        // punctuation for the language.
        std::u16string pat = IcuText([&](UChar* b, int32_t n, UErrorCode* e) { return icu->udatpg_getBestPattern(g, u"yMMMM", -1, b, n, e); });
        t[kYearMonth] = ConvertIcuDatePattern(pat);
        icu->udatpg_close(g);
    }
    err = U_ZERO_ERROR;
    if (UDateFormat* f = icu->udat_open(UDAT_NONE, UDAT_FULL, loc, u"UTC", -1, nullptr, 0, &err)) {
        auto symbol = [&](UDateFormatSymbolType type, int index) {
            return IcuText([&](UChar* b, int32_t n, UErrorCode* e) { return icu->udat_getSymbols(f, type, index, b, n, e); });
        };
        for (int i = 0; i < 7; ++i) {
            // Monday, i = 0, gives 2 and Sunday, i = 6, gives 7 % 7 + 1 = 1.
            int icuDay = (i + 1) % 7 + 1;  // ours: Monday first; ICU: 1 = Sunday
            t[kDayName1 + i] = symbol(UDAT_WEEKDAYS, icuDay);
            t[kAbbrevDayName1 + i] = symbol(UDAT_SHORT_WEEKDAYS, icuDay);
        }
        // A month on its own (a heading) takes the stand-alone form; a month after a day number
        // the format form, which is the genitive in languages that have one.
        int months = icu->udat_countSymbols(f, UDAT_MONTHS);
        // The slots have room for 13 months, as some calendars need; a twelve-month calendar
        // leaves the last one empty.
        for (int i = 0; i < 13 && i < months; ++i) {
            t[kMonthName1 + i] = symbol(UDAT_STANDALONE_MONTHS, i);
            t[kAbbrevMonthName1 + i] = symbol(UDAT_STANDALONE_SHORT_MONTHS, i);
            t[kGenitiveMonthName1 + i] = symbol(UDAT_MONTHS, i);
            t[kGenitiveAbbrevMonthName1 + i] = symbol(UDAT_SHORT_MONTHS, i);
        }
        t[kAM] = symbol(UDAT_AM_PMS, 0);
        t[kPM] = symbol(UDAT_AM_PMS, 1);
        icu->udat_close(f);
    }
    // Must follow the symbol loop, since it fills just the genitive slots that are still empty.
    FillGenitiveFromNominative(d.get());
    t[kTwoDigitYearMax] = u"2029";
    // The language's own word for today, capitalised as a heading starts.
    err = U_ZERO_ERROR;
    if (URelativeDateTimeFormatter* rel = icu->ureldatefmt_open(loc, nullptr, UDAT_STYLE_LONG,
                                                           UDISPCTX_CAPITALIZATION_FOR_BEGINNING_OF_SENTENCE, &err)) {
        t[kToday] = IcuText([&](UChar* b, int32_t n, UErrorCode* e) { return icu->ureldatefmt_format(rel, 0.0, UDAT_REL_UNIT_DAY, b, n, e); });
        icu->ureldatefmt_close(rel);
    }
    if (t[kToday].empty()) t[kToday] = u"Today";
    err = U_ZERO_ERROR;
    if (UCalendar* cal = icu->ucal_open(nullptr, 0, loc, UCAL_GREGORIAN, &err)) {
        int first = icu->ucal_getAttribute(cal, UCAL_FIRST_DAY_OF_WEEK);  // 1 = Sunday
        // ICU's Sunday, 1, becomes 6; Monday, 2, becomes 0; Saturday, 7, becomes 5.
        t[kFirstDayOfWeek] = Number((first + 5) % 7);                // 0 = Monday
        icu->ucal_close(cal);
    } else {
        t[kFirstDayOfWeek] = u"0";
    }

    // Numbers: two decimals, the separators, grouping and negative form of the decimal pattern.
    err = U_ZERO_ERROR;
    auto numberSymbol = [&](const UNumberFormat* f, UNumberFormatSymbol s) {
        return IcuText([&](UChar* b, int32_t n, UErrorCode* e) { return icu->unum_getSymbol(f, s, b, n, e); });
    };
    auto pattern = [&](const UNumberFormat* f) {
        return IcuText([&](UChar* b, int32_t n, UErrorCode* e) { return icu->unum_toPattern(f, false, b, n, e); });
    };
    // Fixed instead of read from ICU, whose decimal patterns commonly allow up to three optional
    // decimals, as in "#,##0.###".
    t[kDigits] = u"2";
    t[kLeadingZero] = u"1";
    if (UNumberFormat* f = icu->unum_open(UNUM_DECIMAL, nullptr, 0, loc, nullptr, &err)) {
        t[kDecimal] = numberSymbol(f, UNUM_DECIMAL_SEPARATOR_SYMBOL);
        t[kThousand] = numberSymbol(f, UNUM_GROUPING_SEPARATOR_SYMBOL);
        t[kNegativeSign] = WithoutDirectionMarks(numberSymbol(f, UNUM_MINUS_SIGN_SYMBOL));
        t[kGrouping] = GroupingText(icu, f);
        t[kNegNumber] = Number(NegativeNumberOrder(pattern(f)));
        icu->unum_close(f);
    }
    if (t[kNegativeSign].empty()) t[kNegativeSign] = u"-";

    // Currency: symbol, separators, grouping, decimals of the currency and the orders of its pattern.
    err = U_ZERO_ERROR;
    if (UNumberFormat* f = icu->unum_open(UNUM_CURRENCY, nullptr, 0, loc, nullptr, &err)) {
        t[kCurrency] = numberSymbol(f, UNUM_CURRENCY_SYMBOL);
        t[kIntlSymbol] = numberSymbol(f, UNUM_INTL_CURRENCY_SYMBOL);
        t[kMonDecimal] = numberSymbol(f, UNUM_MONETARY_SEPARATOR_SYMBOL);
        t[kMonThousand] = numberSymbol(f, UNUM_MONETARY_GROUPING_SEPARATOR_SYMBOL);
        t[kMonGrouping] = GroupingText(icu, f);
        // The formatter's own count is the fallback; the currency's standard count, such as 0 for
        // the yen, replaces it when ICU can name the region's currency.
        int digits = icu->unum_getAttribute(f, UNUM_FRACTION_DIGITS);
        UChar code[8];
        UErrorCode e = U_ZERO_ERROR;
        if (icu->ucurr_forLocale(loc, code, 8, &e) > 0 && U_SUCCESS(e)) {
            int32_t cd = icu->ucurr_getDefaultFractionDigits(code, &e);
            if (U_SUCCESS(e) && cd >= 0) digits = cd;
        }
        t[kCurrDigits] = Number(digits < 0 ? 2 : digits);
        t[kIntlCurrDigits] = t[kCurrDigits];
        std::u16string pat = pattern(f);
        std::u16string space;
        // The positive order is taken first, so its space wins; the negative pattern supplies one
        // just when the positive part had none.
        t[kCurrencyOrder] = Number(PositiveCurrencyOrder(pat, &space));
        t[kNegCurrencyOrder] = Number(NegativeCurrencyOrder(pat, &space));
        if (!space.empty()) d->currencySpace = space;
        icu->unum_close(f);
    }
    // These defaults take effect when the currency formatter could not be opened and the slots are
    // still empty.
    if (t[kCurrDigits].empty()) t[kCurrDigits] = t[kIntlCurrDigits] = u"2";
    if (t[kCurrencyOrder].empty()) t[kCurrencyOrder] = u"0";
    if (t[kNegCurrencyOrder].empty()) t[kNegCurrencyOrder] = u"1";
    // Comes after the last change to the text, because the styles keep pointers into the slot
    // strings.
    d->Finish();
    return d;
}

}  // namespace plat::locale

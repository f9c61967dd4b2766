// Locale information and number/currency formatting: GetLocaleInfoW, GetCalendarInfoW, GetNumberFormatW,
// GetCurrencyFormatW; the surrogate-unit tests.
#pragma once

#include "base/Utf.h"
#include "base/wintypes.h"

// UTF-16 surrogate units.
#define IS_HIGH_SURROGATE(wch) (plat::base::IsHighSurrogate(wch))
#define IS_LOW_SURROGATE(wch) (plat::base::IsLowSurrogate(wch))
#define IS_SURROGATE_PAIR(hs, ls) (IS_HIGH_SURROGATE(hs) && IS_LOW_SURROGATE(ls))

// Locale identifiers understood by the locale services.
#define LOCALE_NEUTRAL 0x0000
#define LOCALE_USER_DEFAULT 0x0400
#define LOCALE_SYSTEM_DEFAULT 0x0800
#define LOCALE_EN_US 0x0409

// Flags combined with an LCTYPE.
#define LOCALE_NOUSEROVERRIDE 0x80000000
#define LOCALE_USE_CP_ACP 0x40000000
#define LOCALE_RETURN_NUMBER 0x20000000
#define LOCALE_RETURN_GENITIVE_NAMES 0x10000000  // with a month name item: its genitive form

// Identification.
#define LOCALE_SENGLANGUAGE 0x1001
#define LOCALE_SENGCOUNTRY 0x1002
#define LOCALE_SISO639LANGNAME 0x59
#define LOCALE_SISO3166CTRYNAME 0x5A
#define LOCALE_SNAME 0x5C

// Numbers.
#define LOCALE_SDECIMAL 0x0E
#define LOCALE_STHOUSAND 0x0F
#define LOCALE_SGROUPING 0x10
#define LOCALE_IDIGITS 0x11
#define LOCALE_ILZERO 0x12
#define LOCALE_SNATIVEDIGITS 0x13
#define LOCALE_INEGNUMBER 0x1010
#define LOCALE_SPOSITIVESIGN 0x50
#define LOCALE_SNEGATIVESIGN 0x51

// Currency.
#define LOCALE_SCURRENCY 0x14
#define LOCALE_SINTLSYMBOL 0x15
#define LOCALE_SMONDECIMALSEP 0x16
#define LOCALE_SMONTHOUSANDSEP 0x17
#define LOCALE_SMONGROUPING 0x18
#define LOCALE_ICURRDIGITS 0x19
#define LOCALE_IINTLCURRDIGITS 0x1A
#define LOCALE_ICURRENCY 0x1B
#define LOCALE_INEGCURR 0x1C

// Dates and times.
#define LOCALE_SDATE 0x1D
#define LOCALE_STIME 0x1E
#define LOCALE_SSHORTDATE 0x1F
#define LOCALE_SLONGDATE 0x20
#define LOCALE_STIMEFORMAT 0x1003
#define LOCALE_SYEARMONTH 0x1006
#define LOCALE_S1159 0x28
#define LOCALE_S2359 0x29
#define LOCALE_IFIRSTDAYOFWEEK 0x100C

// Day names: 1 = Monday ... 7 = Sunday.
#define LOCALE_SDAYNAME1 0x2A
#define LOCALE_SDAYNAME2 0x2B
#define LOCALE_SDAYNAME3 0x2C
#define LOCALE_SDAYNAME4 0x2D
#define LOCALE_SDAYNAME5 0x2E
#define LOCALE_SDAYNAME6 0x2F
#define LOCALE_SDAYNAME7 0x30
#define LOCALE_SABBREVDAYNAME1 0x31
#define LOCALE_SABBREVDAYNAME2 0x32
#define LOCALE_SABBREVDAYNAME3 0x33
#define LOCALE_SABBREVDAYNAME4 0x34
#define LOCALE_SABBREVDAYNAME5 0x35
#define LOCALE_SABBREVDAYNAME6 0x36
#define LOCALE_SABBREVDAYNAME7 0x37

// Month names: 1 = January ... 12 = December, 13 = thirteenth month (empty in Gregorian locales).
#define LOCALE_SMONTHNAME1 0x38
#define LOCALE_SMONTHNAME2 0x39
#define LOCALE_SMONTHNAME3 0x3A
#define LOCALE_SMONTHNAME4 0x3B
#define LOCALE_SMONTHNAME5 0x3C
#define LOCALE_SMONTHNAME6 0x3D
#define LOCALE_SMONTHNAME7 0x3E
#define LOCALE_SMONTHNAME8 0x3F
#define LOCALE_SMONTHNAME9 0x40
#define LOCALE_SMONTHNAME10 0x41
#define LOCALE_SMONTHNAME11 0x42
#define LOCALE_SMONTHNAME12 0x43
#define LOCALE_SMONTHNAME13 0x100E
#define LOCALE_SABBREVMONTHNAME1 0x44
#define LOCALE_SABBREVMONTHNAME2 0x45
#define LOCALE_SABBREVMONTHNAME3 0x46
#define LOCALE_SABBREVMONTHNAME4 0x47
#define LOCALE_SABBREVMONTHNAME5 0x48
#define LOCALE_SABBREVMONTHNAME6 0x49
#define LOCALE_SABBREVMONTHNAME7 0x4A
#define LOCALE_SABBREVMONTHNAME8 0x4B
#define LOCALE_SABBREVMONTHNAME9 0x4C
#define LOCALE_SABBREVMONTHNAME10 0x4D
#define LOCALE_SABBREVMONTHNAME11 0x4E
#define LOCALE_SABBREVMONTHNAME12 0x4F
#define LOCALE_SABBREVMONTHNAME13 0x100F

// An explicit number format. Grouping holds the group sizes as decimal digits, most significant
// first (3 = groups of three, 32 = three then twos, 0 = no grouping); a trailing 0 digit stops
// the repetition of the last size (30 = one group of three, then no more).
struct NUMBERFMTW {
    UINT NumDigits;
    UINT LeadingZero;
    UINT Grouping;
    LPWSTR lpDecimalSep;
    LPWSTR lpThousandSep;
    UINT NegativeOrder;  // 0 (1.1)  1 -1.1  2 - 1.1  3 1.1-  4 1.1 -
};
typedef NUMBERFMTW* LPNUMBERFMTW;
typedef const NUMBERFMTW* LPCNUMBERFMTW;

// An explicit currency format; $ stands for lpCurrencySymbol.
struct CURRENCYFMTW {
    UINT NumDigits;
    UINT LeadingZero;
    UINT Grouping;
    LPWSTR lpDecimalSep;
    LPWSTR lpThousandSep;
    UINT NegativeOrder;  // 0 ($1.1) 1 -$1.1 2 $-1.1 3 $1.1- 4 (1.1$) 5 -1.1$ 6 1.1-$ 7 1.1$-
                         // 8 -1.1 $ 9 -$ 1.1 10 1.1 $- 11 $ 1.1- 12 $ -1.1 13 1.1- $ 14 ($ 1.1) 15 (1.1 $)
    UINT PositiveOrder;  // 0 $1.1  1 1.1$  2 $ 1.1  3 1.1 $
    LPWSTR lpCurrencySymbol;
};
typedef CURRENCYFMTW* LPCURRENCYFMTW;
typedef const CURRENCYFMTW* LPCCURRENCYFMTW;

// Copies the locale item into lpLCData and returns the count written including the terminator;
// cchData 0 returns the size needed. With LOCALE_RETURN_NUMBER a numeric item is written as a
// DWORD and the result is 2. Failure returns 0: ERROR_INSUFFICIENT_BUFFER, ERROR_INVALID_FLAGS
// (unknown item or flag) or ERROR_INVALID_PARAMETER (unknown locale, bad buffer).
int WINAPI GetLocaleInfoW(LCID Locale, LCTYPE LCType, LPWSTR lpLCData, int cchData);

// Calendar information.
typedef DWORD CALID;
typedef DWORD CALTYPE;
#define CAL_GREGORIAN 1
#define CAL_ITWODIGITYEARMAX 0x00000030  // the latest year a two-digit year stands for (2029: 30 is 1930)
#define CAL_RETURN_NUMBER LOCALE_RETURN_NUMBER

// Copies a calendar item of the locale: as text into lpCalData (same conventions as GetLocaleInfoW),
// or with CAL_RETURN_NUMBER as a number into *lpValue, returning 2 (lpCalData null, cchData 0).
// Only the Gregorian calendar is known; other calendars fail with ERROR_INVALID_PARAMETER, other
// items with ERROR_INVALID_FLAGS.
int WINAPI GetCalendarInfoW(LCID Locale, CALID Calendar, CALTYPE CalType, LPWSTR lpCalData, int cchData,
                            LPDWORD lpValue);

// Formats the plain decimal number text lpValue ("-1234.5") by lpFormat or, when it is null, by
// the locale's own number format. Rounds half away from zero. Same buffer conventions as above.
int WINAPI GetNumberFormatW(LCID Locale, DWORD dwFlags, LPCWSTR lpValue, const NUMBERFMTW* lpFormat,
                            LPWSTR lpNumberStr, int cchNumber);

// The same for currency amounts, by lpFormat or the locale's own currency format.
int WINAPI GetCurrencyFormatW(LCID Locale, DWORD dwFlags, LPCWSTR lpValue, const CURRENCYFMTW* lpFormat,
                              LPWSTR lpCurrencyStr, int cchCurrency);

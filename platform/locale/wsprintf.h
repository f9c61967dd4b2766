// Formatted output into a UTF-16 buffer: wsprintfW and wvsprintfW.
#pragma once

#include <cstdarg>

#include "base/wintypes.h"

// The most units a formatted text may occupy, terminator included.
#define WSPRINTF_MAX_UNITS 1024

// Writes the formatted text into lpOut and returns its length without the terminator. The text is
// cut to WSPRINTF_MAX_UNITS - 1 units (never splitting a surrogate pair), so lpOut needs room for
// WSPRINTF_MAX_UNITS units unless the caller knows the text is shorter.
// Conversions: %c %C %d %i %u %x %X %o %p %s %S %e %E %f %g %G %%, with the flags - 0 + space #,
// a width and a precision (digits or *), and the size prefixes h, l (32-bit), ll and I64 (64-bit).
// %s and %ls take UTF-16 strings, %S and %hs 8-bit strings; a null string prints "(null)".
int wsprintfW(LPWSTR lpOut, LPCWSTR lpFmt, ...);
int wvsprintfW(LPWSTR lpOut, LPCWSTR lpFmt, va_list arglist);

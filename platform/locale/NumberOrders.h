// Shapes of the negative number orders and of the currency orders, indexed by their order number.
// N stands for the number, $ for the currency symbol, - for the negative sign, ' ' for the space.
#pragma once

namespace plat::locale {

inline constexpr const char16_t* kNegativeNumberShapes[] = {u"(N)", u"-N", u"- N", u"N-", u"N -"};

inline constexpr const char16_t* kPositiveCurrencyShapes[] = {u"$N", u"N$", u"$ N", u"N $"};

inline constexpr const char16_t* kNegativeCurrencyShapes[] = {
    u"($N)", u"-$N",  u"$-N",  u"$N-",  u"(N$)",  u"-N$",  u"N-$",   u"N$-",
    u"-N $", u"-$ N", u"N $-", u"$ N-", u"$ -N",  u"N- $", u"($ N)", u"(N $)"};

inline constexpr int kNegativeNumberOrders = 5;
inline constexpr int kPositiveCurrencyOrders = 4;
inline constexpr int kNegativeCurrencyOrders = 16;

}  // namespace plat::locale

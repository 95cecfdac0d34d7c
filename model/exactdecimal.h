// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Exact decimal expansion of a finite extended value, for the formatters: every binary fraction has a
// finite decimal expansion, so the digits here are exact and rounding is left to the caller.

#include <string>

#include "model/numbers.h"

namespace quenlor {

// |value| == digits x 10^exponent, digits without leading zeros ("0" for zero).
struct ExactDecimal {
    std::string digits;
    int exponent = 0;
};

ExactDecimal exactDecimal(Extended value);

// The decimal digits of a non-negative whole number.
std::string integerDigits(Extended wholeNumber);

// The first `count` decimals of a value in [0, 1), truncated.
std::string fractionDigits(Extended fraction, int count);

// The most decimals writeFractionDigits finds.
constexpr int kMaxQuickDecimals = 19;

// The same `count` decimals (1 to kMaxQuickDecimals) written to `out`, without allocating; returns the
// end of what it wrote. For the formatters, which build a number's text in place.
char* writeFractionDigits(Extended fraction, int count, char* out);

// The same digits as integerDigits and fractionDigits, always through the full decimal expansion: the
// slow way those take where their 64- and 128-bit integers cannot hold the digits, and the reference
// the tests and the number fuzzer hold the quick ways to.
std::string expandedIntegerDigits(Extended wholeNumber);
std::string expandedFractionDigits(Extended fraction, int count);

} // namespace quenlor

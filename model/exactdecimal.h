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

// Appends the decimal digits of a non-negative whole number. Below 2^64 the number is its own 64-bit
// integer; above, the big-number expansion gives the digits.
void appendIntegerDigits(std::string& text, Extended wholeNumber);

// Appends the first `count` decimals of a value in [0, 1), truncated: floor(fraction x 10^count),
// computed exactly from the 64-bit significand in 128-bit integer arithmetic for up to 19 decimals.
void appendFractionDigits(std::string& text, Extended fraction, int count);

// The same two from the big-number expansion alone: the reference the fast ones must match digit for
// digit (the unit tests and the number fuzzer compare them).
std::string integerDigitsByExpansion(Extended wholeNumber);
std::string fractionDigitsByExpansion(Extended fraction, int count);

} // namespace quenlor

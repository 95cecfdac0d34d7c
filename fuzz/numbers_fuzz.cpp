// SPDX-License-Identifier: GPL-3.0-or-later
// Any text through the number functions: no crash; every number the general format writes reads back
// as nearly the same number (15 digit characters, so within 10^-13 of its size, or of 1 below 1); and
// the quick 64- and 128-bit digit paths give the digits of the full decimal expansion.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "model/errors.h"
#include "model/exactdecimal.h"
#include "model/numbers.h"

namespace {

// The digits of the value's whole part and of its fraction, the quick way and the full way. The full
// expansion of a value far from 1 runs to thousands of digits, so only the magnitudes around the quick
// paths' limits are compared: whole parts up to 2^70, fractions down to 2^-200.
void compareDigitPaths(quenlor::Extended value)
{
    using namespace quenlor;
    const Extended magnitude = std::fabs(value);
    if (!std::isfinite(magnitude))
        return;
    const Extended whole = std::floor(magnitude);
    if (whole < 0x1p70L && integerDigits(whole) != expandedIntegerDigits(whole))
        __builtin_trap();
    const Extended fraction = magnitude - whole;
    if (fraction != 0 && fraction < 0x1p-200L)
        return;
    for (const int count : {1, 2, 3, 15, 19, 20}) {
        if (fractionDigits(fraction, count) != expandedFractionDigits(fraction, count))
            __builtin_trap();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace quenlor;
    const std::string text(reinterpret_cast<const char*>(data), size);
    for (const Separators& separators : {Separators{".", ","}, Separators{",", "."}}) {
        try {
            const Extended value = ParseFloat(text, separators);
            compareDigitPaths(value);
            FormatFixed(value, 2, separators);
            FormatFixed(value, 3, separators);
            const std::string general = FormatGeneral(value, separators);
            const Extended back = ParseFloat(general, separators);
            if (std::fabs(back - value) > 1e-13L * std::fmax(1, std::fabs(value)))
                __builtin_trap();
        } catch (const CalcError&) {
        }
    }
    try {
        FormatInt(ParseInt(text));
    } catch (const CalcError&) {
    }
    return 0;
}

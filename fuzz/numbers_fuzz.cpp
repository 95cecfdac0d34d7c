// SPDX-License-Identifier: GPL-3.0-or-later
// Any text through the number functions: no crash, and every number the general format writes reads
// back as nearly the same number: 15 digit characters, so within 10^-13 of its size, or of 1 below 1.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "model/errors.h"
#include "model/numbers.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace quenlor;
    const std::string text(reinterpret_cast<const char*>(data), size);
    for (const Separators& separators : {Separators{".", ","}, Separators{",", "."}}) {
        try {
            const Extended value = ParseFloat(text, separators);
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

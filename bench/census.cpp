// SPDX-License-Identifier: GPL-3.0-or-later
// The number functions and the C library's expl, seen through the linker's --wrap: every call from the
// calculator comes here first, is counted while a census runs, and goes on to the real function.
// Nothing in the program itself changes for the benchmark.

#include "bench/census.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

#include "model/numbers.h"

using quenlor::Extended;
using quenlor::Separators;
using quenlor::bench::Census;
using Kind = quenlor::bench::Conversion::Kind;

// The real functions and their wrappers, under the names the linker gives them.
extern "C" {
Extended __real__ZN7quenlor10ParseFloatESt17basic_string_viewIcSt11char_traitsIcEERKNS_10SeparatorsE(std::string_view,
                                                                                                     const Separators&);
std::optional<Extended>
__real__ZN7quenlor13TryParseFloatESt17basic_string_viewIcSt11char_traitsIcEERKNS_10SeparatorsE(std::string_view,
                                                                                               const Separators&);
std::int32_t __real__ZN7quenlor8ParseIntESt17basic_string_viewIcSt11char_traitsIcEE(std::string_view);
std::string __real__ZN7quenlor11FormatFixedB5cxx11EeiRKNS_10SeparatorsE(Extended, int, const Separators&);
std::string __real__ZN7quenlor13FormatGeneralB5cxx11EeRKNS_10SeparatorsE(Extended, const Separators&);
std::string __real__ZN7quenlor9FormatIntB5cxx11Ei(std::int32_t);
long double __real_expl(long double);

static void record(Kind kind, std::string_view text, Extended value)
{
    if (Census::recording)
        Census::conversions.push_back({kind, std::string(text), value});
}

Extended __wrap__ZN7quenlor10ParseFloatESt17basic_string_viewIcSt11char_traitsIcEERKNS_10SeparatorsE(
    std::string_view text, const Separators& separators)
{
    record(Kind::ParseFloat, text, 0);
    return __real__ZN7quenlor10ParseFloatESt17basic_string_viewIcSt11char_traitsIcEERKNS_10SeparatorsE(text,
                                                                                                       separators);
}

std::optional<Extended> __wrap__ZN7quenlor13TryParseFloatESt17basic_string_viewIcSt11char_traitsIcEERKNS_10SeparatorsE(
    std::string_view text, const Separators& separators)
{
    record(Kind::ParseFloat, text, 0);
    return __real__ZN7quenlor13TryParseFloatESt17basic_string_viewIcSt11char_traitsIcEERKNS_10SeparatorsE(text,
                                                                                                          separators);
}

std::int32_t __wrap__ZN7quenlor8ParseIntESt17basic_string_viewIcSt11char_traitsIcEE(std::string_view text)
{
    record(Kind::ParseInt, text, 0);
    return __real__ZN7quenlor8ParseIntESt17basic_string_viewIcSt11char_traitsIcEE(text);
}

std::string __wrap__ZN7quenlor11FormatFixedB5cxx11EeiRKNS_10SeparatorsE(Extended value, int decimals,
                                                                        const Separators& separators)
{
    record(decimals == 3 ? Kind::Fixed3 : Kind::Fixed2, {}, value);
    return __real__ZN7quenlor11FormatFixedB5cxx11EeiRKNS_10SeparatorsE(value, decimals, separators);
}

std::string __wrap__ZN7quenlor13FormatGeneralB5cxx11EeRKNS_10SeparatorsE(Extended value, const Separators& separators)
{
    record(Kind::General, {}, value);
    return __real__ZN7quenlor13FormatGeneralB5cxx11EeRKNS_10SeparatorsE(value, separators);
}

std::string __wrap__ZN7quenlor9FormatIntB5cxx11Ei(std::int32_t value)
{
    record(Kind::Int, {}, value);
    return __real__ZN7quenlor9FormatIntB5cxx11Ei(value);
}

long double __wrap_expl(long double argument)
{
    if (Census::recording)
        Census::exponentials.push_back(argument);
    return __real_expl(argument);
}

} // extern "C"

void quenlor::bench::convertThroughCLibrary(const std::vector<Conversion>& conversions)
{
    char buffer[128];
    for (const Conversion& conversion : conversions) {
        switch (conversion.kind) {
        case Kind::ParseFloat: benchmark::DoNotOptimize(std::strtold(conversion.text.c_str(), nullptr)); break;
        case Kind::ParseInt: benchmark::DoNotOptimize(std::strtol(conversion.text.c_str(), nullptr, 10)); break;
        case Kind::Fixed2: std::snprintf(buffer, sizeof buffer, "%8.2Lf", conversion.value); break;
        case Kind::Fixed3: std::snprintf(buffer, sizeof buffer, "%8.3Lf", conversion.value); break;
        case Kind::General: std::snprintf(buffer, sizeof buffer, "%.15Lg", conversion.value); break;
        case Kind::Int: std::snprintf(buffer, sizeof buffer, "%d", static_cast<int>(conversion.value)); break;
        }
        benchmark::DoNotOptimize(buffer);
    }
}

void quenlor::bench::exponentiateThroughCLibrary(const std::vector<long double>& arguments)
{
    for (const long double argument : arguments)
        benchmark::DoNotOptimize(__real_expl(argument));
}

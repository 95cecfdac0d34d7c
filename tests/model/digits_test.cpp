// SPDX-License-Identifier: GPL-3.0-or-later
// The formatters' fast digits (64- and 128-bit integer arithmetic) against the big-number expansion,
// which is exact by construction: the same digits for every value, or the texts would change.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

#include "model/exactdecimal.h"

namespace quenlor {
namespace {

std::string fractionDigits(Extended fraction, int count)
{
    std::string text;
    appendFractionDigits(text, fraction, count);
    return text;
}

std::string integerDigits(Extended whole)
{
    std::string text;
    appendIntegerDigits(text, whole);
    return text;
}

void expectSameFractionDigits(Extended fraction)
{
    for (int count : {2, 3, 15, 19}) {
        EXPECT_EQ(fractionDigits(fraction, count), fractionDigitsByExpansion(fraction, count))
            << "fraction " << static_cast<double>(fraction) << " (" << std::hexfloat << fraction << "), " << count
            << " decimals";
    }
}

TEST(FastDigits, HardFractionsMatchTheExpansion)
{
    // Ties and their neighbours one unit in the last place away, the largest fraction below one, the
    // smallest positive values, and fractions whose digits run into long strings of nines or zeros.
    const Extended ties[] = {0.005L, 0.0005L, 5e-16L, 0.125L, 0.995L, 0.9995L, 0.5L, 0.1L, 0.01L, 0.3L};
    for (Extended tie : ties) {
        expectSameFractionDigits(tie);
        expectSameFractionDigits(std::nextafter(tie, 0.0L));
        expectSameFractionDigits(std::nextafter(tie, 1.0L));
    }
    expectSameFractionDigits(std::nextafter(1.0L, 0.0L));
    expectSameFractionDigits(0x1p-64L);
    expectSameFractionDigits(0x1p-65L);
    expectSameFractionDigits(0x1p-127L);
    expectSameFractionDigits(0x1p-128L);
    expectSameFractionDigits(std::numeric_limits<Extended>::denorm_min());
    expectSameFractionDigits(std::numeric_limits<Extended>::min());
    expectSameFractionDigits(1e-15L);
    expectSameFractionDigits(0.999999999999999999L);
    expectSameFractionDigits(0.000000000000000001L);
}

TEST(FastDigits, RandomFractionsMatchTheExpansion)
{
    std::mt19937_64 random(20261215); // fixed seed: a failure reproduces
    for (int i = 0; i < 20000; ++i) {
        // A random 64-bit significand at a random binary exponent from 2^-1 down to 2^-140.
        const std::uint64_t significand = random() | (std::uint64_t{1} << 63);
        const int exponent = -static_cast<int>(random() % 140) - 1;
        const Extended fraction = std::ldexp(static_cast<Extended>(significand), exponent - 64);
        expectSameFractionDigits(fraction);
        // Values the formatters meet: a few decimals typed by a person, times a factor.
        const Extended typed = static_cast<Extended>(random() % 100000) / 1000 * 0.0003689L * 28.3L;
        expectSameFractionDigits(typed - std::floor(typed));
        if (HasFailure())
            return;
    }
}

TEST(FastDigits, WholeNumbersMatchTheExpansionOnBothSidesOfTwoToThe64)
{
    std::mt19937_64 random(64);
    const Extended hard[] = {0,
                             1,
                             9,
                             10,
                             999999999999999999.0L,
                             0x1p63L,
                             0x1p64L - 1,
                             0x1p64L,
                             0x1p64L + 2048,
                             1e19L,
                             1e20L,
                             0x1p100L,
                             std::numeric_limits<Extended>::max()};
    for (Extended whole : hard)
        EXPECT_EQ(integerDigits(whole), integerDigitsByExpansion(whole)) << std::hexfloat << whole;
    for (int i = 0; i < 20000; ++i) {
        const Extended whole =
            std::floor(std::ldexp(static_cast<Extended>(random()), -static_cast<int>(random() % 70)));
        EXPECT_EQ(integerDigits(whole), integerDigitsByExpansion(whole)) << std::hexfloat << whole;
        if (HasFailure())
            return;
    }
}

} // namespace
} // namespace quenlor

// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/exactdecimal.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <vector>

namespace quenlor {
namespace {

static_assert(kMaxQuickDecimals == 19, "10^19 x 2^64 stays below 2^128");
__extension__ using Wide = unsigned __int128; // a GCC and Clang type; __extension__ keeps -Wpedantic quiet
constexpr auto kPowersOfTen = [] {
    std::array<std::uint64_t, kMaxQuickDecimals + 1> powers{1};
    for (std::size_t i = 1; i < powers.size(); ++i)
        powers[i] = powers[i - 1] * 10;
    return powers;
}();

// A finite value's magnitude as significand x 2^-shift (the shift is negative from 2^64 up), read from
// the x87 extended format (which numbers.h requires): a 64-bit significand with its leading bit, then a
// sign bit and a 15-bit exponent biased by 16383, where 0 marks the subnormal values, which are scaled
// as if it were 1. Reading the bits keeps the program clear of the maths library, which would be one
// more shared library to load at every start.
struct Binary {
    std::uint64_t significand;
    int shift;
};

Binary binaryOf(Extended value)
{
    std::uint64_t significand = 0;
    std::uint16_t signAndExponent = 0;
    std::memcpy(&significand, &value, sizeof significand);
    std::memcpy(&signAndExponent, reinterpret_cast<const char*>(&value) + sizeof significand, sizeof signAndExponent);
    const int biased = signAndExponent & 0x7FFF;
    return {significand, 16383 + 63 - std::max(biased, 1)};
}

// A non-negative big integer in base 10^9, least significant limb first.
class BigNumber {
public:
    explicit BigNumber(std::uint64_t value)
    {
        do {
            limbs_.push_back(static_cast<std::uint32_t>(value % kBase));
            value /= kBase;
        } while (value != 0);
    }

    void multiply(std::uint32_t factor)
    {
        std::uint64_t carry = 0;
        for (auto& limb : limbs_) {
            const std::uint64_t product = std::uint64_t{limb} * factor + carry;
            limb = static_cast<std::uint32_t>(product % kBase);
            carry = product / kBase;
        }
        while (carry != 0) {
            limbs_.push_back(static_cast<std::uint32_t>(carry % kBase));
            carry /= kBase;
        }
    }

    // Multiplies by base^power, in steps that keep every partial product within 64 bits.
    void multiplyByPower(std::uint32_t base, int power, std::uint32_t chunk, int chunkPower)
    {
        for (; power >= chunkPower; power -= chunkPower)
            multiply(chunk);
        while (power-- > 0)
            multiply(base);
    }

    std::string toString() const
    {
        std::string text = std::to_string(limbs_.back());
        for (auto it = limbs_.rbegin() + 1; it != limbs_.rend(); ++it) {
            const std::string part = std::to_string(*it);
            text.append(9 - part.size(), '0');
            text += part;
        }
        return text;
    }

private:
    static constexpr std::uint64_t kBase = 1'000'000'000;
    std::vector<std::uint32_t> limbs_;
};

} // namespace

ExactDecimal exactDecimal(Extended value)
{
    if (value == 0)
        return {"0", 0};
    // |value| == mantissa x 2^binaryExponent with a 64-bit whole mantissa.
    const Binary binary = binaryOf(value);
    auto mantissa = binary.significand;
    int binaryExponent = -binary.shift;
    while ((mantissa & 1) == 0) {
        mantissa >>= 1;
        ++binaryExponent;
    }
    BigNumber number(mantissa);
    if (binaryExponent >= 0) {
        number.multiplyByPower(2, binaryExponent, 1u << 29, 29);
        return {number.toString(), 0};
    }
    // m / 2^k == m x 5^k / 10^k
    const int k = -binaryExponent;
    number.multiplyByPower(5, k, 244'140'625u /* 5^12 */, 12);
    return {number.toString(), -k};
}

std::string integerDigits(Extended wholeNumber)
{
    // Below 2^64 the whole number is exactly a 64-bit integer, which prints without big arithmetic.
    if (wholeNumber < 0x1p64L) {
        char buffer[24];
        const auto end = std::to_chars(buffer, buffer + sizeof buffer, static_cast<std::uint64_t>(wholeNumber)).ptr;
        return std::string(buffer, end);
    }
    return expandedIntegerDigits(wholeNumber);
}

std::string expandedIntegerDigits(Extended wholeNumber)
{
    const ExactDecimal decimal = exactDecimal(wholeNumber);
    if (decimal.digits == "0")
        return "0";
    return decimal.digits + std::string(static_cast<std::size_t>(decimal.exponent), '0');
}

char* writeFractionDigits(Extended fraction, int count, char* out)
{
    // floor(fraction x 10^count) is found exactly in 128-bit integers: with the fraction as
    // m x 2^-shift (m below 2^64), it is m x 10^count (below 2^128) shifted right.
    const Binary binary = binaryOf(fraction);
    const Wide scaled = static_cast<Wide>(binary.significand) * kPowersOfTen[static_cast<std::size_t>(count)];
    std::uint64_t digits = static_cast<std::uint64_t>(binary.shift >= 128 ? 0 : scaled >> binary.shift);
    // Right to left, leading zeros included.
    for (char* at = out + count; at != out; digits /= 10)
        *--at = static_cast<char>('0' + digits % 10);
    return out + count;
}

std::string fractionDigits(Extended fraction, int count)
{
    if (count >= 1 && count <= kMaxQuickDecimals) {
        char buffer[kMaxQuickDecimals];
        return std::string(buffer, writeFractionDigits(fraction, count, buffer));
    }
    return expandedFractionDigits(fraction, count);
}

std::string expandedFractionDigits(Extended fraction, int count)
{
    const ExactDecimal decimal = exactDecimal(fraction);
    // fraction == 0.[places digits], with the expansion's digits right-aligned in those places.
    const std::size_t places = static_cast<std::size_t>(-decimal.exponent);
    std::string all = decimal.digits == "0" ? std::string() : decimal.digits;
    if (all.size() < places)
        all.insert(0, places - all.size(), '0');
    all.resize(static_cast<std::size_t>(count), '0');
    return all;
}

} // namespace quenlor

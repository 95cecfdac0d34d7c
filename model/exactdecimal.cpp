// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/exactdecimal.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <vector>

namespace quenlor {
namespace {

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
    value = std::fabs(value);
    if (value == 0)
        return {"0", 0};
    // value == mantissa x 2^binaryExponent with a 64-bit whole mantissa.
    int binaryExponent = 0;
    const Extended fraction = std::frexp(value, &binaryExponent);
    auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 64));
    binaryExponent -= 64;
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

std::string integerDigitsByExpansion(Extended wholeNumber)
{
    const ExactDecimal decimal = exactDecimal(wholeNumber);
    if (decimal.digits == "0")
        return "0";
    return decimal.digits + std::string(static_cast<std::size_t>(decimal.exponent), '0');
}

std::string fractionDigitsByExpansion(Extended fraction, int count)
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

void appendIntegerDigits(std::string& text, Extended wholeNumber)
{
    constexpr Extended kTwoTo64 = 0x1p64L;
    if (wholeNumber >= kTwoTo64) {
        text += integerDigitsByExpansion(wholeNumber);
        return;
    }
    char buffer[20];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, static_cast<std::uint64_t>(wholeNumber)).ptr;
    text.append(buffer, end);
}

void appendFractionDigits(std::string& text, Extended fraction, int count)
{
    if (count > 19) {
        text += fractionDigitsByExpansion(fraction, count);
        return;
    }
    // fraction == significand x 2^-shift exactly, with a 64-bit whole significand; so the truncated
    // decimals are floor(significand x 10^count / 2^shift). 10^19 < 2^64, so the product fits 128 bits.
    std::uint64_t truncated = 0;
    if (fraction != 0) {
        int exponent = 0;
        const auto significand = static_cast<std::uint64_t>(std::ldexp(std::frexp(fraction, &exponent), 64));
        const int shift = 64 - exponent;              // at least 64, since fraction < 1
        __extension__ typedef unsigned __int128 Wide; // GCC and Clang both have it on x86-64
        Wide scaled = significand;
        for (int i = 0; i < count; ++i)
            scaled *= 10;
        truncated = shift >= 128 ? 0 : static_cast<std::uint64_t>(scaled >> shift);
    }
    char buffer[20];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, truncated).ptr;
    const auto length = static_cast<std::size_t>(end - buffer);
    text.append(static_cast<std::size_t>(count) - length, '0'); // leading zeros of the decimals
    text.append(buffer, end);
}

} // namespace quenlor

// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/numbers.h"

#include <array>
#include <charconv>
#include <cmath>

#include "model/errors.h"
#include "model/exactdecimal.h"

namespace quenlor {
namespace {

constexpr std::size_t kMaxTextLength = 256; // texts this long or longer are never numbers

// 10^0 to 10^27: 5^27 is below 2^64, so each is exact in the extended type's 64-bit significand.
constexpr auto kExactPowersOfTen = [] {
    std::array<Extended, 28> powers{1};
    for (std::size_t i = 1; i < powers.size(); ++i)
        powers[i] = powers[i - 1] * 10;
    return powers;
}();

bool isDigit(char c) { return c >= '0' && c <= '9'; }

[[noreturn]] void invalidFloat(std::string_view text)
{
    throw ConvertError("\"" + std::string(text) + "\" is an invalid float");
}

[[noreturn]] void invalidInteger(std::string_view text)
{
    throw ConvertError("\"" + std::string(text) + "\" is an invalid integer");
}

Extended checked(Extended result)
{
    if (std::isnan(result))
        throw InvalidOpError();
    if (std::isinf(result))
        throw OverflowError();
    return result;
}

// 0.5 x 10^-decimals as an extended constant, the amount that rounds a fraction half away from zero.
Extended halfUnit(int decimals)
{
    switch (decimals) {
    case 2: return 0.005L;
    case 3: return 0.0005L;
    default: return 5e-16L; // the 15 decimals of the general format
    }
}

// Unpadded fixed text with "." as separator: integer digits, point, exactly `decimals` digits.
std::string fixedDigits(Extended value, int decimals)
{
    const Extended magnitude = std::fabs(value);
    Extended wholePart = std::floor(magnitude);
    Extended fraction = magnitude - wholePart; // exact: both share the magnitude's exponent
    // A nudge of one part in 2^63 lets values a rounding error below a tie count as the tie.
    fraction = fraction + fraction * 0x1p-63L;
    const Extended half = halfUnit(decimals);
    if (fraction >= half) {
        fraction = fraction + half;
        if (fraction >= 1) {
            fraction = fraction - 1;
            // Exact: only a magnitude below 2^63 has a fraction, and whole numbers up to 2^64 are exact.
            wholePart = wholePart + 1;
        }
    }
    std::string text = std::signbit(value) ? "-" : "";
    text += integerDigits(wholePart);
    text += '.';
    text += fractionDigits(fraction, decimals);
    return text;
}

std::string withSeparator(std::string text, const Separators& separators)
{
    if (separators.decimal == ".")
        return text;
    if (const auto point = text.find('.'); point != std::string::npos)
        text.replace(point, 1, separators.decimal);
    return text;
}

// d.dddddddddddddd E exponent, rounded to 15 significant digits half away from zero.
std::string exponentForm(Extended value)
{
    constexpr std::size_t kSignificant = 15;
    ExactDecimal decimal = exactDecimal(value);
    int exponent = static_cast<int>(decimal.digits.size()) - 1 + decimal.exponent;
    std::string digits = decimal.digits;
    if (digits.size() > kSignificant) {
        const bool roundUp = digits[kSignificant] >= '5';
        digits.resize(kSignificant);
        if (roundUp) {
            std::size_t i = kSignificant;
            while (i > 0 && digits[i - 1] == '9')
                digits[--i] = '0';
            if (i == 0) {
                digits.insert(0, 1, '1');
                digits.pop_back();
                ++exponent;
            } else {
                ++digits[i - 1];
            }
        }
    }
    digits.resize(kSignificant, '0');
    std::string mantissa = digits.substr(0, 1) + "." + digits.substr(1);
    while (mantissa.back() == '0')
        mantissa.pop_back();
    if (mantissa.back() == '.')
        mantissa.pop_back();
    return (std::signbit(value) ? "-" : "") + mantissa + "E" + (exponent < 0 ? "-" : "") +
           std::to_string(std::abs(exponent));
}

} // namespace

Extended ParseFloat(std::string_view original, const Separators& separators)
{
    if (separators.thousand != separators.decimal && !separators.thousand.empty() &&
        original.find(separators.thousand) != std::string_view::npos)
        invalidFloat(original);
    // The first decimal separator reads as a point; with "." as separator the text reads as it is.
    std::string replaced;
    std::string_view text = original;
    if (separators.decimal != ".") {
        if (original.find('.') != std::string_view::npos)
            invalidFloat(original);
        if (const auto at = original.find(separators.decimal); at != std::string_view::npos) {
            replaced = std::string(original).replace(at, separators.decimal.size(), ".");
            text = replaced;
        }
    }

    std::size_t first = 0;
    std::size_t last = text.size();
    while (first < last && static_cast<unsigned char>(text[first]) <= 32)
        ++first;
    while (last > first && static_cast<unsigned char>(text[last - 1]) <= 32)
        --last;
    const std::string_view number = text.substr(first, last - first);
    if (number.size() >= kMaxTextLength)
        invalidFloat(original);

    std::size_t i = 0;
    bool negative = false;
    if (i < number.size() && (number[i] == '+' || number[i] == '-'))
        negative = number[i++] == '-';
    Extended digits = 0;
    int digitCount = 0;
    int decimals = 0;
    for (; i < number.size() && isDigit(number[i]); ++i, ++digitCount)
        digits = digits * 10 + (number[i] - '0');
    if (i < number.size() && number[i] == '.') {
        for (++i; i < number.size() && isDigit(number[i]); ++i, ++digitCount, ++decimals)
            digits = digits * 10 + (number[i] - '0');
    }
    if (digitCount == 0)
        invalidFloat(original);
    long exponent = 0;
    if (i < number.size() && (number[i] == 'e' || number[i] == 'E')) {
        ++i;
        bool negativeExponent = false;
        if (i < number.size() && (number[i] == '+' || number[i] == '-'))
            negativeExponent = number[i++] == '-';
        if (i == number.size() || !isDigit(number[i]))
            invalidFloat(original);
        // Beyond about 5000 the power overflows anyway, so the count may stop growing there.
        for (; i < number.size() && isDigit(number[i]); ++i)
            exponent = std::min(exponent * 10 + (number[i] - '0'), 1'000'000L);
        if (negativeExponent)
            exponent = -exponent;
    }
    if (i != number.size())
        invalidFloat(original);

    const long scale = exponent - decimals;
    // Powers up to 10^27 are exact in the extended type, so the table gives what multiplying gives.
    const long places = std::labs(scale);
    Extended power = places < static_cast<long>(kExactPowersOfTen.size()) ? kExactPowersOfTen[places] : 1;
    for (long n = places < static_cast<long>(kExactPowersOfTen.size()) ? 0 : places; n > 0; --n)
        power = mul(power, 10);
    const Extended magnitude = scale >= 0 ? mul(digits, power) : div(digits, power);
    return negative ? -magnitude : magnitude;
}

std::int32_t ParseInt(std::string_view text)
{
    if (text.size() >= kMaxTextLength)
        invalidInteger(text);
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        negative = text[i++] == '-';
    unsigned base = 10;
    if (i < text.size()) {
        const char c = text[i];
        if (c == '$' || c == 'x' || c == 'X') {
            base = 16;
            ++i;
        } else if (c == '0' && i + 1 < text.size() && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
            base = 16;
            i += 2;
        } else if (c == '%') {
            base = 2;
            ++i;
        } else if (c == '&') {
            base = 8;
            ++i;
        }
    }
    // A prefixed value may use all 32 bits; a decimal one must fit the signed range.
    const std::uint64_t limit = base != 10 ? 0xFFFFFFFFull : (negative ? 2147483648ull : 2147483647ull);
    std::uint64_t value = 0;
    bool anyDigit = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        unsigned digit = 0;
        if (isDigit(c))
            digit = static_cast<unsigned>(c - '0');
        else if (c >= 'a' && c <= 'f')
            digit = static_cast<unsigned>(c - 'a' + 10);
        else if (c >= 'A' && c <= 'F')
            digit = static_cast<unsigned>(c - 'A' + 10);
        else
            invalidInteger(text);
        if (digit >= base)
            invalidInteger(text);
        value = value * base + digit;
        if (value > limit)
            invalidInteger(text);
        anyDigit = true;
    }
    if (!anyDigit)
        invalidInteger(text);
    const auto bits = static_cast<std::uint32_t>(negative ? 0 - value : value);
    return static_cast<std::int32_t>(bits);
}

std::string FormatFixed(Extended value, int decimals, const Separators& separators)
{
    std::string text = fixedDigits(value, decimals);
    constexpr std::size_t kWidth = 8;
    if (text.size() < kWidth)
        text.insert(0, kWidth - text.size(), ' ');
    return withSeparator(std::move(text), separators);
}

std::string FormatGeneral(Extended value, const Separators& separators)
{
    if (value == 0)
        return std::signbit(value) ? "-0" : "0";
    if (std::fabs(value) < 0.00001L)
        return withSeparator(exponentForm(value), separators);
    std::string text = fixedDigits(value, 15);
    const std::size_t sign = std::signbit(value) ? 1 : 0;
    const std::size_t point = text.find('.');
    if (point + 1 >= 17) // the separator at the 17th character or later
        return withSeparator(exponentForm(value), separators);
    const std::size_t maxLength = 16 + sign;
    if (text.size() > maxLength && point < maxLength)
        text.resize(maxLength);
    while (text.back() == '0')
        text.pop_back();
    if (text.back() == '.')
        text.pop_back();
    return withSeparator(std::move(text), separators);
}

std::string FormatInt(std::int32_t value)
{
    char buffer[16];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

Extended add(Extended a, Extended b) { return checked(a + b); }
Extended sub(Extended a, Extended b) { return checked(a - b); }
Extended mul(Extended a, Extended b) { return checked(a * b); }

Extended div(Extended a, Extended b)
{
    if (b == 0) {
        if (a == 0)
            throw InvalidOpError();
        throw DivByZeroError();
    }
    return checked(a / b);
}

double stored(Extended value)
{
    const auto result = static_cast<double>(value);
    if (std::isinf(result))
        throw OverflowError();
    return result;
}

std::int32_t minusOne(std::int32_t count) { return static_cast<std::int32_t>(static_cast<std::uint32_t>(count) - 1u); }

} // namespace quenlor

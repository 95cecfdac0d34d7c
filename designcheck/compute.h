// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Formulas over values that may be missing. Empty fields are common on the page, so a missing input, a zero
// divisor or an overflow is an answer (no value), not an error.

#include <optional>

#include "model/errors.h"
#include "model/numbers.h"

namespace quenlor::designcheck {

using Value = std::optional<Extended>;

// A formula over values that all exist; none when one is missing or the formula raises an error.
template <class Formula, class... Values>
auto compute(Formula formula, const Values&... values) -> std::optional<decltype(formula(*values...))>
{
    if (!(values.has_value() && ...))
        return std::nullopt;
    try {
        return formula(*values...);
    } catch (const CalcError&) {
        return std::nullopt;
    }
}

// A result of the check: a number, or none when it cannot be computed; held back, too, when an input it needs
// lies outside what the formulas hold for, which the warnings name instead.
class Figure : public Value {
public:
    using Value::Value;
    Figure(const Value& value) : Value(value) {}
    static Figure heldBack()
    {
        Figure figure;
        figure.held_ = true;
        return figure;
    }
    bool held() const { return held_; }

private:
    bool held_ = false;
};

template <class Any>
bool isHeld(const Any&)
{
    return false;
}
inline bool isHeld(const Figure& figure) { return figure.held(); }

// A formula over figures: held back when one of them is, else as compute.
template <class Formula, class... Values>
Figure figure(Formula formula, const Values&... values)
{
    if ((isHeld(values) || ...))
        return Figure::heldBack();
    return compute(formula, values...);
}

} // namespace quenlor::designcheck

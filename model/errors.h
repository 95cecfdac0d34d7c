// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The error kinds a calculation can raise. Each carries the text the report of uncaught errors shows.

#include <stdexcept>
#include <string>

namespace quenlor {

// Base of every error the calculator raises on purpose.
class CalcError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A text that is not a number. Handlers catch this kind under their "0" rule.
class ConvertError : public CalcError {
public:
    using CalcError::CalcError;
};

// A non-zero value divided by zero.
class DivByZeroError : public CalcError {
public:
    DivByZeroError() : CalcError("Division by zero") {}
};

// Zero divided by zero.
class InvalidOpError : public CalcError {
public:
    InvalidOpError() : CalcError("Invalid floating point operation") {}
};

// A result beyond the range of the type it is computed or stored in.
class OverflowError : public CalcError {
public:
    OverflowError() : CalcError("Floating point overflow") {}
};

// An item index outside the radio group's items.
class IndexError : public CalcError {
public:
    explicit IndexError(int index) : CalcError("List index (" + std::to_string(index) + ") out of bounds") {}
};

// Thrown when the user answers the report of uncaught errors with Cancel: the program ends at once.
// Deliberately not a std::exception, so that no guard or "0" rule can stop it on its way out.
struct ProgramKilled {};

} // namespace quenlor

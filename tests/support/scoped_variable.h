// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An environment variable set, or removed, for as long as a test's object lives.

#include <cstdlib>
#include <optional>
#include <string>

namespace quenlor::testsupport {

class ScopedVariable {
public:
    // No value removes the variable.
    ScopedVariable(const char* name, const std::optional<std::string>& value) : name_(name)
    {
        if (const char* old = std::getenv(name))
            old_ = old;
        if (value)
            setenv(name, value->c_str(), 1);
        else
            unsetenv(name);
    }
    ~ScopedVariable()
    {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    const char* name_;
    std::optional<std::string> old_;
};

} // namespace quenlor::testsupport

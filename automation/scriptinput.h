// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the script of a run comes from.

#include <iosfwd>
#include <memory>
#include <string>

namespace quenlor::automation {

// The script a run reads: standard input for "-", else the named file (a pipe or a device will do, a
// folder will not). Null when it cannot be read, after saying why on `errors`: a usage error.
std::unique_ptr<std::istream> openScript(const std::string& path, std::ostream& errors);

} // namespace quenlor::automation

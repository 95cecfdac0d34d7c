// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whole files in and out. A file is written whole or not at all: a crash or a full disk while writing
// leaves the old file as it was.

#include <filesystem>
#include <string>
#include <string_view>

namespace quenlor::designfile {

// The whole content of a file; std::system_error when it cannot be read.
std::string readWholeFile(const std::filesystem::path& file);

// Writes the text to a temporary file in the same folder, flushes it to the disk and renames it over
// the file. The file keeps its permissions; a new one gets those the process's umask allows.
// std::system_error when any step fails; the temporary file is then removed and the old file untouched.
void writeFileAtomically(const std::filesystem::path& file, std::string_view text);

} // namespace quenlor::designfile

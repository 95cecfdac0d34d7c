// SPDX-License-Identifier: GPL-3.0-or-later
#include "automation/scriptinput.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>

namespace quenlor::automation {

std::unique_ptr<std::istream> openScript(const std::string& path, std::ostream& errors)
{
    if (path == "-")
        return std::make_unique<std::istream>(std::cin.rdbuf());
    auto file = std::make_unique<std::ifstream>(path, std::ios::binary);
    int error = file->is_open() ? 0 : errno;
    // A folder opens like a file and then reads as nothing at all: that would pass for an empty script.
    std::error_code ignored;
    if (error == 0 && std::filesystem::is_directory(path, ignored))
        error = EISDIR;
    if (error == 0)
        return file;
    errors << "quenlor: cannot read the script " << path << ": " << std::strerror(error) << '\n';
    return nullptr;
}

} // namespace quenlor::automation

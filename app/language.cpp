// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/language.h"

#include <cstdlib>

namespace quenlor {

Environment processEnvironment()
{
    return [](const char* name) -> std::optional<std::string> {
        if (const char* value = std::getenv(name))
            return std::string(value);
        return std::nullopt;
    };
}

LanguageIds systemLanguage(const Environment& environment)
{
    std::string locale;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (auto value = environment(name); value && !value->empty()) {
            locale = *value;
            break;
        }
    }
    // language[_COUNTRY][.charset][@modifier]
    locale = locale.substr(0, locale.find_first_of(".@"));
    if (locale.empty() || locale == "C" || locale == "POSIX" || !isSafeLanguageId(locale))
        return {};
    const std::size_t underscore = locale.find('_');
    if (underscore == std::string::npos)
        return {"", locale};
    return {locale, locale.substr(0, underscore)};
}

bool isSafeLanguageId(std::string_view id)
{
    if (id.find("..") != std::string_view::npos)
        return false;
    for (const char c : id) {
        const bool letterOrDigit = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (!letterOrDigit && c != '_' && c != '-' && c != '.' && c != '@')
            return false;
    }
    return true;
}

} // namespace quenlor

// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/translationsearch.h"

#include <sys/stat.h>

#include <string_view>

#include "app/buildconfig.h"

namespace quenlor {

std::string searchLanguage(const std::vector<std::string>& arguments, const Environment& environment,
                           const LanguageIds& system)
{
    std::optional<std::string> language;
    for (std::size_t i = 0; i + 1 < arguments.size(); ++i) {
        if (arguments[i] == "--LANG" || arguments[i] == "-l" || arguments[i] == "--lang")
            language = arguments[i + 1];
    }
    if (!language)
        language = environment("LANG");
    if (!language)
        language = system.full;
    // The identifier becomes part of a file name: one that could lead elsewhere counts as none.
    return isSafeLanguageId(*language) ? *language : std::string();
}

std::optional<std::filesystem::path> findExecutableCatalogue(const std::filesystem::path& executable,
                                                             const std::string& language)
{
    // Every start looks for up to 25 files, nearly always in vain: the candidates are plain strings
    // asked of stat(), since a path object splits itself into components for each of them.
    const std::string folder = executable.parent_path().string();
    const std::string name = executable.stem().string();
    const auto in = [](std::string_view parent, std::string_view child) {
        std::string joined(parent);
        if (!joined.empty() && joined.back() != '/')
            joined += '/';
        return joined.append(child);
    };
    const auto isFile = [](const std::string& file) {
        struct stat status {};
        return ::stat(file.c_str(), &status) == 0 && S_ISREG(status.st_mode);
    };

    std::vector<std::string> languages;
    if (!language.empty())
        languages.push_back(language);
    if (language.size() > 2)
        languages.push_back(language.substr(0, 2));
    const std::string plainName = name + ".po";
    for (const std::string& lang : languages) {
        const std::string named = name + "." + lang + ".po";
        const std::string languageFolder = in(folder, "languages");
        const std::string locale = in(folder, "locale");
        const std::string messages = in(in(locale, lang), "LC_MESSAGES");
        const std::string candidates[] = {
            in(folder, named),
            in(in(folder, lang), plainName),
            in(in(folder, lang), named),
            in(languageFolder, named),
            in(in(languageFolder, lang), plainName),
            in(in(languageFolder, lang), named),
            in(locale, named),
            in(in(locale, lang), plainName),
            in(in(locale, lang), named),
            in(messages, plainName),
            in(messages, named),
        };
        for (const std::string& candidate : candidates) {
            if (isFile(candidate))
                return candidate;
        }
    }
    if (const std::string plain = in(folder, plainName); isFile(plain))
        return plain;
    // The catalogues installed with the program, in its data folder beside the executable's folder.
    const std::string installed =
        (std::filesystem::path(folder) / kDataFolderFromExecutable / "translations").lexically_normal().string();
    for (const std::string& lang : languages) {
        if (const std::string shipped = in(installed, name + "." + lang + ".po"); isFile(shipped))
            return shipped;
    }
    return std::nullopt;
}

std::filesystem::path platformCatalogueBeside(const std::filesystem::path& catalogue)
{
    const std::string name = catalogue.filename().string();
    return catalogue.parent_path() / ("lclstrconsts" + name.substr(name.find('.')));
}

std::vector<std::filesystem::path> programCatalogues(const LanguageIds& system)
{
    std::vector<std::filesystem::path> catalogues;
    for (const std::string& id : {system.fallback, system.full}) {
        if (!id.empty())
            catalogues.push_back(std::filesystem::path("Jezik") / ("Quenlor." + id + ".po"));
    }
    return catalogues;
}

} // namespace quenlor

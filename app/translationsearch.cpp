// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/translationsearch.h"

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
    namespace fs = std::filesystem;
    const fs::path folder = executable.parent_path();
    const std::string name = executable.stem().string();
    const auto exists = [](const fs::path& file) {
        std::error_code error;
        return fs::is_regular_file(file, error);
    };

    std::vector<std::string> languages;
    if (!language.empty())
        languages.push_back(language);
    if (language.size() > 2)
        languages.push_back(language.substr(0, 2));
    for (const std::string& lang : languages) {
        const std::string named = name + "." + lang + ".po";
        const fs::path candidates[] = {
            folder / named,
            folder / lang / (name + ".po"),
            folder / lang / named,
            folder / "languages" / named,
            folder / "languages" / lang / (name + ".po"),
            folder / "languages" / lang / named,
            folder / "locale" / named,
            folder / "locale" / lang / (name + ".po"),
            folder / "locale" / lang / named,
            folder / "locale" / lang / "LC_MESSAGES" / (name + ".po"),
            folder / "locale" / lang / "LC_MESSAGES" / named,
        };
        for (const fs::path& candidate : candidates) {
            if (exists(candidate))
                return candidate;
        }
    }
    if (const fs::path plain = folder / (name + ".po"); exists(plain))
        return plain;
    // The catalogues installed with the program, in its data folder beside the executable's folder.
    const fs::path installed = (folder / kDataFolderFromExecutable / "translations").lexically_normal();
    for (const std::string& lang : languages) {
        if (const fs::path shipped = installed / (name + "." + lang + ".po"); exists(shipped))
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

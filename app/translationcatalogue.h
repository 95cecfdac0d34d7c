// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Translation catalogues in the gettext PO format, read whole or not at all.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quenlor {

class TranslationCatalogue {
public:
    struct Entry {
        std::string identifier;  // the reference line with ":" read as "."
        std::string source;      // msgid
        std::string translation; // msgstr, in UTF-8
    };

    explicit TranslationCatalogue(std::vector<Entry> entries) : entries_(std::move(entries)) {}

    // The translation of the entry whose identifier matches (ignoring case), else of the first entry
    // whose source text is exactly `source`; none when neither exists.
    std::optional<std::string> translate(std::string_view identifier, std::string_view source) const;

    const std::vector<Entry>& entries() const { return entries_; }

private:
    std::vector<Entry> entries_;
};

// The largest catalogue read, in bytes. The program's own texts make a few kilobytes, so a larger file
// translates nothing of them, and reading it would only cost start-up time and memory.
inline constexpr std::uintmax_t kMaxCatalogueBytes = 4 * 1024 * 1024;

// Reads a catalogue file: only entries with a reference line and a non-empty translation are kept. None
// when the file cannot be read, is larger than kMaxCatalogueBytes (said on standard error), reports a
// syntax error, or names a character set it cannot be converted from.
std::optional<TranslationCatalogue> readTranslationCatalogue(const std::filesystem::path& file);

// The same from the bytes of a catalogue file, in memory: nothing is written to any file system.
std::optional<TranslationCatalogue> parseTranslationCatalogue(std::string_view content);

} // namespace quenlor

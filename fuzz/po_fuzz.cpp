// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as a translation catalogue, read in memory as the program reads a file: no crash, no hang,
// no leak of ours, and whatever is read is usable: every entry's identifier and texts are UTF-8, and
// none is the header.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "app/translationcatalogue.h"
#include "model/utf8.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace quenlor;
    const auto catalogue = parseTranslationCatalogue(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!catalogue)
        return 0;
    for (const TranslationCatalogue::Entry& entry : catalogue->entries()) {
        if (entry.source.empty() || entry.translation.empty() || !utf8Valid(entry.source) ||
            !utf8Valid(entry.translation))
            __builtin_trap();
    }
    return 0;
}

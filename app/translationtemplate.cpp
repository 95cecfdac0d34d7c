// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/translationtemplate.h"

#include <algorithm>
#include <map>
#include <vector>

#include "app/buildconfig.h"
#include "model/form.h"
#include "model/host.h"
#include "model/windowdescription.h"
#include "texts/interfacetexts.h"

namespace quenlor {
namespace {

struct Entry {
    std::string source;
    std::vector<std::string> references;
};

// Entries in order of their first reference; a text met again adds its reference to its entry.
class Entries {
public:
    void add(std::string_view reference, std::string_view source)
    {
        const bool hasLetter =
            std::any_of(source.begin(), source.end(), [](char c) { return (c | 0x20) >= 'a' && (c | 0x20) <= 'z'; });
        if (!hasLetter)
            return;
        const auto [it, added] = bySource_.emplace(source, entries_.size());
        if (added)
            entries_.push_back({std::string(source), {}});
        entries_[it->second].references.emplace_back(reference);
    }
    const std::vector<Entry>& entries() const { return entries_; }

private:
    std::vector<Entry> entries_;
    std::map<std::string, std::size_t> bySource_;
};

// A PO string: quoted, with the escapes msgfmt reads.
std::string quoted(const std::string& text)
{
    std::string result = "\"";
    for (const char c : text) {
        switch (c) {
        case '"': result += "\\\""; break;
        case '\\': result += "\\\\"; break;
        case '\n': result += "\\n"; break;
        case '\r': result += "\\r"; break;
        case '\t': result += "\\t"; break;
        default: result += c;
        }
    }
    return result + "\"";
}

} // namespace

std::string translationTemplate()
{
    Entries entries;
    const texts::TextTable table;
    for (const texts::InterfaceText& text : table.texts())
        entries.add(text.key, text.defaultText);
    SilentHost host;
    Form form(host, Separators{});
    loadDescription(form, [&entries](const std::string& identifier, const std::string& text) {
        entries.add(identifier, text);
        return text;
    });

    std::string pot = "# Translation template of Quenlor, the calculator for HHO cell builders.\n"
                      "# Copyright (C) 2026 The Quenlor authors\n"
                      "# This file is distributed under the same licence as Quenlor: GPL-3.0-or-later.\n"
                      "# Written by `make pot`; start a catalogue with msginit (see the README).\n"
                      "#\n"
                      "#, fuzzy\n"
                      "msgid \"\"\n"
                      "msgstr \"\"\n"
                      "\"Project-Id-Version: Quenlor ";
    pot.append(kVersion).append("\\n\"\n"
                                "\"Report-Msgid-Bugs-To: https://quenlor.org\\n\"\n"
                                "\"PO-Revision-Date: YEAR-MO-DA HO:MI+ZONE\\n\"\n"
                                "\"Last-Translator: FULL NAME <EMAIL@ADDRESS>\\n\"\n"
                                "\"Language-Team: LANGUAGE <LL@li.org>\\n\"\n"
                                "\"Language: \\n\"\n"
                                "\"MIME-Version: 1.0\\n\"\n"
                                "\"Content-Type: text/plain; charset=UTF-8\\n\"\n"
                                "\"Content-Transfer-Encoding: 8bit\\n\"\n");
    for (const Entry& entry : entries.entries()) {
        pot += '\n';
        for (const std::string& reference : entry.references)
            pot.append("#: ").append(reference).append("\n");
        pot.append("msgid ").append(quoted(entry.source)).append("\nmsgstr \"\"\n");
    }
    return pot;
}

} // namespace quenlor

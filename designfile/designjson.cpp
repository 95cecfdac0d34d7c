// SPDX-License-Identifier: GPL-3.0-or-later
#include "designfile/designjson.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include <nlohmann/json.hpp>

namespace quenlor::designfile {
namespace {

// Members keep the order they were written in, so a saved file lists its inputs as the pages do.
using Json = nlohmann::ordered_json;

Json textsObject(const Texts& texts)
{
    Json object = Json::object();
    for (const auto& [name, text] : texts)
        object[name] = text;
    return object;
}

// Line and column, counted from 1, of the character after `offset` bytes; columns count bytes.
std::vector<std::string> position(std::string_view text, std::size_t offset)
{
    const std::string_view before = text.substr(0, std::min(offset, text.size()));
    const auto line = std::count(before.begin(), before.end(), '\n') + 1;
    const std::size_t lineStart = before.rfind('\n') == std::string_view::npos ? 0 : before.rfind('\n') + 1;
    return {std::to_string(line), std::to_string(before.size() - lineStart + 1)};
}

// A member's text; none when it is missing or no string.
std::optional<std::string> stringMember(const Json& file, const char* member)
{
    const auto found = file.find(member);
    if (found == file.end() || !found->is_string())
        return std::nullopt;
    return found->get<std::string>();
}

// Reads one object of input texts; a member that is present must be an object of strings.
std::variant<Texts, Refusal> readTexts(const Json& file, const char* member)
{
    Texts texts;
    const auto found = file.find(member);
    if (found == file.end())
        return texts;
    if (!found->is_object())
        return Refusal{Fault::NotObject, {member}};
    for (const auto& [name, text] : found->items()) {
        if (!text.is_string())
            return Refusal{Fault::NotString, {std::string(member) + "." + name}};
        texts.emplace_back(name, text.get<std::string>());
    }
    return texts;
}

} // namespace

std::string designJson(const Design& design)
{
    Json file;
    file["format"] = kDesignFormat;
    file["version"] = kDesignVersion;
    file["units"] = unitsName(design.units);
    file["inputs"] = textsObject(design.inputs);
    file["check"] = textsObject(design.check);
    // A text that is no valid UTF-8 is written with replacement characters rather than not at all.
    return file.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

std::variant<Design, Refusal> parseDesign(std::string_view text)
{
    Json file;
    try {
        file = Json::parse(text);
    } catch (const Json::parse_error& error) {
        // The parser counts the offending character as read: the place is one before.
        return Refusal{Fault::NotJson, position(text, error.byte == 0 ? 0 : error.byte - 1)};
    }
    if (!file.is_object() || stringMember(file, "format") != kDesignFormat)
        return Refusal{Fault::NotQuenlor, {}};

    // Whole numbers from 1 are read as unsigned; a negative or fractional version is none.
    const Json version = file.contains("version") ? file["version"] : Json();
    if (!version.is_number_unsigned() || version.get<std::uint64_t>() < 1)
        return Refusal{Fault::BadVersion, {}};
    if (version.get<std::uint64_t>() > kDesignVersion)
        return Refusal{Fault::Newer, {version.dump(), std::to_string(kDesignVersion)}};

    Design design;
    const std::optional<std::string> unitsText = stringMember(file, "units");
    const std::optional<Units> named = unitsText ? unitsNamed(*unitsText) : std::nullopt;
    if (!named)
        return Refusal{Fault::BadUnits, {}};
    design.units = *named;

    for (const auto& [member, texts] : {std::pair{"inputs", &design.inputs}, std::pair{"check", &design.check}}) {
        auto read = readTexts(file, member);
        if (auto* refusal = std::get_if<Refusal>(&read))
            return *refusal;
        *texts = std::get<Texts>(std::move(read));
    }
    return design;
}

} // namespace quenlor::designfile

// SPDX-License-Identifier: GPL-3.0-or-later
#include "automation/results.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "automation/csv.h"
#include "automation/quoting.h"
#include "designfile/design.h"
#include "designfile/designnames.h"
#include "model/windowdescription.h"

namespace quenlor::automation {
namespace {

constexpr std::string_view kName = "name";
constexpr std::string_view kError = "error";

// A JSON string with its quotes. ASCII texts, nearly all of them, take the script mode's quoting, which
// escapes as JSON does; the JSON library takes the others, and replaces bytes that are no UTF-8.
std::string jsonString(std::string_view text)
{
    if (std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        return quote(text);
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// The Design Check page's controls the form has, inputs first.
std::vector<Control*> checkControls(const Form& form)
{
    std::vector<Control*> controls = designfile::present(form, designfile::checkInputs());
    const std::vector<Control*> outputs = designfile::present(form, designfile::checkOutputs());
    controls.insert(controls.end(), outputs.begin(), outputs.end());
    return controls;
}

} // namespace

std::optional<ResultFormat> resultFormatNamed(std::string_view name)
{
    if (name == "csv")
        return ResultFormat::Csv;
    if (name == "json")
        return ResultFormat::Json;
    return std::nullopt;
}

ResultColumns::ResultColumns(const Form& form) : form_(form), names_{"units"}
{
    for (const FieldSpec& field : fieldCatalogue())
        controls_.push_back(&form.control(field.name));
    for (const Control* control : checkControls(form))
        controls_.push_back(control);
    for (const Control* control : controls_)
        names_.push_back(control->name());
}

std::vector<std::string> ResultColumns::values() const
{
    std::vector<std::string> values;
    values.reserve(names_.size());
    values.emplace_back(unitsName(designfile::currentUnits(form_)));
    for (const Control* control : controls_)
        values.push_back(designfile::trimmed(designfile::inputText(*control)));
    return values;
}

ResultWriter::ResultWriter(ResultFormat format, std::vector<std::string_view> columns)
    : format_(format), columns_(std::move(columns))
{
    if (format_ == ResultFormat::Csv) {
        appendCsvField(text_, kName);
        for (const std::string_view column : columns_) {
            text_ += ',';
            appendCsvField(text_, column);
        }
        text_ += ',';
        appendCsvField(text_, kError);
        text_ += "\r\n";
    } else {
        for (const std::string_view column : columns_)
            jsonNames_.push_back(jsonString(column));
        text_ = "[\n";
    }
}

void ResultWriter::add(const ResultRow& row)
{
    // A row that was not computed has no values: its columns are empty.
    const auto value = [&](std::size_t i) {
        return i < row.values.size() ? std::string_view(row.values[i]) : std::string_view();
    };
    if (format_ == ResultFormat::Csv) {
        appendCsvField(text_, row.name);
        for (std::size_t i = 0; i < columns_.size(); ++i) {
            text_ += ',';
            appendCsvField(text_, value(i));
        }
        text_ += ',';
        appendCsvField(text_, row.error);
        text_ += "\r\n";
        return;
    }
    text_ += first_ ? "{" : ",\n{";
    first_ = false;
    text_ += jsonString(kName) + ": " + jsonString(row.name);
    for (std::size_t i = 0; i < columns_.size(); ++i) {
        text_ += ", ";
        text_ += jsonNames_[i];
        text_ += ": ";
        text_ += jsonString(value(i));
    }
    text_ += ", " + jsonString(kError) + ": " + (row.error.empty() ? std::string("null") : jsonString(row.error)) + "}";
}

std::string ResultWriter::finish()
{
    if (format_ == ResultFormat::Json)
        text_ += first_ ? "]\n" : "\n]\n";
    return std::move(text_);
}

} // namespace quenlor::automation

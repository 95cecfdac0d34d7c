// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Results of designs as rows of a table: a name, the unit system, every field of the field catalogue,
// the Design Check inputs and outputs where the form has them, and an error. Written as CSV (one record
// a row, under a header of column names) or as a JSON array (one object a row).

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/form.h"

namespace quenlor::automation {

enum class ResultFormat { Csv, Json };

// "csv" or "json"; none for any other name.
std::optional<ResultFormat> resultFormatNamed(std::string_view name);

// The columns between the name and the error: units, the catalogue's fields, the Design Check's; with
// the controls they show, found once.
class ResultColumns {
public:
    explicit ResultColumns(const Form& form);
    // The columns' names: views of constants and of the form's control names.
    const std::vector<std::string_view>& names() const { return names_; }
    // The values of the design on screen, each text without the padding of the fixed formats.
    std::vector<std::string> values() const;

private:
    const Form& form_;
    std::vector<std::string_view> names_;
    std::vector<const Control*> controls_; // for every column but the units
};

struct ResultRow {
    std::string name;
    std::vector<std::string> values; // empty for a row that could not be computed
    std::string error;               // empty for a row that succeeded
};

// Collects rows as the text of a CSV or JSON file.
class ResultWriter {
public:
    // The columns' names are views of names that outlive the writer (ResultColumns::names).
    ResultWriter(ResultFormat format, std::vector<std::string_view> columns);
    void add(const ResultRow& row);
    // The whole text; the writer is done.
    std::string finish();

private:
    ResultFormat format_;
    std::vector<std::string_view> columns_;
    std::vector<std::string> jsonNames_; // the columns as quoted JSON names
    std::string text_;
    bool first_ = true;
};

} // namespace quenlor::automation

// SPDX-License-Identifier: GPL-3.0-or-later
#include "automation/csv.h"

#include <algorithm>

namespace quenlor::automation {

CsvReader::CsvReader(std::string_view text) : text_(text)
{
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (text_.substr(0, kByteOrderMark.size()) == kByteOrderMark)
        at_ = kByteOrderMark.size();
}

bool CsvReader::atLineBreak() const
{
    return text_[at_] == '\n' || (text_[at_] == '\r' && at_ + 1 < text_.size() && text_[at_ + 1] == '\n');
}

void CsvReader::skipLineBreak()
{
    at_ += text_[at_] == '\r' ? 2 : 1;
    ++line_;
}

void CsvReader::skipRestOfLine()
{
    while (at_ < text_.size() && text_[at_] != '\n')
        ++at_;
    if (at_ < text_.size())
        skipLineBreak();
}

std::optional<CsvRecord> CsvReader::next()
{
    while (at_ < text_.size() && atLineBreak())
        skipLineBreak(); // blank lines hold no record
    if (at_ >= text_.size())
        return std::nullopt;

    CsvRecord record{{std::string()}, line_, {}};
    const auto fault = [&](std::string what) {
        record.fault = std::move(what);
        skipRestOfLine();
        return record;
    };
    bool quoted = false;       // inside a quoted field
    bool afterQuote = false;   // after the closing quote of a field
    bool fieldStarted = false; // the current field has a character, or its opening quote
    while (at_ < text_.size()) {
        const char c = text_[at_];
        if (quoted) {
            if (c == '"' && at_ + 1 < text_.size() && text_[at_ + 1] == '"') {
                record.fields.back() += '"';
                at_ += 2;
                continue;
            }
            if (c == '"') {
                quoted = false;
                afterQuote = true;
            } else {
                record.fields.back() += c;
                line_ += c == '\n' ? 1 : 0;
            }
            ++at_;
            continue;
        }
        if (atLineBreak()) {
            skipLineBreak();
            return record;
        }
        if (c == ',') {
            record.fields.emplace_back();
            afterQuote = fieldStarted = false;
        } else if (afterQuote) {
            return fault("a character after the closing quote of a field");
        } else if (c == '"' && fieldStarted) {
            return fault("a quote inside a field that does not start with one");
        } else if (c == '"') {
            quoted = fieldStarted = true;
        } else {
            record.fields.back() += c;
            fieldStarted = true;
        }
        ++at_;
    }
    if (quoted)
        record.fault = "a quoted field is not closed";
    return record;
}

void appendCsvField(std::string& out, std::string_view field)
{
    // Nearly every field is a number: one pass over its characters, where find_first_of would search
    // the four special ones for each of them.
    const bool plain =
        std::none_of(field.begin(), field.end(), [](char c) { return c == ',' || c == '"' || c == '\r' || c == '\n'; });
    if (plain) {
        out.append(field);
        return;
    }
    out += '"';
    for (const char c : field) {
        out += c;
        if (c == '"')
            out += '"';
    }
    out += '"';
}

} // namespace quenlor::automation

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// CSV as RFC 4180 has it: fields separated by commas, records by line breaks; a field in double quotes
// may hold commas, line breaks and quotes, each quote doubled. Debian packages no C++ CSV library that
// reads this faithfully and says where a line breaks the rules, so these few lines do.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quenlor::automation {

struct CsvRecord {
    std::vector<std::string> fields;
    int line = 0;      // the line the record starts on, from 1
    std::string fault; // what breaks the rules, empty for a well-formed record
};

// Reads the records of a CSV text one by one. Line breaks may be CR LF or LF; a UTF-8 byte order mark
// at the start is skipped, and so are blank lines. A malformed record comes with its fault and the
// fields read up to it, and reading goes on with the next line.
class CsvReader {
public:
    explicit CsvReader(std::string_view text);
    std::optional<CsvRecord> next();

private:
    bool atLineBreak() const;
    void skipLineBreak();
    void skipRestOfLine();

    std::string_view text_;
    std::size_t at_ = 0;
    int line_ = 1;
};

// Appends a field as a CSV file writes it: in double quotes, quotes doubled, when it holds a comma, a
// quote or a line break; as it is otherwise.
void appendCsvField(std::string& out, std::string_view field);

} // namespace quenlor::automation

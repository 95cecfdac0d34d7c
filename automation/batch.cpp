// SPDX-License-Identifier: GPL-3.0-or-later
#include "automation/batch.h"

#include <algorithm>
#include <future>
#include <ostream>
#include <system_error>
#include <thread>
#include <variant>
#include <vector>

#include "automation/csv.h"
#include "designfile/atomicfile.h"
#include "designfile/design.h"
#include "designfile/designnames.h"
#include "designfile/openandsave.h"

namespace quenlor::automation {
namespace {

constexpr std::string_view kNameColumn = "name";
constexpr std::string_view kUnitsColumn = "units";

bool isOneOf(const std::vector<std::string_view>& names, std::string_view name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

// Where a design keeps the input a column names: the cell pages' inputs, else the Design Check page's.
designfile::Texts& inputsOf(designfile::Design& design, std::string_view column)
{
    return isOneOf(designfile::designInputs(), column) ? design.inputs : design.check;
}

// What each column of the header is.
struct Columns {
    std::vector<std::string> names;
    std::optional<std::size_t> name;
    std::optional<std::size_t> units;
    std::string unknown; // the unknown columns, quoted and separated by commas; empty when none
};

Columns readHeader(const Form& form, CsvReader& reader)
{
    const std::optional<CsvRecord> header = reader.next();
    if (!header)
        throw BatchUsageError("the file has no header line naming its columns");
    if (!header->fault.empty())
        throw BatchUsageError("line " + std::to_string(header->line) + ": the header is malformed: " + header->fault);
    Columns columns{header->fields, {}, {}, {}};
    designfile::Design named; // an input for each column but the name and the units, to check as a design is
    for (std::size_t i = 0; i < columns.names.size(); ++i) {
        const std::string& name = columns.names[i];
        if (std::count(columns.names.begin(), columns.names.end(), name) > 1)
            throw BatchUsageError("the header names the column \"" + name + "\" more than once");
        if (name == kNameColumn)
            columns.name = i;
        else if (name == kUnitsColumn)
            columns.units = i;
        else
            inputsOf(named, name).emplace_back(name, "");
    }
    for (const std::string& name : designfile::dropUnknownInputs(form, named))
        columns.unknown += (columns.unknown.empty() ? "\"" : ", \"") + name + "\"";
    return columns;
}

// Records what the calculator shows while a row is entered: a message box or a report of uncaught
// errors, each answered as OK, so the row goes on as a person's session would.
class BatchHost : public quenlor::Host {
public:
    void showMessage(const std::string& text) override { note(text); }
    bool reportError(const std::string& text) override
    {
        note(text.substr(0, text.find('\r'))); // the error's message, without the lines about OK and Cancel
        return true;
    }
    void closeWindow() override {}

    std::string shown;

private:
    void note(const std::string& text) { shown += (shown.empty() ? "" : "; ") + text; }
};

} // namespace

// One started calculator, with its host, computing rows on a thread of its own.
class Batch::Worker {
public:
    Worker(const Separators& separators, const StartupContext& context)
        : application_(host_, separators, context), results_((application_.start(), application_.form()))
    {
    }

    Form& form() { return application_.form(); }
    const ResultColumns& results() const { return results_; }

    ResultRow compute(const Columns& columns, const CsvRecord& record)
    {
        ResultRow row;
        if (columns.name && *columns.name < record.fields.size())
            row.name = record.fields[*columns.name];
        std::variant<designfile::Design, std::string> design = designOf(columns, record);
        if (std::string* refused = std::get_if<std::string>(&design)) {
            row.error = std::move(*refused);
            return row;
        }
        application_.restoreFirstRun();
        host_.shown.clear();
        designfile::applyDesign(form(), std::get<designfile::Design>(design));
        row.values = results_.values();
        if (!host_.shown.empty())
            row.error = lineOf(record) + ": " + host_.shown;
        return row;
    }

private:
    static std::string lineOf(const CsvRecord& record) { return "line " + std::to_string(record.line); }

    // The design a record describes, or why it describes none. A design the record's cells make up is
    // checked as opening checks a design file, the record's line standing for the file.
    std::variant<designfile::Design, std::string> designOf(const Columns& columns, const CsvRecord& record)
    {
        if (!record.fault.empty())
            return lineOf(record) + ": " + record.fault;
        if (record.fields.size() != columns.names.size())
            return lineOf(record) + ": " + std::to_string(record.fields.size()) + " fields where the header has " +
                   std::to_string(columns.names.size());
        // Opening a design file skips the inputs it does not know and says they were skipped; a batch row
        // that names one is refused instead, so it says so in words of its own.
        if (!columns.unknown.empty())
            return lineOf(record) + ": unknown column " + columns.unknown;
        const auto refused = [&](const designfile::Refusal& refusal) {
            return designfile::refusalMessage(refusal, lineOf(record), application_.texts());
        };
        designfile::Design design;
        for (std::size_t i = 0; i < columns.names.size(); ++i) {
            const std::string& cell = record.fields[i];
            if (cell.empty() || i == columns.name)
                continue;
            if (i != columns.units) {
                inputsOf(design, columns.names[i]).emplace_back(columns.names[i], cell);
            } else if (const auto units = unitsNamed(cell)) {
                design.units = *units;
            } else {
                return refused({designfile::Fault::BadUnits, {}});
            }
        }
        if (const auto bad = designfile::findBadItem(form(), design))
            return refused({designfile::Fault::BadItem, {bad->name, std::to_string(bad->lastItem)}});
        return design;
    }

    BatchHost host_;
    Application application_;
    ResultColumns results_;
};

Batch::Batch(Separators separators, const StartupContext& context, unsigned workers)
    : separators_(std::move(separators)), context_(context),
      wanted_(workers != 0 ? workers : std::max(1u, std::thread::hardware_concurrency()))
{
    // The first calculator reads the header; the others start once the rows are counted.
    workers_.push_back(std::make_unique<Worker>(separators_, context_));
}

Batch::~Batch() = default;

Batch::Outcome Batch::run(std::string_view csv, ResultFormat format)
{
    CsvReader reader(csv);
    const Columns columns = readHeader(workers_.front()->form(), reader);
    std::vector<CsvRecord> records;
    while (std::optional<CsvRecord> record = reader.next())
        records.push_back(std::move(*record));
    // A calculator beyond one for each row would start for nothing. Those still missing start on the
    // threads that use them, all at once.
    workers_.resize(std::max(workers_.size(), std::min<std::size_t>(wanted_, records.size())));

    // Each worker computes one stretch of the rows on a thread of its own; the first worker's stretch
    // runs on this thread. The rows do not depend on each other, so the output is the same for any
    // number of workers.
    std::vector<ResultRow> rows(records.size());
    const auto computeStretch = [&](std::size_t w) {
        if (!workers_[w])
            workers_[w] = std::make_unique<Worker>(separators_, context_);
        const std::size_t begin = records.size() * w / workers_.size();
        const std::size_t end = records.size() * (w + 1) / workers_.size();
        for (std::size_t i = begin; i < end; ++i)
            rows[i] = workers_[w]->compute(columns, records[i]);
    };
    std::vector<std::future<void>> others;
    for (std::size_t w = 1; w < workers_.size(); ++w)
        others.push_back(std::async(std::launch::async, computeStretch, w));
    computeStretch(0);
    for (std::future<void>& other : others)
        other.get();

    ResultWriter writer(format, workers_.front()->results().names());
    Outcome outcome;
    for (const ResultRow& row : rows) {
        outcome.failedRows += row.error.empty() ? 0 : 1;
        writer.add(row);
    }
    outcome.output = writer.finish();
    return outcome;
}

namespace {

// The batch a process's last work leaves to the end of the process. Held here, it stays reachable for
// leak checkers; volatile, so that the compiler keeps the pointer no code reads.
const Batch* volatile leftToProcessEnd = nullptr;

} // namespace

int runBatch(const BatchOptions& options, Separators separators, const StartupContext& context, std::ostream& out,
             std::ostream& errors)
{
    try {
        const std::optional<ResultFormat> format = resultFormatNamed(options.format);
        if (!format)
            throw BatchUsageError("--format takes csv or json, not " + options.format);
        std::string csv;
        try {
            csv = designfile::readWholeFile(options.input);
        } catch (const std::system_error& error) {
            throw BatchUsageError("cannot read " + options.input + ": " + error.code().message());
        }
        auto batch = std::make_unique<Batch>(std::move(separators), context);
        const Batch::Outcome outcome = batch->run(csv, *format);
        if (options.lastWorkOfProcess)
            leftToProcessEnd = batch.release();
        if (options.output) {
            try {
                designfile::writeFileAtomically(*options.output, outcome.output);
            } catch (const std::system_error& error) {
                throw BatchUsageError("cannot write " + *options.output + ": " + error.code().message());
            }
        } else {
            out << outcome.output << std::flush;
        }
        return outcome.failedRows == 0 ? 0 : 1;
    } catch (const BatchUsageError& error) {
        errors << "quenlor: --batch: " << error.what() << '\n';
        return 2;
    }
}

} // namespace quenlor::automation

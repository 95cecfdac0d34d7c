// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The batch mode: every row of a CSV file is a design, computed from the first-run state without a
// window, and written as one row of results (CSV or JSON).

#include <iosfwd>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "app/startup.h"
#include "automation/results.h"

namespace quenlor::automation {

// What the command line asked: --batch FILE [--output FILE] [--format csv|json].
struct BatchOptions {
    std::string input;
    std::optional<std::string> output; // standard output when none
    std::string format = "csv";
    // The batch is the process's last work: its calculators are left to the end of the process, which
    // takes their memory back at once, instead of being taken apart object by object.
    bool lastWorkOfProcess = false;
};

// A fault that stops the whole batch before any row: the file cannot be read, its header is missing or
// malformed, or the options are wrong. The program ends with exit code 2.
class BatchUsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Started calculators that compute rows. Each row starts from the first-run state, put back from what
// the first showing left (Application::restoreFirstRun), which is a fresh start without its cost.
class Batch {
public:
    // `workers` calculators compute the rows side by side, one for each processor by default (0); the
    // output is the same for any number of them.
    explicit Batch(Separators separators, const StartupContext& context = {}, unsigned workers = 0);
    ~Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

    struct Outcome {
        std::string output;
        int failedRows = 0;
    };
    // Computes every row of a CSV text. A row names inputs in its header's columns (and optionally
    // `units` and `name`); an empty cell, like a missing column, keeps the first-run text. A malformed
    // record, an unknown column, a unit system or item number that is none, and any message or report
    // of uncaught errors the calculator shows while the row is entered, fail the row: its error column
    // says why, and the other rows go on. BatchUsageError for a missing, malformed or repeated header.
    Outcome run(std::string_view csv, ResultFormat format);

private:
    class Worker;
    Separators separators_;
    StartupContext context_;
    unsigned wanted_; // calculators for a batch of as many rows or more
    std::vector<std::unique_ptr<Worker>> workers_;
};

// Runs a batch as the command line asked and writes its output (to a file whole or not at all).
// Returns the exit code: 0 when every row succeeded, 1 when some failed, 2 after a usage error, which is
// described on `errors`.
int runBatch(const BatchOptions& options, Separators separators, const StartupContext& context, std::ostream& out,
             std::ostream& errors);

} // namespace quenlor::automation

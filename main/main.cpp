// SPDX-License-Identifier: GPL-3.0-or-later
// quenlor: the HHO cell calculator. With --script it runs a session from a script without a window.

#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include <unistd.h>

#include "app/commandline.h"
#include "app/localeseparators.h"
#include "app/startup.h"
#include "automation/batch.h"
#include "automation/checkedoutput.h"
#include "automation/script.h"
#include "automation/scriptinput.h"
#include "model/errors.h"
#ifdef QUENLOR_WITH_GUI
#include "main/windowloader.h"
#endif

namespace {

quenlor::StartupContext startupContext(int argc, char** argv, const quenlor::Options& options)
{
    quenlor::StartupContext context;
    context.arguments.assign(argv + 1, argv + argc);
    // The catalogue search reads "--lang LANGUAGE" from the arguments and takes the last; the parser
    // also accepts --lang=LANGUAGE and -lLANGUAGE, so the language it read goes last in that form.
    if (options.language)
        context.arguments.insert(context.arguments.end(), {"--lang", *options.language});
    std::error_code error;
    context.executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error && argc > 0)
        context.executable = std::filesystem::absolute(argv[0], error);
    return context;
}

int runScript(const quenlor::Options& options, quenlor::Separators separators, const quenlor::StartupContext& context)
{
    const std::unique_ptr<std::istream> script = quenlor::automation::openScript(*options.script, std::cerr);
    if (!script)
        return 2;

    quenlor::automation::CheckedOutput out(STDOUT_FILENO);
    quenlor::automation::ScriptHost host(out.stream());
    try {
        quenlor::Application application(host, std::move(separators), context);
        application.start();
        quenlor::automation::ScriptRunner runner(application, host, out.stream());
        return out.finish(runner.run(*script, std::cerr), std::cerr);
    } catch (const quenlor::ProgramKilled&) {
        return out.finish(1, std::cerr); // Cancel in the report of uncaught errors ends the program at once
    }
}

} // namespace

int main(int argc, char** argv)
{
    const auto parsed = quenlor::parseCommandLine(argc, argv, std::cout, std::cerr);
    if (const int* exitCode = std::get_if<int>(&parsed))
        return *exitCode;
    const quenlor::Options* options = std::get_if<quenlor::Options>(&parsed);
    quenlor::Separators separators = quenlor::separatorsFromLocale();
    if (options->decimalSeparator)
        separators.decimal = *options->decimalSeparator;
    if (options->thousandSeparator)
        separators.thousand = *options->thousandSeparator;

    if (options->batch) {
        quenlor::automation::CheckedOutput out(STDOUT_FILENO);
        const int code = quenlor::automation::runBatch({*options->batch, options->output, options->format.value_or("csv")},
                                                       std::move(separators), startupContext(argc, argv, *options),
                                                       out.stream(), std::cerr);
        return out.finish(code, std::cerr);
    }
    if (options->script)
        return runScript(*options, std::move(separators), startupContext(argc, argv, *options));

#ifdef QUENLOR_WITH_GUI
    return quenlor::runWindowModule(argc, argv, std::move(separators), startupContext(argc, argv, *options));
#else
    std::cerr << "quenlor: this build has no window (built with QUENLOR_GUI=OFF). Run a session from a script:\n"
              << "  quenlor --script FILE    (or --script - to read the script from standard input)\n";
    return 1;
#endif
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/startup.h"
#include "automation/script.h"

namespace quenlor::automation {
namespace {

struct ScriptRun {
    int exitCode;
    std::string out;
    std::string errors;
};

ScriptRun runScript(const std::string& script)
{
    std::ostringstream out;
    std::ostringstream errors;
    ScriptHost host(out);
    Application application(host, Separators{});
    application.start();
    std::istringstream in(script);
    const int code = ScriptRunner(application.form(), host, out).run(in, errors);
    return {code, out.str(), errors.str()};
}

TEST(ScriptFaults, StopTheScriptWithTheLineAndExitCodeTwo)
{
    struct Case {
        const char* line;
        const char* fault;
    } cases[] = {
        {"press txtCelija", "unknown command press"},
        {"get txtNowhere", "unknown control txtNowhere"},
        {"get", "missing CONTROL"},
        {"value rxNapon", "rxNapon is not a spin box"},
        {"index txtCelija", "txtCelija is not a radio group"},
        {"edit Label1 \"x\"", "Label1 is not a text box or spin box"},
        {"run Label1", "Label1 has no change handler to run"},
        {"edit rxNapon 12", "TEXT is not properly quoted"},
        {"edit rxNapon \"12", "TEXT is not properly quoted"},
        {"edit rxNapon \"1\\q\"", "TEXT is not properly quoted"},
        {"edit rxNapon \"1\"2", "TEXT is not properly quoted"},
        {"edit rxNapon", "missing TEXT"},
        {"click radSistem 2", "no item 2 in radSistem"},
        {"click radSistem", "missing INDEX"},
        {"spin txtStak sideways", "spin takes up or down, not sideways"},
        {"caret rxNapon -1", "bad POS: -1"},
        {"caret rxNapon 1 x", "bad LEN: x"},
        {"get txtCelija extra", "unexpected words at the end of the line"},
        {"answer maybe", "answer takes ok or cancel, not maybe"},
        {"open", "missing FILE"},
        {"save \"cell.quenlor\" now", "unexpected words at the end of the line"},
        {"open \"cell.quenlor\"", "this session may touch no file"}, // a runner given only the window
    };
    for (const Case& c : cases) {
        const ScriptRun run = runScript(std::string("get txtCelija\n\n  # a comment\n") + c.line + "\nget txtNapon\n");
        EXPECT_EQ(run.exitCode, 2) << c.line;
        EXPECT_EQ(run.out, "txtCelija \"1\"\n") << c.line;
        EXPECT_EQ(run.errors, std::string("script error: line 4: ") + c.fault + "\n") << c.line;
    }
}

TEST(ScriptLines, AcceptWindowsLineEndsAndBlanksAroundWords)
{
    const ScriptRun run = runScript("  get\ttxtCelija  \r\nedit rxBrojPloca \"7\"\r\nget txtCelija\r\n");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, "txtCelija \"1\"\ntxtCelija \"6\"\n");
    EXPECT_EQ(run.errors, "");
}

TEST(ScriptLines, MayHoldOneMebibyteAndNoMore)
{
    // A line of exactly 1 MiB, its line end aside, runs; one byte more is a fault of that line.
    const std::string command = "edit txtDuzina \"7\"";
    const std::string longest = command + std::string(1024 * 1024 - command.size(), ' ');
    const ScriptRun fits = runScript("get txtCelija\n" + longest + "\r\nget txtDuzina\n");
    EXPECT_EQ(fits.exitCode, 0);
    EXPECT_EQ(fits.out, "txtCelija \"1\"\ntxtDuzina \"7\"\n");
    const ScriptRun over = runScript("get txtCelija\n" + longest + " \nget txtDuzina\n");
    EXPECT_EQ(over.exitCode, 2);
    EXPECT_EQ(over.out, "txtCelija \"1\"\n");
    EXPECT_EQ(over.errors, "script error: line 2: the line is longer than 1 MiB\n");
}

} // namespace
} // namespace quenlor::automation

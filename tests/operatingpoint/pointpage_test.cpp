// SPDX-License-Identifier: GPL-3.0-or-later
// The Operating Point page keeps its model's results while nothing the model reads changes: whatever
// edits came before, it shows what a calculator given only the last inputs shows. Behind another page it
// computes them only when they are read.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/startup.h"
#include "tests/support/recording_host.h"

namespace quenlor {
namespace {

using Edits = std::vector<std::pair<const char*, std::string>>;

// What the page shows: its texts and its charts' points.
struct Shown {
    std::vector<std::string> texts;
    std::vector<ChartPoints> charts;
    bool operator==(const Shown&) const = default;
};

// A started calculator, the Operating Point page behind the first page or in front.
struct Started {
    explicit Started(bool inFront)
    {
        application.start();
        if (inFront)
            form.pageControl("pgVrstaElektrode").setActivePage(form.control("pgOperatingPoint"));
    }
    testsupport::RecordingHost host;
    Application application{host, Separators{}};
    Form& form = application.form();
};

// The page's outputs after the edits, in a started calculator.
Shown outputsAfter(const Edits& edits, bool inFront = false)
{
    Started started(inFront);
    Form& form = started.form;
    for (const auto& [field, text] : edits)
        form.textBox(field).userEdit(text);
    Shown shown;
    for (const char* output :
         {"opAmpsCold", "opAmpsHot", "opSteadyTemp", "opTimeTo60", "opTimeToBoil", "opGasHot", "opEfficiencyHot",
          "opWireSize", "opFuse", "opEngineFuel", "opGasEnergy", "revConcentration"})
        shown.texts.push_back(form.textBox(output).text());
    shown.texts.push_back(form.control("opWarnings").caption());
    for (const char* chart : {"opChartIV", "opChartWarmup", "opChartGas"})
        shown.charts.push_back(form.chart(chart).points());
    return shown;
}

TEST(OperatingPointPage, ShowsWhatTheLastInputsGiveWhateverCameBefore)
{
    struct Case {
        const char* what;
        Edits before; // typed first
        Edits last;   // typed after them
        Edits alone;  // typed into a fresh calculator, the same inputs as before and last together
        bool changes; // whether the last edits change what the page shows
    };
    const Case cases[] = {
        // Each thing the model reads, set once and then again: the results follow the second.
        {"the checked panel's volts", {{"rxNapon", "13.8"}}, {{"rxNapon", "24"}}, {{"rxNapon", "24"}}, true},
        {"the checked panel's plates", {{"txtDuzina", "6"}}, {{"txtDuzina", "3"}}, {{"txtDuzina", "3"}}, true},
        {"the gap",
         {{"txtDebljinaDihtunga", "0.125"}},
         {{"txtDebljinaDihtunga", "0.25"}},
         {{"txtDebljinaDihtunga", "0.25"}},
         true},
        {"the generator",
         {{"txtDuzinaKrajnjePloce", "7"}},
         {{"txtDuzinaKrajnjePloce", "9"}},
         {{"txtDuzinaKrajnjePloce", "9"}},
         true},
        {"the current efficiency", {{"chkFaraday", "80"}}, {{"chkFaraday", "60"}}, {{"chkFaraday", "60"}}, true},
        {"the pressure", {{"chkPressure", "90"}}, {{"chkPressure", "120"}}, {{"chkPressure", "120"}}, true},
        {"the page's own input",
         {{"opConcentration", "20"}},
         {{"opConcentration", "30"}},
         {{"opConcentration", "30"}},
         true},
        {"the ambient", {{"opAmbient", "20"}}, {{"opAmbient", "30"}}, {{"opAmbient", "30"}}, true},
        {"the onset", {{"opOnset", "1.6"}}, {{"opOnset", "1.8"}}, {{"opOnset", "1.8"}}, true},
        {"the bubbles", {{"opBubbles", "1.2"}}, {{"opBubbles", "1.4"}}, {{"opBubbles", "1.4"}}, true},
        {"the cooling", {{"opCooling", "5"}}, {{"opCooling", "20"}}, {{"opCooling", "20"}}, true},
        {"the electrolyte",
         {{"opElectrolyteLitres", "2"}},
         {{"opElectrolyteLitres", "3"}},
         {{"opElectrolyteLitres", "3"}},
         true},
        {"the current limit", {{"opCurrentLimit", "5"}}, {{"opCurrentLimit", "8"}}, {{"opCurrentLimit", "8"}}, true},
        {"the run", {{"opMinutes", "60"}}, {{"opMinutes", "90"}}, {{"opMinutes", "90"}}, true},
        {"the wire", {{"opWireLength", "1"}}, {{"opWireLength", "30"}}, {{"opWireLength", "30"}}, true},
        {"the wire's drop", {{"opWireDrop", "0.5"}}, {{"opWireDrop", "10"}}, {{"opWireDrop", "10"}}, true},
        {"the alternator", {{"opAlternator", "40"}}, {{"opAlternator", "60"}}, {{"opAlternator", "60"}}, true},
        {"the engine", {{"opEngine", "20"}}, {{"opEngine", "30"}}, {{"opEngine", "30"}}, true},
        // The reverse design's concentration follows its volts per water cell and its plates' share of the
        // load; its gas and its stacks scale its amps and its plates alike and leave it as it is.
        {"the reverse design's volts per cell",
         {{"revVoltsPerCell", "2"}},
         {{"revVoltsPerCell", "2.2"}},
         {{"revVoltsPerCell", "2.2"}},
         true},
        {"the reverse design's load",
         {{"revLoadTarget", "50"}},
         {{"revLoadTarget", "80"}},
         {{"revLoadTarget", "80"}},
         true},
        // The round-gasket panel's amps are nothing the checked rectangle panel's model reads.
        {"another panel's amps",
         {{"rxNapon", "13.8"}},
         {{"txtRadniAK", "7"}},
         {{"rxNapon", "13.8"}, {"txtRadniAK", "7"}},
         false},
    };
    for (const Case& test : cases) {
        Edits both = test.before;
        both.insert(both.end(), test.last.begin(), test.last.end());
        const Shown shown = outputsAfter(both);
        EXPECT_EQ(shown, outputsAfter(test.alone)) << test.what;
        EXPECT_EQ(shown != outputsAfter(test.before), test.changes) << test.what;
    }
}

TEST(OperatingPointPage, BehindAnotherPageItsResultsWaitForAReader)
{
    // Edits of what the warm-up reads: in front each writes the results; behind, none does, and what is
    // read afterwards is what the page in front shows.
    const Edits edits{{"rxNapon", "13.8"}, {"opMinutes", "30"}, {"txtDuzina", "6"}, {"opAmbient", "25"}};
    for (const bool inFront : {true, false}) {
        Started started(inFront);
        Form& form = started.form;
        int written = 0;
        form.onDisplayChange = [&](Control& control) { written += control.name() == "opAmpsHot"; };
        for (const auto& [field, text] : edits)
            form.textBox(field).userEdit(text);
        EXPECT_EQ(written > 0, inFront) << written;
        // Use this current reads the results as the inputs now give them.
        form.control("opApply").userClick();
        EXPECT_EQ(form.textBox("txtRadniA").text(), form.textBox("opAmpsHot").text()) << inFront;
        form.onDisplayChange = nullptr;
    }
    EXPECT_EQ(outputsAfter(edits, true), outputsAfter(edits, false));
}

} // namespace
} // namespace quenlor

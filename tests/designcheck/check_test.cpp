// SPDX-License-Identifier: GPL-3.0-or-later
// The design check from field texts to results and warnings: what is shown, what is empty, what is warned.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "designcheck/check.h"

namespace quenlor::designcheck {
namespace {

const Separators kPoint{".", ","};

// The calculator's first screen: inches, 12 V over one water cell, 5 of 8.64 amps, the page's defaults.
CheckTexts firstScreen() { return {"12", "   0.052", "60", "5", "    8.64", "100", "25", "101.325", "200", "1"}; }

TEST(DesignCheck, TheFirstScreenGivesEveryResult)
{
    const CheckResults results = checkDesign(firstScreen(), kPoint);
    for (const Value& value :
         {results.voltsPerCell, results.load, results.gasStandard, results.gasReal, results.millilitresPerWatt,
          results.millilitresPerWattReal, results.efficiency, results.heatWatts, results.wattHoursPerLitre,
          results.waterGramsPerHour, results.refillHours, results.minutesToQuarterLimit, results.minutesToFlammable})
        EXPECT_TRUE(value.has_value());
    EXPECT_EQ(FormatFixed(*results.millilitresPerWatt, 2, kPoint), "    0.87");
    EXPECT_EQ(FormatFixed(*results.efficiency, 2, kPoint), "   12.28");
    EXPECT_EQ(FormatFixed(*results.load, 2, kPoint), "   57.87");
    EXPECT_EQ(warningsFor(results), std::vector<Warning>{Warning::HighVolts});
}

TEST(DesignCheck, AResultThatCannotBeComputedIsNoneAndOnlyWhatNeedsItFollows)
{
    CheckTexts texts = firstScreen();
    texts.kilopascals = "0"; // a zero divisor of the gas at real conditions
    CheckResults results = checkDesign(texts, kPoint);
    EXPECT_FALSE(results.gasReal);
    EXPECT_FALSE(results.millilitresPerWattReal);
    EXPECT_FALSE(results.minutesToQuarterLimit);
    EXPECT_FALSE(results.minutesToFlammable);
    EXPECT_TRUE(results.millilitresPerWatt);
    EXPECT_TRUE(results.refillHours);

    texts = firstScreen();
    texts.currentEfficiency = "abc"; // not a number: every gas figure goes
    results = checkDesign(texts, kPoint);
    EXPECT_TRUE(results.voltsPerCell);
    EXPECT_TRUE(results.load);
    EXPECT_FALSE(results.gasStandard);
    EXPECT_FALSE(results.efficiency);
    EXPECT_FALSE(results.heatWatts);
    EXPECT_FALSE(results.waterGramsPerHour);

    texts = firstScreen();
    texts.voltsPerCell = "";
    texts.maximumAmps = "0.00"; // no plate surface
    results = checkDesign(texts, kPoint);
    EXPECT_FALSE(results.voltsPerCell);
    EXPECT_FALSE(results.load);
    EXPECT_TRUE(warningsFor(results).empty());
}

TEST(DesignCheck, WarningsFollowTheirLimitsInTheirOrder)
{
    struct Row {
        const char* voltsPerCell;
        const char* amps;
        const char* watts;
        const char* enclosure;
        std::vector<Warning> warnings;
    };
    const Row rows[] = {
        {"1.48", "5", "60", "200", {Warning::BelowThermoneutral}},
        {"1.481", "5", "60", "200", {Warning::LowVolts}},
        {"1.79", "5", "60", "200", {Warning::LowVolts}},
        {"1.8", "5", "60", "200", {}},
        {"2.5", "5", "60", "200", {}},
        {"2.51", "5", "60", "200", {Warning::HighVolts}},
        {"2", "8.65", "60", "200", {Warning::Overload}},            // just above the 8.64 maximum
        {"2", "8.64", "60", "200", {}},                             // at the maximum
        {"2", "5", "7.36", "200", {Warning::ImpossibleEfficiency}}, // 100.1 %
        {"2", "5", "60", "56", {Warning::FlammableSoon}},           // 59.2 minutes to 4 %
        {"2", "5", "60", "57", {}},                                 // 60.3 minutes
        {"3",
         "9",
         "7",
         "10",
         {Warning::HighVolts, Warning::Overload, Warning::ImpossibleEfficiency, Warning::FlammableSoon}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.voltsPerCell) + " V, " + row.amps + " A, " + row.watts + " W, " + row.enclosure +
                     " L");
        CheckTexts texts = firstScreen();
        texts.voltsPerCell = row.voltsPerCell;
        texts.amps = row.amps;
        texts.watts = row.watts;
        texts.enclosureLitres = row.enclosure;
        EXPECT_EQ(warningsFor(checkDesign(texts, kPoint)), row.warnings);
    }
}

TEST(DesignCheck, TheReverseDesignOfTheWorkedExample)
{
    const ReverseResults design = reverseDesign({"1", "13.8", "2", "1", "100"}, 0.54L, kPoint);
    EXPECT_EQ(design.waterCells, 7);
    EXPECT_EQ(design.plates, 8);
    EXPECT_EQ(design.stacks, 1);
    EXPECT_EQ(FormatFixed(*design.voltsPerCell, 2, kPoint), "    1.97");
    EXPECT_EQ(FormatFixed(*design.amps, 2, kPoint), "   13.68");
    EXPECT_EQ(FormatFixed(*design.plateArea, 2, kPoint), "   25.34");
    EXPECT_EQ(FormatFixed(*design.plateSide, 2, kPoint), "    5.03");
    EXPECT_EQ(FormatFixed(*design.watts, 2, kPoint), "  188.84");
}

TEST(DesignCheck, TheReverseDesignNeedsAWholeNumberOfStacksAndAUnitSystem)
{
    for (const char* stacks : {"0", "2.5", "-1", "x", ""}) {
        SCOPED_TRACE(stacks);
        const ReverseResults design = reverseDesign({"1", "13.8", "2", stacks, "100"}, 0.54L, kPoint);
        EXPECT_FALSE(design.stacks);
        EXPECT_FALSE(design.amps);
        EXPECT_FALSE(design.watts);
        EXPECT_EQ(design.waterCells, 7); // what needs no stacks stays
    }
    const ReverseResults noSystem = reverseDesign({"1", "13.8", "2", "2", "100"}, std::nullopt, kPoint);
    EXPECT_TRUE(noSystem.amps);
    EXPECT_FALSE(noSystem.plateArea);
    EXPECT_FALSE(noSystem.plateSide);
    // With the comma as decimal separator, "13,8" is the supply and "13.8" is no number.
    const Separators comma{",", "."};
    EXPECT_EQ(reverseDesign({"1", "13,8", "2", "1", "100"}, 0.54L, comma).waterCells, 7);
    EXPECT_FALSE(reverseDesign({"1", "13.8", "2", "1", "100"}, 0.54L, comma).waterCells);
}

} // namespace
} // namespace quenlor::designcheck

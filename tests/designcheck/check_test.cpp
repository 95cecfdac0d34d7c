// SPDX-License-Identifier: GPL-3.0-or-later
// The design check from a panel's figures and the page's input texts to results and warnings: what is
// shown, what is empty, what is refused, what is warned.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "designcheck/check.h"
#include "designcheck/formulas.h"

namespace quenlor::designcheck {
namespace {

const Separators kPoint{".", ","};

// The calculator's first screen: inches, 12 V over one water cell, 5 of 8.64 amps, 0.052 L/min, 60 W.
PanelValues firstScreen()
{
    PanelValues panel;
    panel.supplyVolts = 12;
    panel.amps = 5;
    panel.voltsPerCell = 12;
    panel.gas = 0.052L;
    panel.watts = 60;
    panel.loadAmps = 5;
    panel.recommendedAmps = 8.64L;
    return panel;
}

Extended vapourAt25() { return vapourPressure(25); }

// The page's defaults.
ConditionTexts defaults() { return {"100", "25", "101.325", "200", "0", "1", "1", "", "25"}; }

TEST(DesignCheck, TheFirstScreenGivesEveryResultButTheBottleTest)
{
    const CheckResults results = checkDesign(firstScreen(), defaults(), kPoint);
    for (const Figure& value :
         {results.voltsPerCell, results.load, results.gasStandard, results.gasReal, results.gasWet,
          results.millilitresPerWatt, results.millilitresPerWattReal, results.efficiency, results.heatWatts,
          results.wattHoursPerLitre, results.waterGramsPerHour, results.vapourShare, results.refillHours,
          results.minutesToQuarterLimit, results.minutesToFlammable, results.steadyShare, results.ventilationNeeded})
        EXPECT_TRUE(value.has_value());
    EXPECT_FALSE(results.bottleTested);
    EXPECT_FALSE(results.measuredGas);
    EXPECT_FALSE(results.measuredGas.held());
    EXPECT_TRUE(results.refusals.empty());
    EXPECT_EQ(FormatFixed(*results.millilitresPerWatt, 2, kPoint), "    0.87");
    EXPECT_EQ(FormatFixed(*results.efficiency, 2, kPoint), "   12.28");
    EXPECT_EQ(FormatFixed(*results.load, 2, kPoint), "   57.87");
    EXPECT_EQ(warningsFor(results), std::vector<Warning>{Warning::HighVolts});
}

TEST(DesignCheck, AResultThatCannotBeComputedIsNoneAndOnlyWhatNeedsItFollows)
{
    ConditionTexts texts = defaults();
    texts.currentEfficiency = "abc"; // not a number: every gas figure goes, nothing is refused
    CheckResults results = checkDesign(firstScreen(), texts, kPoint);
    EXPECT_TRUE(results.voltsPerCell);
    EXPECT_TRUE(results.load);
    EXPECT_FALSE(results.gasStandard);
    EXPECT_FALSE(results.gasStandard.held());
    EXPECT_FALSE(results.efficiency);
    EXPECT_FALSE(results.heatWatts);
    EXPECT_FALSE(results.waterGramsPerHour);
    EXPECT_FALSE(results.minutesToFlammable);
    EXPECT_TRUE(results.refusals.empty());

    PanelValues panel = firstScreen();
    panel.voltsPerCell.reset();
    panel.recommendedAmps = 0; // no plate surface
    results = checkDesign(panel, defaults(), kPoint);
    EXPECT_FALSE(results.voltsPerCell);
    EXPECT_FALSE(results.load);
    EXPECT_TRUE(warningsFor(results).empty());
}

TEST(DesignCheck, TheLeakDoesNotDependOnThePressureAtTheCell)
{
    ConditionTexts texts = defaults();
    texts.kilopascals = "200";
    const CheckResults at200 = checkDesign(firstScreen(), texts, kPoint);
    const CheckResults atOne = checkDesign(firstScreen(), defaults(), kPoint);
    EXPECT_EQ(*at200.minutesToFlammable, *atOne.minutesToFlammable);
    EXPECT_LT(*at200.gasReal, *atOne.gasReal);
}

TEST(DesignCheck, InputsOutsideTheirRangeAreRefusedAndHoldBackWhatNeedsThem)
{
    struct Row {
        const char* what;
        std::string ConditionTexts::*field;
        const char* text;
        Input input;
        Range range;
        Figure CheckResults::*heldBack;
        Figure CheckResults::*shown;
    };
    const Row rows[] = {
        {"efficiency 0",
         &ConditionTexts::currentEfficiency,
         "0",
         Input::CurrentEfficiency,
         {0, false, 100},
         &CheckResults::gasStandard,
         &CheckResults::voltsPerCell},
        {"efficiency 120",
         &ConditionTexts::currentEfficiency,
         "120",
         Input::CurrentEfficiency,
         {0, false, 100},
         &CheckResults::minutesToFlammable,
         &CheckResults::load},
        {"-300 °C",
         &ConditionTexts::gasCelsius,
         "-300",
         Input::GasCelsius,
         {0, true, 100},
         &CheckResults::gasReal,
         &CheckResults::gasStandard},
        {"101 °C",
         &ConditionTexts::gasCelsius,
         "101",
         Input::GasCelsius,
         {0, true, 100},
         &CheckResults::minutesToFlammable,
         &CheckResults::efficiency},
        // The pressure's range starts at the vapour pressure at 25 °C.
        {"pressure 0",
         &ConditionTexts::kilopascals,
         "0",
         Input::Pressure,
         {vapourAt25(), false, 1000},
         &CheckResults::gasReal,
         &CheckResults::minutesToFlammable},
        {"pressure -5",
         &ConditionTexts::kilopascals,
         "-5",
         Input::Pressure,
         {vapourAt25(), false, 1000},
         &CheckResults::waterGramsPerHour,
         &CheckResults::steadyShare},
        {"pressure 1001",
         &ConditionTexts::kilopascals,
         "1001",
         Input::Pressure,
         {vapourAt25(), false, 1000},
         &CheckResults::gasWet,
         &CheckResults::gasStandard},
        {"enclosure 0",
         &ConditionTexts::enclosureLitres,
         "0",
         Input::Enclosure,
         {0, false, {}},
         &CheckResults::minutesToQuarterLimit,
         &CheckResults::steadyShare},
        {"ventilation -1",
         &ConditionTexts::ventilation,
         "-1",
         Input::Ventilation,
         {0, true, {}},
         &CheckResults::steadyShare,
         &CheckResults::ventilationNeeded},
        {"reservoir -1",
         &ConditionTexts::reservoirLitres,
         "-1",
         Input::Reservoir,
         {0, true, {}},
         &CheckResults::refillHours,
         &CheckResults::waterGramsPerHour},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        ConditionTexts texts = defaults();
        texts.*row.field = row.text;
        const CheckResults results = checkDesign(firstScreen(), texts, kPoint);
        ASSERT_EQ(results.refusals.size(), 1u);
        EXPECT_EQ(results.refusals[0].input, row.input);
        EXPECT_NEAR(static_cast<double>(results.refusals[0].range.low), static_cast<double>(row.range.low), 1e-12);
        EXPECT_EQ(results.refusals[0].range.lowIncluded, row.range.lowIncluded);
        EXPECT_EQ(results.refusals[0].range.high, row.range.high);
        EXPECT_FALSE((results.*row.heldBack).has_value());
        EXPECT_TRUE((results.*row.heldBack).held());
        EXPECT_TRUE((results.*row.shown).has_value());
        // A refused input gives no negative minutes, and no warning of them.
        EXPECT_TRUE(!results.minutesToFlammable || *results.minutesToFlammable > 0);
    }
}

TEST(DesignCheck, NegativeAmpsOrVoltsOfThePanelAreRefused)
{
    PanelValues panel = firstScreen();
    panel.amps = -5;
    panel.gas = -0.052L;
    panel.loadAmps = -5;
    CheckResults results = checkDesign(panel, defaults(), kPoint);
    ASSERT_EQ(results.refusals.size(), 1u);
    EXPECT_EQ(results.refusals[0].input, Input::PanelAmps);
    EXPECT_TRUE(results.load.held());
    EXPECT_TRUE(results.minutesToFlammable.held());
    EXPECT_TRUE(results.voltsPerCell);

    panel = firstScreen();
    panel.supplyVolts = -12;
    panel.voltsPerCell = -12;
    panel.watts = -60;
    results = checkDesign(panel, defaults(), kPoint);
    ASSERT_EQ(results.refusals.size(), 1u);
    EXPECT_EQ(results.refusals[0].input, Input::PanelVolts);
    EXPECT_TRUE(results.voltsPerCell.held());
    EXPECT_TRUE(results.efficiency.held());
    EXPECT_TRUE(results.gasStandard);
    EXPECT_TRUE(warningsFor(results).empty());
}

TEST(DesignCheck, BelowTheVapourPressureTheElectrolyteBoilsAndOnlyTheWetFiguresGo)
{
    ConditionTexts texts = defaults();
    texts.gasCelsius = "90"; // water boils at 70.15 kPa
    texts.kilopascals = "70";
    const CheckResults results = checkDesign(firstScreen(), texts, kPoint);
    EXPECT_TRUE(results.refusals.empty());
    ASSERT_TRUE(results.boilingKilopascals);
    EXPECT_NEAR(static_cast<double>(*results.boilingKilopascals), 70.152, 0.001);
    for (const Figure& wet : {results.gasWet, results.waterGramsPerHour, results.vapourShare, results.refillHours})
        EXPECT_TRUE(wet.held());
    EXPECT_TRUE(results.gasReal);
    EXPECT_TRUE(results.minutesToFlammable);
    EXPECT_EQ(warningsFor(results), (std::vector<Warning>{Warning::HighVolts, Warning::Boiling}));
}

TEST(DesignCheck, TheBottleTestRunsOnceItsSecondsAreGiven)
{
    ConditionTexts texts = defaults();
    texts.bottleSeconds = "0"; // no time: nothing to divide by
    CheckResults results = checkDesign(firstScreen(), texts, kPoint);
    EXPECT_TRUE(results.bottleTested);
    EXPECT_FALSE(results.measuredGas);
    EXPECT_FALSE(results.measuredGas.held());
    texts.bottleSeconds = "-1";
    results = checkDesign(firstScreen(), texts, kPoint);
    ASSERT_EQ(results.refusals.size(), 1u);
    EXPECT_EQ(results.refusals[0].input, Input::BottleSeconds);
    EXPECT_TRUE(results.measuredEfficiency.held());
    texts.bottleSeconds = "600";
    texts.bottleCelsius = "101";
    results = checkDesign(firstScreen(), texts, kPoint);
    ASSERT_EQ(results.refusals.size(), 1u);
    EXPECT_EQ(results.refusals[0].input, Input::BottleCelsius);
    texts.bottleCelsius = "25";
    texts.bottleLitres = "-1";
    results = checkDesign(firstScreen(), texts, kPoint);
    ASSERT_EQ(results.refusals.size(), 1u);
    EXPECT_EQ(results.refusals[0].input, Input::BottleLitres);
    // The current efficiency of the page does not enter the measured one.
    texts = defaults();
    texts.bottleSeconds = "600";
    texts.currentEfficiency = "50";
    const Extended half = *checkDesign(firstScreen(), texts, kPoint).measuredEfficiency;
    texts.currentEfficiency = "100";
    EXPECT_EQ(*checkDesign(firstScreen(), texts, kPoint).measuredEfficiency, half);
}

TEST(DesignCheck, WarningsFollowTheirLimitsInTheirOrder)
{
    struct Row {
        Extended voltsPerCell;
        Extended amps;
        Extended watts;
        const char* enclosure;
        std::vector<Warning> warnings;
    };
    // 0.052 L/min leaks as Q = 0.0567592898 L/min at 25 °C: 4 % after V / Q x -ln(0.94) = 1.0901 V minutes.
    const Row rows[] = {
        {1.228L, 5, 60, "200", {Warning::BelowReversible}},
        {1.229L, 5, 60, "200", {Warning::TakesHeatIn}},
        {1.48L, 5, 60, "200", {Warning::TakesHeatIn}},
        {1.481L, 5, 60, "200", {Warning::LowVolts}},
        {1.79L, 5, 60, "200", {Warning::LowVolts}},
        {1.8L, 5, 60, "200", {}},
        {2.5L, 5, 60, "200", {}},
        {2.51L, 5, 60, "200", {Warning::HighVolts}},
        {2, 8.65L, 60, "200", {Warning::Overload}}, // just above the 8.64 recommended maximum
        {2, 8.64L, 60, "200", {}},                  // at it
        {2, 5, 7.36L, "200", {}},                   // 100.1 %: possible, and no warning of its own
        {2, 5, 60, "55", {Warning::FlammableSoon}}, // 59.96 minutes to 4 %
        {2, 5, 60, "56", {}},                       // 61.05 minutes
        {3, 9, 7, "10", {Warning::HighVolts, Warning::Overload, Warning::FlammableSoon}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(static_cast<double>(row.voltsPerCell)) + " V, " +
                     std::to_string(static_cast<double>(row.amps)) + " A, " +
                     std::to_string(static_cast<double>(row.watts)) + " W, " + row.enclosure + " L");
        PanelValues panel = firstScreen();
        panel.voltsPerCell = row.voltsPerCell;
        panel.loadAmps = row.amps;
        panel.watts = row.watts;
        ConditionTexts texts = defaults();
        texts.enclosureLitres = row.enclosure;
        EXPECT_EQ(warningsFor(checkDesign(panel, texts, kPoint)), row.warnings);
    }
}

TEST(DesignCheck, TheReverseDesignOfTheWorkedExample)
{
    // At 100 % of the recommended maximum, the plates carry the amps exactly.
    ReverseResults design = reverseDesign({"1", "13.8", "2", "1", "100", "100"}, 0.54L, kPoint);
    EXPECT_EQ(design.waterCells, 7);
    EXPECT_EQ(design.plates, 8);
    EXPECT_EQ(design.stacks, 1);
    EXPECT_EQ(FormatFixed(*design.voltsPerCell, 2, kPoint), "    1.97");
    EXPECT_EQ(FormatFixed(*design.amps, 2, kPoint), "   13.68");
    EXPECT_EQ(FormatFixed(*design.plateArea, 2, kPoint), "   25.34");
    EXPECT_EQ(FormatFixed(*design.plateSide, 2, kPoint), "    5.03");
    EXPECT_EQ(FormatFixed(*design.watts, 2, kPoint), "  188.84");
    // At 80 % the plates are a quarter larger: 25.34 / 0.8 = 31.68 in², a side of 5.63 in.
    design = reverseDesign({"1", "13.8", "2", "1", "80", "100"}, 0.54L, kPoint);
    EXPECT_EQ(FormatFixed(*design.plateArea, 2, kPoint), "   31.68");
    EXPECT_EQ(FormatFixed(*design.plateSide, 2, kPoint), "    5.63");
    EXPECT_TRUE(design.refusals.empty());
}

TEST(DesignCheck, TheReverseDesignRefusesALoadTargetOutsideAboveZeroToAHundred)
{
    for (const char* target : {"0", "-10", "101"}) {
        SCOPED_TRACE(target);
        const ReverseResults design = reverseDesign({"1", "13.8", "2", "1", target, "100"}, 0.54L, kPoint);
        ASSERT_EQ(design.refusals.size(), 1u);
        EXPECT_EQ(design.refusals[0].input, Input::LoadTarget);
        EXPECT_TRUE(design.plateArea.held());
        EXPECT_TRUE(design.amps);
    }
    // A refused current efficiency holds the amps back; the check names it.
    const ReverseResults design = reverseDesign({"1", "13.8", "2", "1", "80", "120"}, 0.54L, kPoint);
    EXPECT_TRUE(design.amps.held());
    EXPECT_TRUE(design.refusals.empty());
}

TEST(DesignCheck, TheReverseDesignWarnsOfItsVoltsPerCell)
{
    // 1 V for 1 L/min: one cell at 1.0 V and 95.79 A, below the reversible voltage.
    const ReverseResults design = reverseDesign({"1", "1", "2", "1", "80", "100"}, 0.54L, kPoint);
    EXPECT_EQ(design.waterCells, 1);
    EXPECT_EQ(FormatFixed(*design.amps, 2, kPoint), "   95.79");
    EXPECT_EQ(voltsWarning(*design.voltsPerCell), Warning::BelowReversible);
    EXPECT_EQ(voltsWarning(2), std::nullopt);
}

TEST(DesignCheck, TheReverseDesignNeedsAWholeNumberOfStacksAndAUnitSystem)
{
    for (const char* stacks : {"0", "2.5", "-1", "x", ""}) {
        SCOPED_TRACE(stacks);
        const ReverseResults design = reverseDesign({"1", "13.8", "2", stacks, "80", "100"}, 0.54L, kPoint);
        EXPECT_FALSE(design.stacks);
        EXPECT_FALSE(design.amps);
        EXPECT_FALSE(design.watts);
        EXPECT_EQ(design.waterCells, 7); // what needs no stacks stays
    }
    const ReverseResults noSystem = reverseDesign({"1", "13.8", "2", "2", "80", "100"}, std::nullopt, kPoint);
    EXPECT_TRUE(noSystem.amps);
    EXPECT_FALSE(noSystem.plateArea);
    EXPECT_FALSE(noSystem.plateSide);
    // With the comma as decimal separator, "13,8" is the supply and "13.8" is no number.
    const Separators comma{",", "."};
    EXPECT_EQ(reverseDesign({"1", "13,8", "2", "1", "80", "100"}, 0.54L, comma).waterCells, 7);
    EXPECT_FALSE(reverseDesign({"1", "13.8", "2", "1", "80", "100"}, 0.54L, comma).waterCells);
}

} // namespace
} // namespace quenlor::designcheck

// SPDX-License-Identifier: GPL-3.0-or-later
// Every formula of the design check against a worked example: the calculator's first screen (0.052 L/min of
// HHO at 60 W, 100 % current efficiency, gas at 25 °C and 101.325 kPa, 200 litres of closed space, one litre
// of water) and the reverse design of 1 L/min from 13.8 V at 2 V per water cell, one stack, inches, plates
// for the whole recommended maximum.
// The expected figures were worked out by hand with 30 significant digits.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "designcheck/formulas.h"
#include "model/errors.h"

namespace quenlor::designcheck {
namespace {

TEST(DesignCheckFormulas, WorkedExample)
{
    const Extended standard = gasAtStandard(0.052L, 1.0L);
    const Extended real = gasAtConditions(standard, 25.0L, 101.325L);
    const Extended efficiency = energyEfficiency(standard, 60.0L);
    const Extended water = electrolysisWaterGramsPerHour(standard);
    const Extended amps = ampsPerStack(1.0L, 7, 1.0L, 1.0L);
    const Extended area = plateArea(amps, 0.54L, 1.0L);
    struct Row {
        const char* what;
        Extended computed;
        Extended expected;
    };
    const Row rows[] = {
        {"gas at 0 °C and 1 atm", standard, 0.052L},
        {"gas at 25 °C", real, 0.0567592897675269998169503935567L},
        {"mL/min/W at 0 °C", millilitresPerMinutePerWatt(standard, 60.0L), 0.866666666666666666666666666667L},
        {"mL/min/W at 25 °C", millilitresPerMinutePerWatt(real, 60.0L), 0.945988162792116663615839892612L},
        {"energy efficiency %", efficiency, 12.2799903499466272732981040289L},
        {"heat W", heatWatts(60.0L, efficiency), 52.6320057900320236360211375827L},
        {"Wh per litre", wattHoursPerLitre(60.0L, standard), 19.2307692307692307692307692308L},
        {"water g/h", water, 1.67177656821629338806103328276L},
        {"refill hours", refillHours(1.0L, water), 598.166058199363778048207690176L},
        // The leak at one atmosphere, no fresh air: -200 / 0.0567592898 ln(1 - 1.5 s).
        {"minutes to 1 %", minutesToHydrogenShare(0.01L, 200.0L, real, 0.0L), 53.2552041153092508861575253750L},
        {"minutes to 4 %", minutesToHydrogenShare(0.04L, 200.0L, real, 0.0L), 218.027406514475069616082538081L},
        {"amps per stack", amps, 13.6838047654944800215766233542L},
        {"plate area in²", area, 25.3403791953601481881048580633L},
        {"square side in", squareSide(area), 5.03392284360419534908034406314L},
        {"plate area cm²", plateArea(amps, 0.0837001674003348L, 1.0L), 163.485990416785533358265225616L},
        // At 80 % of the recommended maximum: 25.3403792 / 0.8.
        {"plate area in² at 80 %", plateArea(amps, 0.54L, 0.8L), 31.6754739942001852351310725791L},
        {"supply watts", supplyWatts(13.8L, amps, 1.0L), 188.836505763823824297757402288L},
        // 0.5 L/min at 90 % current efficiency, gas at 80 °C and 150 kPa.
        {"gas at 0 °C, 90 %", gasAtStandard(0.5L, 0.9L), 0.45L},
        {"gas at 80 °C, 150 kPa", gasAtConditions(0.45L, 80.0L, 150.0L), 0.393003006589785831960461285009L},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_NEAR(static_cast<double>(row.computed), static_cast<double>(row.expected),
                    std::fabs(static_cast<double>(row.expected)) * 1e-15);
    }
}

TEST(DesignCheckFormulas, WaterCellsRoundHalfUpToAtLeastOne)
{
    struct Row {
        Extended supply;
        Extended voltsPerCell;
        std::int32_t cells;
    };
    const Row rows[] = {
        {13.8L, 2.0L, 7}, // 6.9
        {12.0L, 2.4L, 5}, // exactly 5
        {13.0L, 2.0L, 7}, // 6.5: half up
        {12.5L, 2.0L, 6}, // 6.25
        {1.0L, 2.0L, 1},  // 0.5: half up to one
        {0.9L, 2.0L, 1},  // 0.45 rounds to none: one cell at least
        {-24.0L, 2.0L, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(static_cast<double>(row.supply));
        EXPECT_EQ(waterCellsFor(row.supply, row.voltsPerCell), row.cells);
    }
    EXPECT_THROW(waterCellsFor(1e10L, 1.0L), OverflowError);
}

TEST(DesignCheckFormulas, WithoutGasNoShareIsEverReached)
{
    EXPECT_EQ(steadyHydrogenShare(0.0L, 0.0L), 0.0L);
    EXPECT_EQ(steadyHydrogenShare(0.0L, 5.0L), 0.0L);
    EXPECT_TRUE(std::isinf(minutesToHydrogenShare(0.04L, 200.0L, 0.0L, 0.0L)));
    // Exactly at the share the space settles at, it is never reached either: 2/3 of the gas is hydrogen.
    EXPECT_TRUE(std::isinf(minutesToHydrogenShare(2.0L / 3.0L, 200.0L, 1.0L, 0.0L)));
}

TEST(DesignCheckFormulas, VoltsPerCellRegionsStartAtTheirLowerLimits)
{
    struct Row {
        Extended volts;
        VoltsRegion region;
    };
    const Row rows[] = {
        {0.0L, VoltsRegion::BelowReversible}, {1.2289L, VoltsRegion::BelowReversible},
        {1.229L, VoltsRegion::TakesHeatIn},   {1.4809L, VoltsRegion::TakesHeatIn},
        {1.481L, VoltsRegion::Low},           {1.7999L, VoltsRegion::Low},
        {1.8L, VoltsRegion::Recommended},     {2.5L, VoltsRegion::Recommended},
        {2.5001L, VoltsRegion::High},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(static_cast<double>(row.volts));
        EXPECT_EQ(voltsRegion(row.volts), row.region);
    }
}

TEST(DesignCheckFormulas, SizesAndCurrentsRoundUpToHundredths)
{
    EXPECT_EQ(upToHundredths(5.03392284360419534908L), 5.04L);
    EXPECT_EQ(upToHundredths(13.68380476549448002158L), 13.69L);
    EXPECT_EQ(upToHundredths(2.5L), 2.5L); // already whole hundredths
    EXPECT_EQ(upToHundredths(7.0L), 7.0L);
}

TEST(DesignCheckFormulas, ZeroDivisorsAndImpossibleInputsRaiseErrors)
{
    EXPECT_THROW(gasAtConditions(0.052L, 25.0L, 0.0L), DivByZeroError);
    EXPECT_THROW(millilitresPerMinutePerWatt(0.052L, 0.0L), DivByZeroError);
    EXPECT_THROW(energyEfficiency(0.0L, 0.0L), InvalidOpError); // no gas at no power
    EXPECT_THROW(wattHoursPerLitre(60.0L, 0.0L), DivByZeroError);
    EXPECT_THROW(refillHours(1.0L, 0.0L), DivByZeroError);
    EXPECT_THROW(wetGas(0.052L, 47.41L, 47.41L), DivByZeroError); // the electrolyte boils
    EXPECT_THROW(measuredGas(1.0L, 0.0L, 25.0L), DivByZeroError);
    EXPECT_THROW(ampsPerStack(1.0L, 7, 1.0L, 0.0L), DivByZeroError); // no current efficiency
    EXPECT_THROW(squareSide(-1.0L), InvalidOpError);
    EXPECT_THROW(supplyWatts(1e4000L, 1e4000L, 1.0L), OverflowError);
}

} // namespace
} // namespace quenlor::designcheck

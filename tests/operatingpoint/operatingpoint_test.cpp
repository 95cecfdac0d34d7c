// SPDX-License-Identifier: GPL-3.0-or-later
// The operating point against examples worked by hand, the arithmetic in the comments. The cell of most of
// them: 6 water cells of 6 x 6 in. plates, a 1/8 in. gap, 13.8 V, KOH 10 g/L at 25 °C, bubbles 1.3:
//   M = 10 / 56.1056 = 0.178235328 mol/L, T = 298.15 K
//   sigma = -2.041 M          = -0.363778304
//           -0.0028 M²        = -0.000088950
//           +0.001043 M³      = +0.000005906
//           +0.005332 M T     = +0.283347081
//           +207.2 M / T      = +0.123865034
//           -3e-7 M² T²       = -0.000847185   sum 0.0425035818 S/cm
//   A = 36 in² x 6.4516 = 232.2576 cm², d = 0.125 x 2.54 = 0.3175 cm
//   R = 0.3175 x 1.3 / (0.0425035818 x 232.2576) = 0.0418111024 ohm
//   V_c = 13.8 / 6 = 2.3 V, E(25) = 1.75 V: I = 0.55 / 0.0418111024 = 13.1544008 A

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "designcheck/formulas.h"
#include "model/errors.h"
#include "operatingpoint/bisection.h"
#include "operatingpoint/cell.h"
#include "operatingpoint/electrolyte.h"
#include "operatingpoint/heating.h"
#include "operatingpoint/point.h"
#include "operatingpoint/wiring.h"

namespace quenlor::operatingpoint {
namespace {

const Separators kPoint{".", ","};
constexpr Extended kTenGrams = 10.0L / 56.1056L;

void expectNear(Extended expected, Extended actual, const std::string& what)
{
    EXPECT_NEAR(static_cast<double>(actual), static_cast<double>(expected), 1e-9 * std::fabs(double(expected)) + 1e-12)
        << what;
}

// The cell above: 6 water cells in one stack, no current limit.
Cell sixCells() { return Cell{kTenGrams, 36 * 6.4516L, 0.125L * 2.54L, 1.3L, 1.75L, 2.3L, 6, 1, 1, std::nullopt}; }

TEST(OperatingPointElectrolyte, ConductivityOfTheCorrelation)
{
    struct Row {
        Extended molarity;
        Extended celsius;
        Extended sigma;
    } rows[] = {
        // The cell above.
        {kTenGrams, 25, 0.0425035817656528L},
        // 1 mol/L at 25 °C: -2.041 - 0.0028 + 0.001043 + 0.005332 x 298.15 + 207.2 / 298.15
        //   - 3e-7 x 298.15² = -2.041 - 0.0028 + 0.001043 + 1.5897358 + 0.6949522 - 0.0266682 = 0.2152630
        //   (measured: 0.215 S/cm)
        {1, 25, 0.215262978515806L},
        // 6 mol/L at 80 °C, T = 353.15: -12.246 - 0.1008 + 0.225288 + 11.2980168 + 3.5203172
        //   - 0.0001 x 353.15² x 0.108 x ... = 1.3498588
        {6, 80, 1.34985878268880L},
        // 10 g/L at 0 °C, T = 273.15: conductivity falls to 0.0302177
        {kTenGrams, 0, 0.0302176526704548L},
    };
    for (const Row& row : rows)
        expectNear(row.sigma, kohConductivity(row.molarity, row.celsius), std::to_string(double(row.molarity)));
}

TEST(OperatingPointElectrolyte, TheMolarityOfAConductivityInvertsTheCorrelation)
{
    struct Row {
        Extended molarity;
        Extended celsius;
    } rows[] = {{kTenGrams, 25}, {1, 25}, {0.5L, 0}, {4, 0}, {5.5L, 60}, {2, 100}};
    for (const Row& row : rows) {
        const std::optional<Extended> found =
            kohMolarityFor(kohConductivity(row.molarity, row.celsius), row.celsius, kohPeakMolarity(row.celsius));
        ASSERT_TRUE(found) << double(row.molarity);
        expectNear(row.molarity, *found, std::to_string(double(row.molarity)));
    }
    // No molarity up to 6 mol/L conducts 2 S/cm at 25 °C (6 mol/L gives 0.63), nor nothing at all.
    EXPECT_FALSE(kohMolarityFor(2, 25, kohPeakMolarity(25)));
    EXPECT_FALSE(kohMolarityFor(0, 25, kohPeakMolarity(25)));
    EXPECT_EQ(10, double(kohGramsPerLitre(kohMolarity(10))));
}

// A bisection that stops once its bracket settles ends exactly where all 100 of its rounds end: the
// searches of the page (the boiling point, the concentration, the steady temperature) against every round
// run, to the bit, and tests that hold or fail at the bracket's ends.
TEST(OperatingPointSearch, StoppingWhereTheBracketSettlesEndsWhereEveryRoundEnds)
{
    const auto everyRound = [](Bracket bracket, const auto& below) {
        for (int round = 0; round < 100; ++round) {
            const Extended middle = div(add(bracket.low, bracket.high), 2);
            (below(middle) ? bracket.low : bracket.high) = middle;
        }
        return bracket;
    };
    const auto expectSame = [&](Bracket from, const auto& below, const std::string& what) {
        const Bracket settled = bisect(from, below);
        const Bracket whole = everyRound(from, below);
        EXPECT_EQ(whole.low, settled.low) << what;
        EXPECT_EQ(whole.high, settled.high) << what;
    };
    for (const Extended kilopascals : {1.0L, 12.5L, 47.4102672769701L, 84.5L, 101.325L}) {
        expectSame(
            {0, 100}, [&](Extended c) { return designcheck::vapourPressure(c) < kilopascals; },
            "boiling at " + std::to_string(double(kilopascals)));
    }
    for (const Extended celsius : {0.0L, 20.0L, 25.0L, 60.0L, 100.0L}) {
        const Extended peak = kohPeakMolarity(celsius);
        for (const Extended molarity : {1e-6L, kTenGrams, 1.0L, 3.3L, peak}) {
            const Extended sigma = kohConductivity(molarity, celsius);
            expectSame(
                {0, peak}, [&](Extended m) { return kohConductivity(m, celsius) < sigma; },
                "molarity " + std::to_string(double(molarity)) + " at " + std::to_string(double(celsius)));
        }
    }
    // The sought value at an end of the bracket, outside it, and a middle that is never below.
    expectSame(
        {0, 1}, [](Extended x) { return x < 0; }, "at the low end");
    expectSame(
        {0, 1}, [](Extended x) { return x < 1; }, "at the high end");
    expectSame(
        {2, 3}, [](Extended) { return true; }, "above the bracket");
    expectSame(
        {2, 3}, [](Extended) { return false; }, "below the bracket");
    expectSame(
        {-1e-30L, 1e-30L}, [](Extended x) { return x < 1e-31L; }, "a narrow bracket");
}

TEST(OperatingPointCell, CurrentAtTheTemperature)
{
    Cell limited = sixCells();
    limited.panelAmpsLimit = 10;
    Cell unipolar = sixCells(); // as one path of a column of 4 water cells sharing its current
    unipolar.paths = 4;
    unipolar.panelAmpsPerPathAmp = 4;
    Cell belowOnset = sixCells();
    belowOnset.voltsPerCell = 1.7L;
    struct Row {
        const char* what;
        Cell cell;
        Extended celsius;
        Extended panelAmps;
    } rows[] = {
        {"cold, as above", sixCells(), 25, 13.1544008255890L},
        // At 60 °C: sigma = 0.0625422951, R = 0.41275 / (0.0625422951 x 232.2576) = 0.0284147169,
        // E = 1.75 - 0.000845 x 35 = 1.720425, I = 0.579575 / 0.0284147169 = 20.3970007: 1.55 times the cold
        {"at 60 °C", sixCells(), 60, 20.3970006667937L},
        {"limited to 10 A", limited, 60, 10},
        // The column's amps are the four paths': 4 x 13.1544008
        {"unipolar column", unipolar, 25, 52.6176033023560L},
        {"below the onset", belowOnset, 25, 0},
    };
    for (const Row& row : rows)
        expectNear(row.panelAmps, panelAmps(row.cell, pathAmps(row.cell, row.celsius)), row.what);
    expectNear(0.0418111024053711L, cellOhms(sixCells(), 25), "R");
}

TEST(OperatingPointWiring, WireAndFuse)
{
    // 3 m of loop at 13.1544 A, 3 % of 13.8 V = 0.414 V: 0.0172 x 3 x 13.1544 / 0.414 = 1.63953 mm²
    expectNear(1.63953401594298L, dropSquareMillimetres(3, 13.1544008255890L, 13.8L, 3), "drop");
    struct Row {
        Extended squareMillimetres;
        Extended amps;
        Extended expected; // mm²; 0: none
    } wires[] = {
        {1.64L, 20, 2.5L},                     // the drop asks for 1.64, the 20 A fuse for 27 A of 2.5 mm²
        {1.64L, 19.5L, 2.5L},                  // 1.5 mm² carries 19.5 A but is below the drop's cross-section
        {1, 19.5L, 1.5L},     {0.1L, 100, 25}, // 16 mm² carries 85 A, 25 mm² 112 A
        {130, 10, 0},                          // beyond the table
    };
    for (const auto& row : wires) {
        const auto wire = wireFor(row.squareMillimetres, row.amps);
        EXPECT_EQ(row.expected != 0, wire.has_value()) << double(row.squareMillimetres);
        if (wire) {
            EXPECT_EQ(double(row.expected), double(wire->squareMillimetres)) << double(row.squareMillimetres);
        }
    }
    EXPECT_STREQ("12", wireFor(1.64L, 20)->awg);
    struct Fuse {
        Extended amps;
        Extended rating; // 0: none
    } fuses[] = {
        {13.1544L, 20},           // 1.25 x 13.15 = 16.44
        {32, 40},                 // 1.25 x 32 = 40 exactly
        {6, 7.5L},                // 7.5
        {0.5L, 1},      {401, 0}, // 501 A: beyond the table
    };
    for (const auto& row : fuses) {
        const auto rating = fuseFor(row.amps);
        EXPECT_EQ(row.rating != 0, rating.has_value()) << double(row.amps);
        if (rating) {
            EXPECT_EQ(double(row.rating), double(*rating)) << double(row.amps);
        }
    }
}

// The surroundings of the cell above: 1 litre, seven plates of 0.065 in. stainless, still air around a
// box, 100 % current efficiency at one atmosphere.
//   plates: 232.2576 x 0.1651 x 7 = 268.420108 cm³ x 7.93 x 0.50 = 1064.28573 J/K, with 4180: 5244.28573 J/K
Surroundings stillAir(Extended coolingWattsPerKelvin)
{
    return Surroundings{25, heatCapacity(1, 268.42010832L), coolingWattsPerKelvin, 1, 101.325L};
}

TEST(OperatingPointHeat, FirstStepOfTheWarmUp)
{
    // At 25 °C: electric heat 6 x 13.1544008 x (2.3 - 1.481) = 64.6407257 W. The gas:
    // 13.1544008 x 6 x 0.01043987 = 0.823981407 L/min, 2.20571448 mol/h, carrying p_w / (p - p_w)
    // = 3.16853141 / 98.1564686 = 0.0322804137 of vapour: 1.28269279 g/h x (2501 - 2.361 x 25) J/g / 3600
    // = 0.870084368 W. No loss at the ambient: 63.7706413 W, over 5244.28573 J/K: +0.0121600242 K in 1 s.
    expectNear(5244.2857294888L, stillAir(0).joulesPerKelvin, "heat capacity");
    expectNear(63.7706412894147L, netHeatWatts(sixCells(), stillAir(0.5L), 25), "net heat");
    const WarmUp second = warmUp(sixCells(), stillAir(0.5L), 1.0L / 60);
    expectNear(25.0121600241823L, second.endCelsius, "after one second");
}

TEST(OperatingPointHeat, SteadyTemperatureBalancesTheHeat)
{
    // The gas leaves saturated: near boiling it carries p_w / (p - p_w) moles of steam per mole, 27 at 99 °C,
    // whose latent heat, 8.56 W per amp per water cell there, outruns the 0.819 W of 2.3 V per water cell
    // however little the air cools. Only far above the recommended volts does the heat outrun it: 12 V per
    // water cell draw 245 A and give 6 x 245 x 10.5 = 15.5 kW against 12.6 kW of steam.
    Cell overdriven = sixCells();
    overdriven.voltsPerCell = 12;
    struct Row {
        Cell cell;
        Extended cooling; // W/K
        bool belowBoiling;
    } rows[] = {{sixCells(), 5, true}, {sixCells(), 0.5L, true}, {sixCells(), 0, true}, {overdriven, 0.5L, false}};
    for (const Row& row : rows) {
        const std::optional<Extended> steady = steadyCelsius(row.cell, stillAir(row.cooling));
        ASSERT_TRUE(steady) << double(row.cooling);
        EXPECT_EQ(row.belowBoiling, std::isfinite(*steady)) << double(row.cooling);
        const WarmUp day = warmUp(row.cell, stillAir(row.cooling), 1440);
        EXPECT_EQ(1441u, day.points.size());
        for (std::size_t at = 1; at < day.points.size(); ++at)
            ASSERT_GE(day.points[at].celsius, day.points[at - 1].celsius);
        if (std::isfinite(*steady)) {
            EXPECT_NEAR(0, double(netHeatWatts(row.cell, stillAir(row.cooling), *steady)), 1e-6);
            EXPECT_FALSE(day.minutesToBoil);
        } else {
            // It boils, and stays at the temperature it boils from (1 K below 100 °C).
            ASSERT_TRUE(day.minutesToBoil);
            EXPECT_EQ(99, double(day.endCelsius));
        }
    }
    // The day's run ends at the steady temperature.
    EXPECT_NEAR(double(*steadyCelsius(sixCells(), stillAir(0.5L))),
                double(warmUp(sixCells(), stillAir(0.5L), 1440).endCelsius), 0.01);
    // 5 W/K: 64.6 W of heat settles near 25 + 64.6 / 5 with more current as it warms: above 37.9 °C.
    EXPECT_GT(double(*steadyCelsius(sixCells(), stillAir(5))), 37.9);
    // 47.4102673 kPa is the vapour pressure at 80 °C; above 101.31 kPa the model stops at 100 °C.
    EXPECT_NEAR(80, double(boilingCelsius(47.4102672769701L)), 1e-9);
    EXPECT_EQ(100, double(boilingCelsius(200)));
}

// Whatever the kept results were computed from, each figure of the cell, of its surroundings and the run's
// minutes changes what Heating answers, to what a fresh computation gives.
TEST(OperatingPointHeat, KeptResultsFollowEveryFigureTheyAreComputedFrom)
{
    struct Change {
        const char* what;
        void (*apply)(Cell&, Surroundings&, Extended&);
    } changes[] = {
        {"molarity", [](Cell& c, Surroundings&, Extended&) { c.molarity *= 1.5L; }},
        {"area", [](Cell& c, Surroundings&, Extended&) { c.areaCm2 *= 1.5L; }},
        {"gap", [](Cell& c, Surroundings&, Extended&) { c.gapCm *= 0.5L; }},
        {"bubbles", [](Cell& c, Surroundings&, Extended&) { c.bubbleFactor = 1.1L; }},
        {"onset", [](Cell& c, Surroundings&, Extended&) { c.onsetVolts = 1.6L; }},
        {"volts per cell", [](Cell& c, Surroundings&, Extended&) { c.voltsPerCell = 2.6L; }},
        {"series cells", [](Cell& c, Surroundings&, Extended&) { c.seriesCells = 4; }},
        {"paths", [](Cell& c, Surroundings&, Extended&) { c.paths = 2; }},
        {"amps per path amp", [](Cell& c, Surroundings&, Extended&) { c.panelAmpsPerPathAmp = 2; }},
        {"limit", [](Cell& c, Surroundings&, Extended&) { c.panelAmpsLimit = 10; }},
        {"ambient", [](Cell&, Surroundings& s, Extended&) { s.ambientCelsius = 30; }},
        {"heat capacity", [](Cell&, Surroundings& s, Extended&) { s.joulesPerKelvin *= 0.5L; }},
        {"cooling", [](Cell&, Surroundings& s, Extended&) { s.coolingWattsPerKelvin = 2; }},
        {"current efficiency", [](Cell&, Surroundings& s, Extended&) { s.currentEfficiency = 0.5L; }},
        {"pressure", [](Cell&, Surroundings& s, Extended&) { s.kilopascals = 50; }},
        {"minutes", [](Cell&, Surroundings&, Extended& m) { m = 30; }},
    };
    Heating heating;
    for (const Change& change : changes) {
        // The start again, then the change: each answer must be the fresh one for what it is asked.
        for (const bool changed : {false, true}) {
            Cell cell = sixCells();
            Surroundings around = stillAir(0.5L);
            Extended minutes = 60;
            if (changed)
                change.apply(cell, around, minutes);
            const WarmUp& kept = heating.warmUp(cell, around, minutes);
            const WarmUp fresh = warmUp(cell, around, minutes);
            EXPECT_EQ(fresh.endCelsius, kept.endCelsius) << change.what << changed;
            EXPECT_EQ(fresh.points.size(), kept.points.size()) << change.what << changed;
            EXPECT_EQ(fresh.minutesToHot, kept.minutesToHot) << change.what << changed;
            EXPECT_EQ(steadyCelsius(cell, around), heating.steadyCelsius(cell, around)) << change.what << changed;
            EXPECT_EQ(boilsFromCelsius(around), heating.boilsFromCelsius(around)) << change.what << changed;
        }
    }
    // An error is kept as one too: below the thermoneutral volts the cell cools itself below freezing, where
    // the warm-up has no answer, asked once or twice.
    Surroundings frozen = stillAir(0.5L);
    frozen.ambientCelsius = 0;
    Cell cooling = sixCells();
    cooling.onsetVolts = 1;
    cooling.voltsPerCell = 1.3L;
    EXPECT_THROW(warmUp(cooling, frozen, 60), CalcError);
    for (int time = 0; time < 2; ++time)
        EXPECT_THROW(heating.warmUp(cooling, frozen, 60), CalcError);
}

// The page's defaults for the cell above, on a flat plate panel of 6 x 6 in. plates in inches.
PointTexts defaults() { return {"10", "25", "1", "1.75", "1.3", "10", "", "120", "3", "3", "55", "27"}; }
CellTexts inches() { return {"0.125", "0.065", "8", "8", "3", "100", "101.325"}; }
designcheck::PanelValues panel()
{
    designcheck::PanelValues values;
    values.supplyVolts = 13.8L;
    values.waterCells = 6;
    values.stacks = 1;
    values.area = 36;
    values.voltsPerCell = 2.3L;
    values.recommendedAmps = 36 * 0.54L; // 19.44 A
    return values;
}

TEST(OperatingPointPage, FromTheInputTextsToTheFiguresShown)
{
    Heating heating;
    const PointResults point =
        operatingPoint(designcheck::PanelKind::FlatRectangle, panel(), inches(), defaults(), 2.54L, kPoint, heating);
    EXPECT_TRUE(point.refusals.empty());
    ASSERT_TRUE(point.ampsCold);
    expectNear(13.1544008255890L, *point.ampsCold, "cold amps");
    ASSERT_TRUE(point.ampsHot && point.gasHot && point.fuse && point.wire && point.engineFuelWatts);
    // The gas and its energy follow the hot amps: 6 x 0.01043987 L/min per amp, and on the lower heating
    // value (I x 6 x k / 22.414 x 2/3 / 60) x 241830 W.
    expectNear(*point.ampsHot * 6 * 0.0003689L * 28.3L, *point.gasHot, "gas");
    expectNear(*point.gasHot / 22.414L * 2 / 3 / 60 * 241830, *point.gasEnergyWatts, "gas energy");
    // 13.8 V x I / (0.55 x 0.27)
    expectNear(13.8L * *point.ampsHot / (0.55L * 0.27L), *point.engineFuelWatts, "engine fuel");
    ASSERT_TRUE(point.chartsOf);
    const Charts drawn = charts(*point.chartsOf, heating);
    EXPECT_EQ(61u, drawn.currentVoltage.rows.size());
    EXPECT_EQ(121u, drawn.warmUp.rows.size());
    EXPECT_EQ(60u, drawn.gas.rows.size());
    // The chart's rows at the panel's volts: x = 13.8 at step 40 of 60 up to 20.7 V.
    expectNear(13.8L, drawn.currentVoltage.rows[40][0], "volts");
    expectNear(*point.ampsCold, drawn.currentVoltage.rows[40][1], "cold curve");
    expectNear(*point.ampsHot, drawn.currentVoltage.rows[40][2], "hot curve");
    EXPECT_EQ(point.ampsHot, drawn.currentVoltage.markY);
    EXPECT_EQ(point.recommendedAmps, drawn.gas.markX);
}

TEST(OperatingPointPage, WarningsAndHeldInputs)
{
    struct Row {
        const char* what;
        std::string PointTexts::*field;
        const char* text;
        std::optional<Warning> warning;
        std::optional<Input> refused;
        bool ampsShown;
    } rows[] = {
        // 700 g/L is 12.48 mol/L, beyond the correlation.
        {"too strong", &PointTexts::concentration, "700", Warning::Concentration, std::nullopt, false},
        {"too hot", &PointTexts::ambient, "101", std::nullopt, Input::Ambient, false},
        {"bubbles below 1", &PointTexts::bubbles, "0.9", std::nullopt, Input::Bubbles, false},
        {"no run", &PointTexts::minutes, "0", std::nullopt, Input::Minutes, true},
        // Without cooling it settles near boiling, carrying 64.6 W away as steam, at 1.55 times the cold amps.
        {"no cooling: it runs away", &PointTexts::cooling, "0", Warning::Runaway, std::nullopt, true},
        {"strong: above the plates' maximum", &PointTexts::concentration, "60", Warning::Overload, std::nullopt, true},
        {"not a number", &PointTexts::concentration, "x", std::nullopt, std::nullopt, false},
    };
    // One kept warm-up for all the rows, as the page keeps it: each row must still see its own.
    Heating heating;
    for (const Row& row : rows) {
        PointTexts texts = defaults();
        texts.*row.field = row.text;
        const PointResults point =
            operatingPoint(designcheck::PanelKind::FlatRectangle, panel(), inches(), texts, 2.54L, kPoint, heating);
        if (row.warning) {
            EXPECT_NE(point.warnings.end(), std::find(point.warnings.begin(), point.warnings.end(), *row.warning))
                << row.what;
        }
        EXPECT_EQ(row.refused.has_value(), !point.refusals.empty()) << row.what;
        if (row.refused && !point.refusals.empty()) {
            EXPECT_EQ(*row.refused, point.refusals.front().input) << row.what;
        }
        EXPECT_EQ(row.ampsShown, point.ampsCold.has_value()) << row.what;
    }
}

TEST(OperatingPointPage, ReverseConcentrationDrawsTheReverseDesignsAmps)
{
    // The cell above run backwards: 2.3 V per water cell, 13.1544008 A through 36 in² at 25 °C need
    // sigma = 0.0425035818 S/cm, 10 g/L.
    designcheck::ReverseResults reverse;
    reverse.voltsPerCell = 2.3L;
    reverse.amps = 13.1544008255890L;
    reverse.plateArea = 36;
    Heating heating;
    const Figure grams = reverseConcentration(reverse, inches(), defaults(), 2.54L, kPoint, heating);
    ASSERT_TRUE(grams);
    EXPECT_NEAR(10, double(*grams), 1e-6);
    // A thousand amps would need far more than 6 mol/L; below the onset no concentration draws any.
    reverse.amps = 1000;
    EXPECT_FALSE(reverseConcentration(reverse, inches(), defaults(), 2.54L, kPoint, heating));
    EXPECT_FALSE(reverseConcentration(reverse, inches(), defaults(), 2.54L, kPoint, heating).held());
    reverse.amps = 13.1544008255890L;
    reverse.voltsPerCell = 1.7L;
    EXPECT_FALSE(reverseConcentration(reverse, inches(), defaults(), 2.54L, kPoint, heating));
    // A refused temperature is named by the page: the concentration is held back.
    PointTexts hot = defaults();
    hot.ambient = "101";
    EXPECT_TRUE(reverseConcentration(reverse, inches(), hot, 2.54L, kPoint, heating).held());
}

} // namespace
} // namespace quenlor::operatingpoint

// SPDX-License-Identifier: GPL-3.0-or-later
// The design check against worked examples, from a panel's input texts to the figures shown. Each was
// worked out by hand to 30 significant digits with the arithmetic in its comment. Shared figures:
//   gas per amp per water cell  k = 0.0003689 ft³/min x 28.3 L = 0.01043987 L/min
//   5 A through 1 water cell    G = 5 k = 0.05219935 L/min dry at 0 °C and 1 atm
//   vapour pressure (Buck)      p_w(25) = 0.61121 exp((18.678 - 25/234.5) 25/282.14)  = 3.16853141 kPa
//                               p_w(80) = 0.61121 exp((18.678 - 80/234.5) 80/337.14)  = 47.4102673 kPa
//   the gas at one atmosphere and 25 °C, as it leaks: Q = G 298.15 / 273.15 = 0.0569767765 L/min, H = 2/3 Q

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "designcheck/check.h"
#include "designcheck/formulas.h"

namespace quenlor::designcheck {
namespace {

const Separators kPoint{".", ","};
constexpr Extended kInchDensity = 0.54L;
constexpr Extended kNever = std::numeric_limits<Extended>::infinity();

// The page's defaults: 100 %, 25 °C, 101.325 kPa, 200 L closed, no fresh air, 1 L of water, no bottle test.
ConditionTexts defaults() { return {"100", "25", "101.325", "200", "0", "1", "1", "", "25"}; }

// A flat plate rectangle panel: volts, water cells, stacks, amps and a 4 x 4 inch plate.
PanelTexts flat(const char* volts, const char* cells, const char* amps)
{
    return {volts, cells, "1", amps, "4", "4", ""};
}

struct Row {
    const char* what;
    PanelKind kind;
    PanelTexts panel;
    ConditionTexts conditions;
    Figure CheckResults::*result;
    Extended expected;
};

ConditionTexts with(ConditionTexts texts, std::string ConditionTexts::*field, const char* value)
{
    texts.*field = value;
    return texts;
}

TEST(DesignCheckWorkedExamples, FromThePanelsInputsToTheFiguresShown)
{
    const ConditionTexts at200kPa = with(defaults(), &ConditionTexts::kilopascals, "200");
    const ConditionTexts at80 = with(defaults(), &ConditionTexts::gasCelsius, "80");
    const ConditionTexts ventilated = with(defaults(), &ConditionTexts::ventilation, "1");
    ConditionTexts bottle = defaults();
    bottle.bottleSeconds = "60";
    const PanelTexts fiveAmps = flat("12", "1", "5");
    const PanelTexts testCell = flat("13.8", "6", "0.04");
    const PanelTexts heatIn = flat("1.47", "1", "5");
    const PanelTexts hundredAmps = flat("2", "1", "100");
    // 11 plates on the unipolar page, circle gaskets of 4 in.: 10 paths share 50 A in one column.
    const PanelTexts circlePack{"13.8", "10", "1", "50", "", "", "4"};
    const Row rows[] = {
        // At 200 kPa the gas still leaks into a space at one atmosphere: the times do not depend on the
        // pressure at the cell. t(s) = -V / Q ln(1 - s Q / H) = -200 / Q ln(1 - 1.5 s)
        //   1 %: 200 / 0.0569767765 x -ln(0.985) = 3510.20 x 0.0151136378 = 53.0518218
        //   4 %: 200 / 0.0569767765 x -ln(0.94)  = 3510.20 x 0.0618754037 = 217.194757
        {"200 kPa: minutes to 1 %", PanelKind::FlatRectangle, fiveAmps, at200kPa, &CheckResults::minutesToQuarterLimit,
         53.0518217946407579036940367935L},
        {"200 kPa: minutes to 4 %", PanelKind::FlatRectangle, fiveAmps, at200kPa, &CheckResults::minutesToFlammable,
         217.194756998941627051606810817L},
        // The gas at the cell: G 298.15 / 273.15 x 101.325 / 200 = 0.0288659145
        {"200 kPa: gas at the cell", PanelKind::FlatRectangle, fiveAmps, at200kPa, &CheckResults::gasReal,
         0.0288659144832200713893465129050L},
        // 0.04 A through 6 water cells at 13.8 V: G = 0.04 x 6 x k = 0.0025055688 L/min, not the 0.003 shown.
        // Stored: G / 22.414 x 2/3 x 285830 / 60 = 0.355027 W of 13.8 x 0.04 = 0.552 W: 64.3151 %
        // (0.003 would give 77.01 %). Faraday's 10.454 mL/min per amp would give 64.40 %: the calculator's
        // gas constant is 0.13 % lower.
        {"0.04 A: gas", PanelKind::FlatRectangle, testCell, defaults(), &CheckResults::gasStandard, 0.0025055688L},
        {"0.04 A: efficiency", PanelKind::FlatRectangle, testCell, defaults(), &CheckResults::efficiency,
         64.3151352113866031797759250710L},
        // Heat: 0.552 x (1 - 0.643151352) = 0.196980454 W
        {"0.04 A: heat", PanelKind::FlatRectangle, testCell, defaults(), &CheckResults::heatWatts,
         0.196980453633145950447636893608L},
        // 1.47 V over one water cell, 5 A: 7.35 W; stored G / 22.414 x 2/3 x 285830 / 60 = 7.39624 W, 100.629 %,
        // and the heat 7.35 x (1 - 1.00629123) = -0.0462405 W: taken in from the surroundings.
        {"1.47 V: efficiency", PanelKind::FlatRectangle, heatIn, defaults(), &CheckResults::efficiency,
         100.629123119856590009173216097L},
        {"1.47 V: heat", PanelKind::FlatRectangle, heatIn, defaults(), &CheckResults::heatWatts,
         -0.0462405493094593656742313831633L},
        // 80 °C: dry G 353.15 / 273.15 = 0.0674874628; wet x 101.325 / (101.325 - 47.4102673) = 0.126832998,
        // 1.879 times the dry gas.
        {"80 °C: dry gas", PanelKind::FlatRectangle, fiveAmps, at80, &CheckResults::gasReal,
         0.0674874627585575691012264323632L},
        {"80 °C: wet gas", PanelKind::FlatRectangle, fiveAmps, at80, &CheckResults::gasWet,
         0.126832997561905613489264279600L},
        // Water: split G x 60 / 22.414 x 2/3 x 18.015 = 1.67818558 g/h, carried off as vapour
        // G x 60 / 22.414 x 47.4102673 / 53.9147327 x 18.015 = 2.21358494 g/h: 3.89177052 g/h, 2.32 times
        // the split water, 56.88 % of it vapour, and 1000 / 3.89177052 = 256.952458 hours from a litre.
        {"80 °C: water", PanelKind::FlatRectangle, fiveAmps, at80, &CheckResults::waterGramsPerHour,
         3.89177052080323739040853687320L},
        {"80 °C: vapour share", PanelKind::FlatRectangle, fiveAmps, at80, &CheckResults::vapourShare,
         56.8786090568213018982605302079L},
        {"80 °C: refill", PanelKind::FlatRectangle, fiveAmps, at80, &CheckResults::refillHours,
         256.952457667932121147716120399L},
        // 1 L/min of fresh air: the share settles at H / (Q + 1) = 0.0379845177 / 1.0569767765 = 3.5937 %, below
        // 4 %: never flammable. 1 % after -200 / 1.0569767765 ln(1 - 0.01 x 1.0569767765 / 0.0379845177)
        // = 189.219 x 0.326097 = 61.7037 minutes. Below 1 % for good with H / 0.01 - Q = 3.74148213 L/min.
        {"1 L/min of air: settles at", PanelKind::FlatRectangle, fiveAmps, ventilated, &CheckResults::steadyShare,
         3.59370111953905081774639828454L},
        {"1 L/min of air: minutes to 4 %", PanelKind::FlatRectangle, fiveAmps, ventilated,
         &CheckResults::minutesToFlammable, kNever},
        {"1 L/min of air: minutes to 1 %", PanelKind::FlatRectangle, fiveAmps, ventilated,
         &CheckResults::minutesToQuarterLimit, 61.7036699980334125889619914835L},
        {"1 L/min of air: air needed", PanelKind::FlatRectangle, fiveAmps, ventilated, &CheckResults::ventilationNeeded,
         3.74148213056623344926475074745L},
        // A litre over water at 25 °C in 60 s: 1 L/min x (101.325 - 3.16853141) / 101.325 x 273.15 / 298.15
        // = 0.887500699 L/min dry at 0 °C; of 100 A through one cell, 100 k = 1.043987 L/min: 85.0107 %.
        {"bottle: gas", PanelKind::FlatRectangle, hundredAmps, bottle, &CheckResults::measuredGas,
         0.887500699406748397320651887675L},
        {"bottle: current efficiency", PanelKind::FlatRectangle, hundredAmps, bottle, &CheckResults::measuredEfficiency,
         85.0107040994522343018305675909L},
        // The circle pack: 5 A per path through one opening of 2² x 3.14 = 12.56 in², which carries
        // 12.56 x 0.54 = 6.7824 A: 73.72 %. Every path's area would give 7.37 %. The gas is 50 k = 0.5219935.
        {"circle pack: load", PanelKind::UnipolarCircle, circlePack, defaults(), &CheckResults::load,
         73.7202170323189431469686246756L},
        {"circle pack: gas", PanelKind::UnipolarCircle, circlePack, defaults(), &CheckResults::gasStandard, 0.5219935L},
        // 12.52 V over 5 water cells: 2.504 V, whatever order the panel's fields were typed in.
        {"12.52 V on 5 cells", PanelKind::FlatRectangle, flat("12.52", "5", "5"), defaults(),
         &CheckResults::voltsPerCell, 2.504L},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const CheckResults results =
            checkDesign(panelValues(row.kind, row.panel, kInchDensity, kPoint), row.conditions, kPoint);
        const Figure& figure = results.*row.result;
        ASSERT_TRUE(figure.has_value());
        if (std::isinf(row.expected)) {
            EXPECT_EQ(*figure, row.expected);
            continue;
        }
        EXPECT_NEAR(static_cast<double>(*figure), static_cast<double>(row.expected),
                    std::fabs(static_cast<double>(row.expected)) * 1e-14);
    }
}

TEST(DesignCheckWorkedExamples, TheVapourPressureOfWater)
{
    // Buck's equation against the steam tables' 3.1699 kPa at 25 °C, 47.414 at 80 °C, 101.325 at 100 °C.
    EXPECT_NEAR(static_cast<double>(vapourPressure(25)), 3.1699, 0.002);
    EXPECT_NEAR(static_cast<double>(vapourPressure(80)), 47.414, 0.01);
    EXPECT_NEAR(static_cast<double>(vapourPressure(100)), 101.325, 0.03);
    EXPECT_NEAR(static_cast<double>(vapourPressure(0)), 0.61121, 1e-12);
}

TEST(DesignCheckWorkedExamples, WarningsOfTheWorkedExamples)
{
    struct WarningRow {
        const char* what;
        PanelTexts panel;
        ConditionTexts conditions;
        std::vector<Warning> warnings;
    };
    const WarningRow rows[] = {
        // 1.47 V: heat taken in, nothing impossible.
        {"1.47 V", flat("1.47", "1", "5"), defaults(), {Warning::TakesHeatIn}},
        {"1.2 V", flat("1.2", "1", "5"), defaults(), {Warning::BelowReversible}},
        // 0.04 A at 2.3 V: nothing to warn of.
        {"0.04 A", flat("13.8", "6", "0.04"), defaults(), {}},
        // 12.52 V over 5 cells: above 2.5 V.
        {"12.52 V", flat("12.52", "5", "1"), defaults(), {Warning::HighVolts}},
        // 5 A through 10 cells at 200 kPa into 10 L: Q = 0.569767765, -10 / Q ln(0.94) = 1.09 minutes to 4 %.
        {"200 kPa, 10 L",
         flat("24", "10", "5"),
         [] {
             ConditionTexts texts = with(defaults(), &ConditionTexts::kilopascals, "200");
             texts.enclosureLitres = "10";
             return texts;
         }(),
         {Warning::FlammableSoon}},
        // 1 L/min of air through 10 L: the share settles at 3.59 %, so nothing is ever flammable.
        {"10 L ventilated",
         flat("2.4", "1", "5"),
         [] {
             ConditionTexts texts = with(defaults(), &ConditionTexts::ventilation, "1");
             texts.enclosureLitres = "10";
             return texts;
         }(),
         {}},
        // At 90 °C water boils at 70.1 kPa: at 60 kPa the electrolyte boils.
        {"boiling",
         flat("2.4", "1", "5"),
         [] {
             ConditionTexts texts = with(defaults(), &ConditionTexts::gasCelsius, "90");
             texts.kilopascals = "60";
             return texts;
         }(),
         {Warning::Boiling}},
    };
    for (const WarningRow& row : rows) {
        SCOPED_TRACE(row.what);
        const CheckResults results =
            checkDesign(panelValues(PanelKind::FlatRectangle, row.panel, kInchDensity, kPoint), row.conditions, kPoint);
        EXPECT_EQ(warningsFor(results), row.warnings);
    }
}

} // namespace
} // namespace quenlor::designcheck

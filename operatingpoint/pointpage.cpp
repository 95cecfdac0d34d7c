// SPDX-License-Identifier: GPL-3.0-or-later
#include "operatingpoint/pointpage.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <tuple>
#include <vector>

#include "calculator/constants.h"
#include "designcheck/constants.h"
#include "model/errors.h"
#include "operatingpoint/electrolyte.h"

namespace quenlor::operatingpoint {
namespace {

using designcheck::PanelKind;

constexpr std::string_view kNever = "uresourcestrings.rschknever";
constexpr std::string_view kNotComputed = "uresourcestrings.rschkwarnnotcomputed";
constexpr std::string_view kReverseLine = "uresourcestrings.rsrevwarning";
constexpr std::string_view kAboveBoiling = "uresourcestrings.rsopaboveboiling";
constexpr std::string_view kWire = "uresourcestrings.rsopwire";
constexpr std::string_view kGasEnergy = "uresourcestrings.rsopgasenergy";
constexpr std::string_view kWarnConcentration = "uresourcestrings.rsopwarnconcentration";
constexpr std::string_view kWarnRunaway = "uresourcestrings.rsopwarnrunaway";
constexpr std::string_view kWarnNoSteady = "uresourcestrings.rsopwarnnosteady";
constexpr std::string_view kWarnBoiling = "uresourcestrings.rsopwarnboiling";
constexpr std::string_view kWarnOverload = "uresourcestrings.rsopwarnoverload";
constexpr std::string_view kWarnBeyondTables = "uresourcestrings.rsopwarnbeyondtables";
constexpr std::string_view kWarnNoConcentration = "uresourcestrings.rsopwarnnoconcentration";

// The generator size of each of chkSource's panels: length, width and depth; a round generator's diameter
// stands for its length and width, and a tube has none.
struct OuterSize {
    std::string_view length;
    std::string_view width;
    std::string_view depth;
};
constexpr std::array<OuterSize, 5> kOuterSizes{{
    {"txtGDuzina", "txtGSirina", "txtGDebljina"},
    {"txtGPrecnik", "txtGPrecnik", "txtGDebljina1"},
    {"", "", ""},
    {"txtGDuzina1", "txtGSirina1", "txtGDebljina2"},
    {"txtGPrecnik1", "txtGPrecnik1", "txtGDebljina3"},
}};

// Hands a chart its points, their rows those of `rows`, unless it shows them already. The rows are compared
// where they lie and copied only when they differ: copying them (121 rows of the warm-up, 61 and 60 of the
// others) at every event was most of an event's time once the model's results were kept.
void showPoints(Chart& chart, ChartPoints points, const ChartRows& rows)
{
    // Every member but the rows, which `points` does not hold yet.
    const auto rest = [](const ChartPoints& p) {
        return std::tie(p.xTitle, p.leftTitle, p.rightTitle, p.curves, p.onRight, p.markName, p.markX, p.markY,
                        p.levelName, p.level);
    };
    if (chart.points().rows == rows.rows && rest(chart.points()) == rest(points))
        return;
    points.rows = rows.rows;
    chart.setPoints(std::move(points));
}

} // namespace

PointPage::PointPage(Form& form, const texts::TextTable& texts, Calculator& calculator, designcheck::CheckPage& check)
    : form_(form), texts_(texts), calculator_(calculator), check_(check)
{
    for (TextBox* input : {&opConcentration, &opAmbient, &opElectrolyteLitres, &opOnset, &opBubbles, &opCooling,
                           &opCurrentLimit, &opMinutes, &opWireLength, &opWireDrop, &opAlternator, &opEngine})
        input->onKeyPress = calculator_.numericKeyFilter();
    opApply.onClick = [this](Control*) { apply(); };
    resultsWork_ =
        form_.addPutOffWork({&opAmpsCold.box, &opAmpsHot.box, &opSteadyTemp.box, &opTimeTo60.box, &opTimeToBoil.box,
                             &opGasHot.box, &opEfficiencyHot.box, &opWireSize.box, &opFuse.box, &opEngineFuel.box,
                             &opGasEnergy.box, &opWarnings, &opChartIV, &opChartWarmup, &opChartGas},
                            [this] { recalculate(); });
    reverseWork_ = form_.addPutOffWork({&revConcentration}, [this] { showReverseConcentration(); });
    form_.addEventEndObserver([this] {
        form_.putOffWhileBehind(reverseWork_, pgDesignCheck);
        form_.putOffWhileBehind(resultsWork_, pgOperatingPoint);
    });
}

PointTexts PointPage::pointTexts() const
{
    return {opConcentration.text(), opAmbient.text(),  opElectrolyteLitres.text(), opOnset.text(),
            opBubbles.text(),       opCooling.text(),  opCurrentLimit.text(),      opMinutes.text(),
            opWireLength.text(),    opWireDrop.text(), opAlternator.text(),        opEngine.text()};
}

CellTexts PointPage::cellTexts(PanelKind kind) const
{
    const OuterSize& outer = kOuterSizes[static_cast<std::size_t>(kind)];
    const auto text = [&](std::string_view name) { return name.empty() ? std::string() : box(name).text(); };
    const designcheck::ConditionTexts conditions = check_.conditionTexts();
    return {txtDebljinaDihtunga.text(), txtDebljinaPloce.text(),      text(outer.length),    text(outer.width),
            text(outer.depth),          conditions.currentEfficiency, conditions.kilopascals};
}

Value PointPage::centimetresPerUnit() const
{
    // The current density tells the selected system: per square centimetre, or per square inch.
    const std::optional<Extended> density = calculator_.currentDensity();
    if (!density)
        return std::nullopt;
    return *density == kInchCurrentDensity ? kCentimetresPerInch : 1.0L;
}

std::string PointPage::fixed(Extended value, int decimals) const
{
    if (std::isinf(value))
        return texts_.current(kNever);
    return form_.formatted().fixedUnpadded(value, decimals);
}

std::string PointPage::sentence(std::string_view key, std::initializer_list<std::string> arguments) const
{
    return texts::fillIn(texts_.current(key), arguments);
}

std::string PointPage::captionOf(Input input) const
{
    switch (input) {
    case Input::Ambient: return designcheck::captionOfField(form_, opAmbient.name());
    case Input::ElectrolyteLitres: return designcheck::captionOfField(form_, opElectrolyteLitres.name());
    case Input::Onset: return designcheck::captionOfField(form_, opOnset.name());
    case Input::Bubbles: return designcheck::captionOfField(form_, opBubbles.name());
    case Input::Cooling: return designcheck::captionOfField(form_, opCooling.name());
    case Input::CurrentLimit: return designcheck::captionOfField(form_, opCurrentLimit.name());
    case Input::Minutes: return designcheck::captionOfField(form_, opMinutes.name());
    case Input::WireLength: return designcheck::captionOfField(form_, opWireLength.name());
    case Input::WireDrop: return designcheck::captionOfField(form_, opWireDrop.name());
    case Input::Alternator: return designcheck::captionOfField(form_, opAlternator.name());
    case Input::Engine: return designcheck::captionOfField(form_, opEngine.name());
    case Input::CurrentEfficiency: return designcheck::captionOfField(form_, "chkFaraday");
    case Input::Pressure: return designcheck::captionOfField(form_, "chkPressure");
    }
    return {};
}

std::string PointPage::warning(Warning warning) const
{
    const PointResults& r = results_;
    switch (warning) {
    case Warning::Concentration: {
        const Value grams = TryParseFloat(opConcentration.text(), form_.separators());
        return sentence(kWarnConcentration, {FormatGeneral(grams.value_or(0), form_.separators()),
                                             fixed(kohMolarity(grams.value_or(0)), 2)});
    }
    case Warning::Runaway: return sentence(kWarnRunaway, {fixed(*r.ampsCold, 2), fixed(*r.ampsHot, 2)});
    case Warning::NoSteady: return sentence(kWarnNoSteady, {});
    case Warning::Boiling: return sentence(kWarnBoiling, {fixed(*r.minutesToBoil, 2), fixed(*r.boilsFrom, 2)});
    case Warning::Overload: return sentence(kWarnOverload, {fixed(*r.hotPlateAmps, 2), fixed(*r.plateMaximum, 2)});
    case Warning::BeyondTables: return sentence(kWarnBeyondTables, {fixed(*r.supplyAmpsHot, 2)});
    }
    return {};
}

void PointPage::recalculate()
{
    form_.settle(reverseWork_); // the warnings name a reverse design that no concentration serves
    try {
        const std::optional<designcheck::CheckPage::CheckedPanel> panel = check_.checkedPanel();
        if (panel) {
            // The warm-up's steps, one a second, are nearly all of the page's time: an event that changed
            // nothing the model reads (an edit of another panel or page) keeps the results it computed.
            ModelInputs inputs{panel->kind, panel->values, cellTexts(panel->kind), pointTexts(), centimetresPerUnit()};
            if (!computedFrom_ || !(*computedFrom_ == inputs)) {
                computedFrom_.reset();
                results_ = operatingPoint(inputs.kind, inputs.panel, inputs.cell, inputs.point,
                                          inputs.centimetresPerUnit, form_.separators(), heating_);
                computedFrom_ = std::move(inputs);
            }
        } else {
            results_ = {};
            computedFrom_.reset();
        }
        const PointResults& r = results_;
        if (r.chartsOf != chartsFrom_) {
            chartsFrom_.reset();
            charts_ = r.chartsOf ? charts(*r.chartsOf, heating_) : Charts{};
            chartsFrom_ = r.chartsOf;
        }

        const auto number = [&](const Figure& value, int decimals) -> std::optional<std::string> {
            return value ? std::optional(fixed(*value, decimals)) : std::nullopt;
        };
        struct Shown {
            const Output& output;
            std::optional<std::string> text;
            bool named; // an empty one needs a line of its own: not where a refused input's line names it
        };
        const auto shown = [&](const Output& output, const Figure& value, int decimals) {
            return Shown{output, number(value, decimals), !value.held()};
        };
        std::optional<std::string> steady = number(r.steadyCelsius, 2);
        if (r.steadyCelsius && std::isinf(*r.steadyCelsius))
            steady = texts_.current(kAboveBoiling);
        // Amps beyond the tables have a warning of their own.
        const bool beyondTables = std::ranges::find(r.warnings, Warning::BeyondTables) != r.warnings.end();
        std::optional<std::string> wire;
        if (r.wire)
            wire = sentence(kWire, {FormatGeneral(r.wire->squareMillimetres, form_.separators()), r.wire->awg});
        std::optional<std::string> gasEnergy;
        if (r.gasEnergyWatts)
            gasEnergy = sentence(kGasEnergy, {fixed(*r.gasEnergyWatts, 2),
                                              r.gasEnergyShare ? fixed(*r.gasEnergyShare, 2) : std::string()});
        const Shown outputs[] = {
            shown(opAmpsCold, r.ampsCold, 2),
            shown(opAmpsHot, r.ampsHot, 2),
            {opSteadyTemp, steady, !r.steadyCelsius.held()},
            shown(opTimeTo60, r.minutesToHot, 2),
            shown(opTimeToBoil, r.minutesToBoil, 2),
            shown(opGasHot, r.gasHot, 3),
            shown(opEfficiencyHot, r.efficiencyHot, 2),
            {opWireSize, wire, !r.wireSquareMillimetres.held() && !r.fuse.held() && !beyondTables},
            {opFuse, r.fuse ? std::optional(FormatGeneral(*r.fuse, form_.separators())) : std::nullopt,
             !r.fuse.held() && !beyondTables},
            shown(opEngineFuel, r.engineFuelWatts, 2),
            {opGasEnergy, gasEnergy, !r.gasEnergyWatts.held()},
        };

        std::vector<std::string> lines;
        for (const Refusal& refused : r.refusals)
            lines.push_back(
                designcheck::refusalSentence(texts_, form_.separators(), captionOf(refused.input), refused.range));
        for (const Warning raised : r.warnings)
            lines.push_back(warning(raised));
        for (const Shown& output : outputs) {
            output.output.box.write(output.text.value_or(""));
            if (!output.text && output.named)
                lines.push_back(sentence(kNotComputed, {output.output.label.caption()}));
        }

        if (!reverseGrams_ && !reverseGrams_.held())
            lines.push_back(sentence(kReverseLine, {texts_.current(kWarnNoConcentration)}));

        showCharts();

        std::string memo;
        for (const std::string& line : lines)
            memo += line + "\n";
        if (opWarnings.caption() != memo)
            opWarnings.setCaption(memo);
    } catch (const CalcError&) {
        // A warning's figure, computed here, may still overflow: what could not be shown keeps its text.
    }
}

void PointPage::showReverseConcentration()
{
    try {
        const designcheck::ReverseResults design = check_.reverseDesign();
        const PointTexts texts = pointTexts();
        ReverseInputs reverse{design.voltsPerCell, design.amps,   design.plateArea, txtDebljinaDihtunga.text(),
                              texts.ambient,       texts.bubbles, texts.onset,      centimetresPerUnit()};
        if (!reverseFrom_ || !(*reverseFrom_ == reverse)) {
            reverseFrom_.reset();
            reverseGrams_ = reverseConcentration(design, cellTexts(PanelKind::FlatRectangle), texts,
                                                 reverse.centimetresPerUnit, form_.separators(), heating_);
            reverseFrom_ = std::move(reverse);
        }
        revConcentration.write(reverseGrams_ ? fixed(*reverseGrams_, 2) : "");
    } catch (const CalcError&) {
        // Grams that cannot be written: the box keeps its text.
    }
}

void PointPage::showCharts()
{
    const auto text = [&](std::string_view key) { return texts_.current(key); };
    const Charts& c = charts_;
    const auto chart = [&](std::string_view x, std::string_view left, std::string_view right,
                           std::initializer_list<std::string_view> curves, const ChartRows& rows) {
        ChartPoints points;
        points.xTitle = text(x);
        points.leftTitle = text(left);
        points.rightTitle = right.empty() ? std::string() : text(right);
        for (const std::string_view curve : curves) {
            points.curves.push_back(text(curve));
            points.onRight.push_back(!right.empty() && points.curves.size() > 1);
        }
        points.markX = rows.markX;
        points.markY = rows.markY;
        points.level = rows.limit;
        return points;
    };
    constexpr std::string_view amps = "uresourcestrings.rsopaxisamps";

    ChartPoints iv = chart("uresourcestrings.rsopaxissupplyvolts", amps, "",
                           {"uresourcestrings.rsopcurvecold", "uresourcestrings.rsopcurvehot"}, c.currentVoltage);
    iv.markName = text("uresourcestrings.rsopmarkoperating");
    iv.levelName = text("uresourcestrings.rsopmarklimit");
    showPoints(opChartIV, std::move(iv), c.currentVoltage);
    showPoints(opChartWarmup,
               chart("uresourcestrings.rsopaxisminutes", "uresourcestrings.rsopaxiscelsius", amps,
                     {"uresourcestrings.rsopcurvetemperature", "uresourcestrings.rsopcurveamps"}, c.warmUp),
               c.warmUp);
    ChartPoints gas = chart(amps, "uresourcestrings.rsopaxisgas", "uresourcestrings.rsopaxisefficiency",
                            {"uresourcestrings.rsopcurvegas", "uresourcestrings.rsopcurveefficiency"}, c.gas);
    gas.markName = text("uresourcestrings.rsopmarkmaximum");
    showPoints(opChartGas, std::move(gas), c.gas);
}

void PointPage::apply()
{
    form_.settle(resultsWork_); // the results of the inputs as they are, if put off
    const std::optional<designcheck::CheckPage::CheckedPanel> panel = check_.checkedPanel();
    if (!panel || !results_.ampsHot)
        return;
    std::string amps;
    try {
        amps = fixed(*results_.ampsHot, 2);
    } catch (const CalcError&) {
        return; // amps that cannot be written: the panel stays as it is
    }
    // The panel's own handlers run and answer for themselves, as after a user's typing.
    panel->amps.userEdit(amps);
}

} // namespace quenlor::operatingpoint

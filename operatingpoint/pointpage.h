// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Operating Point page at work: it recalculates after the Design Check at the end of every event of the
// window, from the panel that the Design Check checks, and its button enters the current it finds as that
// panel's operating amps. It writes the reverse design's concentration on the Design Check page. Its warm-up
// takes a vapour pressure for every second of the run, a millisecond or two: while the page is not in
// front, its results are brought up to date only when one of them is read (Form::putOffWhileBehind), so
// typing on another page or a script of edits does not wait for it; the concentration likewise while the
// Design Check page is behind. Nothing here shows a message or reaches the report of uncaught errors:
// what cannot be computed shows an empty text, and the warnings name it. Outputs show trimmed fixed
// formats, as the Design Check's do.

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "calculator/calculator.h"
#include "designcheck/checkpage.h"
#include "model/form.h"
#include "operatingpoint/point.h"
#include "texts/interfacetexts.h"

namespace quenlor::operatingpoint {

class PointPage {
public:
    // Binds the page loaded by loadPage: the numeric key filter on its inputs, recalculation at the end of
    // every event (after the Design Check's, which is bound first), Use this current on its button.
    PointPage(Form& form, const texts::TextTable& texts, Calculator& calculator, designcheck::CheckPage& check);
    PointPage(const PointPage&) = delete;
    PointPage& operator=(const PointPage&) = delete;

    // Enters the amps at the end of the run, rounded to two decimals, as the checked panel's operating amps,
    // as a user types them; nothing when they cannot be computed.
    void apply();

private:
    struct Output {
        TextBox& box;
        const Control& label;
    };

    // Everything the model computes the page from. The form's separators are left out: they stay as
    // the program started.
    struct ModelInputs {
        designcheck::PanelKind kind;
        designcheck::PanelValues panel;
        CellTexts cell;
        PointTexts point;
        Value centimetresPerUnit;
        bool operator==(const ModelInputs&) const = default;
    };

    // Everything reverseConcentration reads: three of the reverse design's figures, the gap and three of
    // the page's inputs.
    struct ReverseInputs {
        Value voltsPerCell;
        Value amps;
        Value plateArea;
        std::string gap;
        std::string ambient;
        std::string bubbles;
        std::string onset;
        Value centimetresPerUnit;
        bool operator==(const ReverseInputs&) const = default;
    };

    // Every output, the warnings and the charts: put-off work.
    void recalculate();
    // The reverse design's concentration on the Design Check page: put-off work.
    void showReverseConcentration();
    PointTexts pointTexts() const;
    CellTexts cellTexts(designcheck::PanelKind kind) const;
    Value centimetresPerUnit() const;
    std::string captionOf(Input input) const;
    std::string warning(Warning warning) const;
    std::string sentence(std::string_view key, std::initializer_list<std::string> arguments) const;
    std::string fixed(Extended value, int decimals) const;
    // The charts' points, with their titles in the interface's language.
    void showCharts();

    Form& form_;
    const texts::TextTable& texts_;
    Calculator& calculator_;
    designcheck::CheckPage& check_;
    PointResults results_;
    std::optional<ModelInputs> computedFrom_; // what results_ were computed from
    // The charts' 240 points, kept with what they were computed from.
    Charts charts_;
    std::optional<ChartsOf> chartsFrom_;
    Heating heating_;
    // The form's put-off work: the page's results, and the concentration on the Design Check page.
    int resultsWork_ = 0;
    int reverseWork_ = 0;
    // The reverse design's concentration, a bisection of up to 100 rounds, kept with what it was computed
    // from.
    std::optional<ReverseInputs> reverseFrom_;
    Figure reverseGrams_;

    TextBox& box(std::string_view name) const { return form_.textBox(name); }
    Control& control(std::string_view name) const { return form_.control(name); }
    Output output(std::string_view name, std::string_view label) const { return {box(name), control(label)}; }

    TextBox& opConcentration = box("opConcentration");
    TextBox& opAmbient = box("opAmbient");
    TextBox& opElectrolyteLitres = box("opElectrolyteLitres");
    TextBox& opOnset = box("opOnset");
    TextBox& opBubbles = box("opBubbles");
    TextBox& opCooling = box("opCooling");
    TextBox& opCurrentLimit = box("opCurrentLimit");
    TextBox& opMinutes = box("opMinutes");
    TextBox& opWireLength = box("opWireLength");
    TextBox& opWireDrop = box("opWireDrop");
    TextBox& opAlternator = box("opAlternator");
    TextBox& opEngine = box("opEngine");
    const Output opAmpsCold = output("opAmpsCold", "lblOpAmpsCold");
    const Output opAmpsHot = output("opAmpsHot", "lblOpAmpsHot");
    const Output opSteadyTemp = output("opSteadyTemp", "lblOpSteadyTemp");
    const Output opTimeTo60 = output("opTimeTo60", "lblOpTimeTo60");
    const Output opTimeToBoil = output("opTimeToBoil", "lblOpTimeToBoil");
    const Output opGasHot = output("opGasHot", "lblOpGasHot");
    const Output opEfficiencyHot = output("opEfficiencyHot", "lblOpEfficiencyHot");
    const Output opWireSize = output("opWireSize", "lblOpWireSize");
    const Output opFuse = output("opFuse", "lblOpFuse");
    const Output opEngineFuel = output("opEngineFuel", "lblOpEngineFuel");
    const Output opGasEnergy = output("opGasEnergy", "lblOpGasEnergy");
    Control& opWarnings = control("opWarnings");
    Control& opApply = control("opApply");
    TextBox& revConcentration = box("revConcentration");
    Control& pgDesignCheck = control("pgDesignCheck");
    Control& pgOperatingPoint = control("pgOperatingPoint");
    Chart& opChartIV = form_.chart("opChartIV");
    Chart& opChartWarmup = form_.chart("opChartWarmup");
    Chart& opChartGas = form_.chart("opChartGas");

    // What the cell dimension page says of the gap and the plates.
    TextBox& txtDebljinaDihtunga = box("txtDebljinaDihtunga");
    TextBox& txtDebljinaPloce = box("txtDebljinaPloce");
};

} // namespace quenlor::operatingpoint

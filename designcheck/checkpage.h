// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Design Check page at work: it recalculates from the other pages and its own inputs at the end of every
// event of the window (each user action is one) while it is in front, and while it is behind when one of
// its results is read (Form::putOffWhileBehind), so that typing on another page does not format its forty
// figures at every key. Its Apply button enters the reverse design on the flat plate page. Nothing here
// ever shows a message or reaches the report of uncaught errors: what cannot be computed shows an empty
// text, and the warnings name it.
//
// Outputs show the model's fixed formats (two decimals, three for litres per minute) without the padding
// to eight characters that the calculator's own boxes keep: this page's boxes are new, and a trimmed text
// reads the same in the window and in a script. Counts show as whole numbers, a time that never comes as
// "never".

#include <array>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "calculator/calculator.h"
#include "designcheck/check.h"
#include "model/controlnames.h"
#include "model/form.h"
#include "texts/interfacetexts.h"

namespace quenlor::designcheck {

// The sentence that names an input refused outside its range, in the interface's language.
std::string refusalSentence(const texts::TextTable& texts, const Separators& separators, const std::string& caption,
                            const Range& range);
// The caption that names a field: the label beside it (model/fieldcaptions.h), else its name.
std::string captionOfField(const Form& form, std::string_view field);

class CheckPage {
public:
    // Binds the page loaded by loadPage: the calculator's numeric key filter on its inputs, recalculation
    // at the end of every event, Apply on its button.
    CheckPage(Form& form, const texts::TextTable& texts, Calculator& calculator);
    CheckPage(const CheckPage&) = delete;
    CheckPage& operator=(const CheckPage&) = delete;

    // Enters the reverse design on the flat plate page as a user types it, then brings that page to the
    // front; nothing when a number it enters cannot be computed.
    void apply();

    // The check of one of chkSource's panels, by its index, with the page's conditions, and the lines the
    // page lists for it: its refusals, then its warnings. A panel the check cannot compute has no lines.
    struct PanelCheck {
        CheckResults results;
        std::vector<std::string> lines;
        std::vector<std::pair<Input, std::string>> refusals; // each refused input with its line
        std::vector<std::pair<Warning, std::string>> warnings;
    };
    PanelCheck checkPanel(int index) const;
    int panelCount() const { return static_cast<int>(panels_.size()); }
    // The fields of a panel that the check reads its volts and its amps from.
    const TextBox& suppliedVoltsOf(int index) const { return panels_.at(static_cast<std::size_t>(index)).supplyVolts; }
    const TextBox& ampsOf(int index) const { return panels_.at(static_cast<std::size_t>(index)).amps; }
    // The panel that chkSource selects: its kind, its figures and the box of its operating amps; none
    // when no panel is selected.
    struct CheckedPanel {
        PanelKind kind;
        PanelValues values;
        TextBox& amps;
    };
    std::optional<CheckedPanel> checkedPanel() const;
    // The operating conditions and the reverse design as the page has them.
    ConditionTexts conditionTexts() const;
    ReverseResults reverseDesign() const;
    // What a person types in a panel itself, below its page's settings: its amps and its sizes.
    std::vector<const TextBox*> ownInputsOf(int index) const;

private:
    // The input fields of one panel of the other pages that the check reads; a shape reads only its own
    // sizes.
    struct Panel {
        PanelKind kind;
        TextBox& supplyVolts;
        TextBox& waterCells;
        TextBox& stacks;
        TextBox& amps;
        TextBox* length;
        TextBox* width;
        TextBox* diameter;
    };

    // An output box and the label that names it in the warnings.
    struct Output {
        TextBox& box;
        const Control& label;
    };

    // Everything the page is computed from.
    struct Inputs {
        int source; // chkSource's item
        PanelTexts panel;
        Value density;
        ConditionTexts conditions;
        ReverseTexts reverse;
        bool operator==(const Inputs&) const = default;
    };

    // Every output and the warnings from the selected panel and the page's inputs: put-off work.
    void recalculate();
    const Panel* panelAt(int index) const;
    PanelTexts panelTexts(const Panel* panel) const;
    Inputs inputs() const;
    PanelValues panelValues(const Panel* panel, const PanelTexts& texts, Value density) const;
    // The page shows what it computed from these inputs, none of its outputs written over since.
    bool stillShown(const Inputs& inputs) const;
    // The refusals and warnings of a check as sentences, in the order the page lists them.
    PanelCheck linesOf(CheckResults results, const Panel* panel) const;
    ReverseTexts reverseTexts() const;
    ReverseResults reverseDesign(const ReverseTexts& texts) const;
    // The reverse design of the inputs, computed again only when its own inputs changed: it reads none
    // of the panels, whose edits are the heaviest keystrokes.
    const ReverseResults& reverseFor(const Inputs& inputs);
    std::string warning(Warning warning, const CheckResults& results) const;
    std::string refusal(const Refusal& refused, const Panel* panel) const;
    // The caption that names an input: the page's own label, or the label beside a panel's field.
    std::string captionOf(Input input, const Panel* panel) const;
    std::string captionOf(const TextBox& field) const;
    // An interface text with %1, %2, ... replaced by the arguments.
    std::string sentence(std::string_view key, std::initializer_list<std::string> arguments) const;
    std::string fixed(Extended value, int decimals) const;
    std::string general(Extended value) const;

    Form& form_;
    const texts::TextTable& texts_;
    Calculator& calculator_;

    TextBox& box(std::string_view name) const { return form_.textBox(name); }
    Control& control(std::string_view name) const { return form_.control(name); }

    RadioGroup& chkSource = form_.radioGroup("chkSource");
    TextBox& chkFaraday = box("chkFaraday");
    TextBox& chkGasTemp = box("chkGasTemp");
    TextBox& chkPressure = box("chkPressure");
    TextBox& chkEnclosure = box("chkEnclosure");
    TextBox& chkVentilation = box("chkVentilation");
    TextBox& chkReservoir = box("chkReservoir");
    TextBox& chkBottleLitres = box("chkBottleLitres");
    TextBox& chkBottleSeconds = box("chkBottleSeconds");
    TextBox& chkBottleTemp = box("chkBottleTemp");
    const Output chkVoltsPerCell{box("chkVoltsPerCell"), control("lblChkVoltsPerCell")};
    const Output chkLoad{box("chkLoad"), control("lblChkLoad")};
    const Output chkGasStp{box("chkGasStp"), control("lblChkGasStp")};
    const Output chkGasReal{box("chkGasReal"), control("lblChkGasReal")};
    const Output chkGasWet{box("chkGasWet"), control("lblChkGasWet")};
    const Output chkMMW{box("chkMMW"), control("lblChkMMW")};
    const Output chkMMWReal{box("chkMMWReal"), control("lblChkMMWReal")};
    const Output chkEfficiency{box("chkEfficiency"), control("lblChkEfficiency")};
    const Output chkHeat{box("chkHeat"), control("lblChkHeat")};
    const Output chkWhPerLitre{box("chkWhPerLitre"), control("lblChkWhPerLitre")};
    const Output chkWaterUse{box("chkWaterUse"), control("lblChkWaterUse")};
    const Output chkVapourShare{box("chkVapourShare"), control("lblChkVapourShare")};
    const Output chkRefill{box("chkRefill"), control("lblChkRefill")};
    const Output chkTimeTo1{box("chkTimeTo1"), control("lblChkTimeTo1")};
    const Output chkTimeTo4{box("chkTimeTo4"), control("lblChkTimeTo4")};
    const Output chkSteadyShare{box("chkSteadyShare"), control("lblChkSteadyShare")};
    const Output chkVentilationNeeded{box("chkVentilationNeeded"), control("lblChkVentilationNeeded")};
    const Output chkMeasuredGas{box("chkMeasuredGas"), control("lblChkMeasuredGas")};
    const Output chkMeasuredEfficiency{box("chkMeasuredEfficiency"), control("lblChkMeasuredEfficiency")};
    Control& chkWarnings = control("chkWarnings");
    TextBox& revTargetLpm = box("revTargetLpm");
    TextBox& revSupplyVolts = box("revSupplyVolts");
    TextBox& revVoltsPerCell = box("revVoltsPerCell");
    TextBox& revStacks = box("revStacks");
    TextBox& revLoadTarget = box("revLoadTarget");
    const Output revWaterCells{box("revWaterCells"), control("lblRevWaterCells")};
    const Output revPlates{box("revPlates"), control("lblRevPlates")};
    const Output revActualVoltsPerCell{box("revActualVoltsPerCell"), control("lblRevActualVoltsPerCell")};
    const Output revAmps{box("revAmps"), control("lblRevAmps")};
    const Output revPlateArea{box("revPlateArea"), control("lblRevPlateArea")};
    const Output revPlateSide{box("revPlateSide"), control("lblRevPlateSide")};
    const Output revWatts{box("revWatts"), control("lblRevWatts")};
    Control& revApply = control("revApply");

    // Every output, in one list to compare with what the last recalculation wrote into them.
    const std::array<const Output*, 26> outputs_{&chkVoltsPerCell,
                                                 &chkLoad,
                                                 &chkGasStp,
                                                 &chkGasReal,
                                                 &chkGasWet,
                                                 &chkMMW,
                                                 &chkMMWReal,
                                                 &chkEfficiency,
                                                 &chkHeat,
                                                 &chkWhPerLitre,
                                                 &chkWaterUse,
                                                 &chkVapourShare,
                                                 &chkRefill,
                                                 &chkTimeTo1,
                                                 &chkTimeTo4,
                                                 &chkSteadyShare,
                                                 &chkVentilationNeeded,
                                                 &chkMeasuredGas,
                                                 &chkMeasuredEfficiency,
                                                 &revWaterCells,
                                                 &revPlates,
                                                 &revActualVoltsPerCell,
                                                 &revAmps,
                                                 &revPlateArea,
                                                 &revPlateSide,
                                                 &revWatts};
    struct Reverse {
        ReverseTexts texts;
        Value density;
        ReverseResults results;
    };
    std::optional<Reverse> reverse_;
    // What the last recalculation that ran to its end computed from, and wrote.
    std::optional<Inputs> shownFrom_;
    std::optional<PanelCheck> shownCheck_; // the check of shownFrom_'s panel, its lines in the page's warnings
    std::array<std::string, 26> shownTexts_;
    std::string shownWarnings_;

    // Where Apply enters the design.
    TextBox& rxNapon = box(kSupplyVolts);
    TextBox& rxBrojPloca = box(kSeriesPlates);
    TextBox& txtStak = box(kStacks);
    TextBox& txtDuzina = box(kPlateLength);
    TextBox& txtSirina = box(kPlateWidth);
    TextBox& txtRadniA = box(kOperatingAmps);
    PageControl& pgVrstaElektrode = form_.pageControl(kPages);
    Control& pgFlatPlate = control(kFlatPlatePage);
    Control& pgDesignCheck = control("pgDesignCheck");

    // chkSource's items, in order: the two gasket shapes and the tube of the flat plate page, the two
    // gasket shapes of the unipolar page.
    const std::vector<Panel> panels_{
        {PanelKind::FlatRectangle, box("rxNapon"), box("txtCelija"), box("txtStak"), box("txtRadniA"),
         &box("txtDuzina"), &box("txtSirina"), nullptr},
        {PanelKind::FlatRound, box("rxNapon"), box("txtCelija"), box("txtStak"), box("txtRadniAK"), nullptr, nullptr,
         &box("txtDuzinaK")},
        {PanelKind::Tube, box("rxNapon"), box("txtCelija"), box("txtStak"), box("txtOperativniU"), &box("txtDuzinaU"),
         nullptr, &box("txtPrecnikU")},
        {PanelKind::UnipolarRectangle, box("rxNapon1"), box("txtCelija1"), box("txtStak1"), box("txtRadniA1"),
         &box("txtDuzina1"), &box("txtSirina1"), nullptr},
        {PanelKind::UnipolarCircle, box("rxNapon1"), box("txtCelija1"), box("txtStak1"), box("txtRadniAK1"), nullptr,
         nullptr, &box("txtDuzinaK1")},
    };
};

} // namespace quenlor::designcheck

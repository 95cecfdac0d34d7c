// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Design Check page at work: it recalculates from the other pages and its own inputs at the end of every
// event of the window (each user action is one), and its Apply button enters the reverse design on the flat
// plate page. Nothing here ever shows a message or reaches the report of uncaught errors: what cannot be
// computed shows an empty text, and the warnings name it.
//
// Outputs show the model's fixed formats (two decimals, three for litres per minute) without the padding
// to eight characters that the calculator's own boxes keep: this page's boxes are new, and a trimmed text
// reads the same in the window and in a script. Counts show as whole numbers.

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "designcheck/check.h"
#include "calculator/calculator.h"
#include "model/controlnames.h"
#include "model/form.h"
#include "texts/interfacetexts.h"

namespace quenlor::designcheck {

class CheckPage {
public:
    // Binds the page loaded by loadPage: the calculator's numeric key filter on its inputs, recalculation
    // at the end of every event, Apply on its button.
    CheckPage(Form& form, const texts::TextTable& texts, Calculator& calculator);
    CheckPage(const CheckPage&) = delete;
    CheckPage& operator=(const CheckPage&) = delete;

    // Every output and the warnings from the selected panel and the page's inputs.
    void recalculate();
    // Enters the reverse design on the flat plate page as a user types it, then brings that page to the
    // front; nothing when a number it enters cannot be computed.
    void apply();

private:
    // The fields of one panel of the other pages that the check reads.
    struct Panel {
        TextBox& voltsPerCell;
        TextBox& gas;
        TextBox& watts;
        TextBox& amps;
        TextBox& maximumAmps;
    };

    // An output box and the label that names it in the warnings.
    struct Output {
        TextBox& box;
        const Control& label;
    };

    CheckTexts checkTexts() const;
    ReverseTexts reverseTexts() const;
    ReverseResults reverseDesign(const ReverseTexts& texts) const;
    std::string warning(Warning warning, const CheckResults& results) const;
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
    TextBox& chkReservoir = box("chkReservoir");
    const Output chkVoltsPerCell{box("chkVoltsPerCell"), control("lblChkVoltsPerCell")};
    const Output chkLoad{box("chkLoad"), control("lblChkLoad")};
    const Output chkGasStp{box("chkGasStp"), control("lblChkGasStp")};
    const Output chkGasReal{box("chkGasReal"), control("lblChkGasReal")};
    const Output chkMMW{box("chkMMW"), control("lblChkMMW")};
    const Output chkMMWReal{box("chkMMWReal"), control("lblChkMMWReal")};
    const Output chkEfficiency{box("chkEfficiency"), control("lblChkEfficiency")};
    const Output chkHeat{box("chkHeat"), control("lblChkHeat")};
    const Output chkWhPerLitre{box("chkWhPerLitre"), control("lblChkWhPerLitre")};
    const Output chkWaterUse{box("chkWaterUse"), control("lblChkWaterUse")};
    const Output chkRefill{box("chkRefill"), control("lblChkRefill")};
    const Output chkTimeTo1{box("chkTimeTo1"), control("lblChkTimeTo1")};
    const Output chkTimeTo4{box("chkTimeTo4"), control("lblChkTimeTo4")};
    Control& chkWarnings = control("chkWarnings");
    TextBox& revTargetLpm = box("revTargetLpm");
    TextBox& revSupplyVolts = box("revSupplyVolts");
    TextBox& revVoltsPerCell = box("revVoltsPerCell");
    TextBox& revStacks = box("revStacks");
    const Output revWaterCells{box("revWaterCells"), control("lblRevWaterCells")};
    const Output revPlates{box("revPlates"), control("lblRevPlates")};
    const Output revActualVoltsPerCell{box("revActualVoltsPerCell"), control("lblRevActualVoltsPerCell")};
    const Output revAmps{box("revAmps"), control("lblRevAmps")};
    const Output revPlateArea{box("revPlateArea"), control("lblRevPlateArea")};
    const Output revPlateSide{box("revPlateSide"), control("lblRevPlateSide")};
    const Output revWatts{box("revWatts"), control("lblRevWatts")};
    Control& revApply = control("revApply");

    // Where Apply enters the design.
    TextBox& rxNapon = box(kSupplyVolts);
    TextBox& rxBrojPloca = box(kSeriesPlates);
    TextBox& txtStak = box(kStacks);
    TextBox& txtDuzina = box(kPlateLength);
    TextBox& txtSirina = box(kPlateWidth);
    TextBox& txtRadniA = box(kOperatingAmps);
    PageControl& pgVrstaElektrode = form_.pageControl(kPages);
    Control& pgFlatPlate = control(kFlatPlatePage);

    // chkSource's items, in order: the two gasket shapes and the tube of the flat plate page, the two
    // gasket shapes of the unipolar page.
    const std::vector<Panel> panels_{
        {box("txtNapon"), box("txtLPMP"), box("txtVati"), box("txtRadniA"), box("txtOptimalniA")},
        {box("txtNapon"), box("txtLPMPK"), box("txtVatiK"), box("txtRadniAK"), box("txtOptimalniAK")},
        {box("txtNapon"), box("txtLPMPC"), box("txtVati1"), box("txtOperativniU"), box("txtOptimalniU")},
        {box("txtNapon1"), box("txtLPMP1"), box("txtVati2"), box("txtOptimalniA1"), box("txtMaximumAmpsPerPath")},
        {box("txtNapon1"), box("txtLPMPK1"), box("txtVatiK1"), box("txtOptimalniAK1"),
         box("txtMaximumAmpsPerPathCircle")},
    };
};

} // namespace quenlor::designcheck

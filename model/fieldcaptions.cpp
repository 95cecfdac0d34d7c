// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/fieldcaptions.h"

#include <algorithm>

namespace quenlor {
namespace {

constexpr FieldCaption kCaptions[]{
    // The flat plate page: its settings, then the rectangle, circle and tube panels.
    {"rxNapon", "lblOperatingVolts"},
    {"rxBrojPloca", "lblSeriesPlates"},
    {"txtStak", "lblStacks"},
    {"txtNapon", "lblVoltsPerWaterCell"},
    {"txtCelija", "lblWaterCell"},
    {"txtDuzina", "lblPlateLength"},
    {"txtSirina", "lblPlateWidth"},
    {"txtPovrsina", "lblPlateSQ"},
    {"txtRadniA", "lblOperatingAmperPerStack"},
    {"txtOptimalniA", "lblOptimalAmperPerStack"},
    {"txtTotalAmps", "lblTotalAmp"},
    {"txtVati", "lblWat"},
    {"txtLPMP", "Label34", "lblLPMRectangle"},
    {"txtH2", "Label32", "lblLPMRectangle"},
    {"txtO2", "Label33", "lblLPMRectangle"},
    {"txtGDuzina", "lblLength", "lblGeneratorSizeRectangled"},
    {"txtGSirina", "lblWidth", "lblGeneratorSizeRectangled"},
    {"txtGDebljina", "lblDepthR", "lblGeneratorSizeRectangled"},
    {"txtSeparationCellFlat1", "lblSeparationCellFlat1", "lblGeneratorSizeRectangled"},
    {"txtDuzinaK", "lblRoundGasketInside"},
    {"txtPovrsinaKruga", "lblSQRound"},
    {"txtPovrsinaK", "lblTotalSQRound"},
    {"txtRadniAK", "lblOperatingAmpsPerStackRound"},
    {"txtOptimalniAK", "lblOptionalAmpsPerStackRound"},
    {"txtTotalAmpsK", "lblTotalAmpsRonud"},
    {"txtVatiK", "lblWatsRound"},
    {"txtLPMPK", "Label37", "Label29"},
    {"txtH2K", "Label35", "Label29"},
    {"txtO2K", "Label36", "Label29"},
    {"txtGPrecnik", "lblDiameter", "lblgeneratorSizeRound"},
    {"txtGDebljina1", "lblDepthC", "lblgeneratorSizeRound"},
    {"txtSeparationCellRound1", "lblSeparationCellRound1", "lblgeneratorSizeRound"},
    {"txtPrecnikU", "lblCenterTubeDiameter"},
    {"txtDuzinaU", "lblTubeLength"},
    {"txtPovrsinaU", "lblSurfaceSQ"},
    {"txtOperativniU", "lblOperatingAmpsTubes"},
    {"txtOptimalniU", "lblOptimalAmpsTubes"},
    {"txtBrojCeviU", "lblNoTubeSets"},
    {"txtTotalAmpsTube", "lblTotalAmpsTube"},
    {"txtVati1", "lblWatsTubes"},
    {"txtLPMPC", "Label58", "lblLPMTubes"},
    {"txtH3", "Label56", "lblLPMTubes"},
    {"txtO3", "Label57", "lblLPMTubes"},
    // The unipolar page: its settings, then the rectangle and circle panels.
    {"rxNapon1", "lblOperatingVolts1"},
    {"rxBrojPloca1", "lblSeriesPlates1"},
    {"txtStak1", "lblStacks1"},
    {"txtNapon1", "lblVoltsPerWaterCell1"},
    {"txtCelija1", "lblWaterCell1"},
    {"txtDuzina1", "lblPlateLength1"},
    {"txtSirina1", "lblPlateWidth1"},
    {"txtPovrsina1", "lblPlateSQ1"},
    {"txtRadniA1", "lblOperatingAmperPerStack1"},
    {"txtOptimalniA1", "lblOptimalAmperPerStack1"},
    {"txtTotalAmps1", "lblTotalAmp1"},
    {"txtMaximumAmpsPerPath", "lblMaximumAmpsPerPath"},
    {"txtVati2", "lblWat1"},
    {"txtLPMP1", "Label40", "lblLPMRectangle1"},
    {"txtH4", "Label38", "lblLPMRectangle1"},
    {"txtO4", "Label39", "lblLPMRectangle1"},
    {"txtHHOPerPath", "lblHHOPerPath"},
    {"txtGDuzina1", "lblLength1", "lblGeneratorSizeRectangled1"},
    {"txtGSirina1", "lblWidth1", "lblGeneratorSizeRectangled1"},
    {"txtGDebljina2", "lblDepthR1", "lblGeneratorSizeRectangled1"},
    {"txtSeparationCellFlat2", "lblSeparationCellFlat2", "lblGeneratorSizeRectangled1"},
    {"txtDuzinaK1", "lblRoundGasketInside1"},
    {"txtPovrsinaKruga1", "lblSQRound1"},
    {"txtPovrsinaK1", "lblTotalSQRound1"},
    {"txtRadniAK1", "lblOperatingAmpsPerStackRound1"},
    {"txtOptimalniAK1", "lblOptionalAmpsPerStackRound1"},
    {"txtTotalAmpsK1", "lblTotalAmpsRonud1"},
    {"txtMaximumAmpsPerPathCircle", "lblMaximumAmpsPerPathCircle"},
    {"txtVatiK1", "lblWatsRound1"},
    {"txtLPMPK1", "Label43", "Label30"},
    {"txtH2K1", "Label41", "Label30"},
    {"txtO2K1", "Label42", "Label30"},
    {"txtHHOPerPath1", "lblHHOPerPath1"},
    {"txtGPrecnik1", "lblDiameter1", "lblgeneratorSizeRound1"},
    {"txtGDebljina3", "lblDepthC1", "lblgeneratorSizeRound1"},
    {"txtSeparationCellRound2", "lblSeparationCellRound2", "lblgeneratorSizeRound1"},
    // The cell dimension page, one group.
    {"txtDuzinaKrajnjePloce", "lblEndPlateLength"},
    {"txtSirinaKrajnjePloce", "lblEndPlateWidth"},
    {"txtPrecnikKrajnjePloce", "lblEndPlateDiameter"},
    {"txtDebljinaKrajnjePloce", "lblEndPlateThickness"},
    {"txtBrojKrajnjihPloca", "lblNumOfEndPlates"},
    {"txtKrajnjaPlocaDebljina", "lblNumOfEndPlates", "lblDepthSize"},
    {"txtDebljinaPloce", "lblPlateThickness"},
    {"txtDebljinaPloca", "lblPlateThickness", "lblDepthSize"},
    {"txtRazmakPloce", "lblPlateSpacing"},
    {"txtDebljinaDihtunga", "lblGasketThickness"},
    {"txtDebljinaDihtunga1", "lblGasketThickness", "lblDepthSize"},
    {"txtBrojDihtunga", "lblNumOfGaskets"},
    {"txtSeparationGaskets", "lblSeparationGaskets"},
    {"txtUkupno", "lblTotalDepth"},
    {"txtSeparationCellFlat", "lblSeparationCellFlat"},
    {"txtSeparationCellRound", "lblSeparationCellRound"},
    // The Design Check page: each box with the label beside it.
    {"chkFaraday", "lblChkFaraday"},
    {"chkGasTemp", "lblChkGasTemp"},
    {"chkPressure", "lblChkPressure"},
    {"chkEnclosure", "lblChkEnclosure"},
    {"chkVentilation", "lblChkVentilation"},
    {"chkReservoir", "lblChkReservoir"},
    {"chkBottleLitres", "lblChkBottleLitres"},
    {"chkBottleSeconds", "lblChkBottleSeconds"},
    {"chkBottleTemp", "lblChkBottleTemp"},
    {"chkMeasuredGas", "lblChkMeasuredGas"},
    {"chkMeasuredEfficiency", "lblChkMeasuredEfficiency"},
    {"chkVoltsPerCell", "lblChkVoltsPerCell"},
    {"chkLoad", "lblChkLoad"},
    {"chkGasStp", "lblChkGasStp"},
    {"chkGasReal", "lblChkGasReal"},
    {"chkGasWet", "lblChkGasWet"},
    {"chkMMW", "lblChkMMW"},
    {"chkMMWReal", "lblChkMMWReal"},
    {"chkEfficiency", "lblChkEfficiency"},
    {"chkHeat", "lblChkHeat"},
    {"chkWhPerLitre", "lblChkWhPerLitre"},
    {"chkWaterUse", "lblChkWaterUse"},
    {"chkVapourShare", "lblChkVapourShare"},
    {"chkRefill", "lblChkRefill"},
    {"chkTimeTo1", "lblChkTimeTo1"},
    {"chkTimeTo4", "lblChkTimeTo4"},
    {"chkSteadyShare", "lblChkSteadyShare"},
    {"chkVentilationNeeded", "lblChkVentilationNeeded"},
    {"chkWarnings", "lblChkWarnings"},
    {"revTargetLpm", "lblRevTargetLpm"},
    {"revSupplyVolts", "lblRevSupplyVolts"},
    {"revVoltsPerCell", "lblRevVoltsPerCell"},
    {"revStacks", "lblRevStacks"},
    {"revLoadTarget", "lblRevLoadTarget"},
    {"revWaterCells", "lblRevWaterCells"},
    {"revPlates", "lblRevPlates"},
    {"revActualVoltsPerCell", "lblRevActualVoltsPerCell"},
    {"revAmps", "lblRevAmps"},
    {"revPlateArea", "lblRevPlateArea"},
    {"revPlateSide", "lblRevPlateSide"},
    {"revWatts", "lblRevWatts"},
};

struct PanelTitle {
    std::string_view panel;
    std::string_view label;
};

constexpr PanelTitle kPanelTitles[]{
    {"pnlRectangle", "lblRectanglePlates"},   {"pnlCircle", "lblCirclePlates"},   {"pnlTube", "lblTubesCell1"},
    {"pnlRectangle1", "lblRectanglePlates1"}, {"pnlCircle1", "lblCirclePlates1"},
};

} // namespace

std::span<const FieldCaption> fieldCaptions() { return kCaptions; }

std::optional<std::string_view> panelTitle(std::string_view panel)
{
    const auto found = std::ranges::find(kPanelTitles, panel, &PanelTitle::panel);
    if (found == std::end(kPanelTitles))
        return std::nullopt;
    return found->label;
}

} // namespace quenlor

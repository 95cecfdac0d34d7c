// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Calculator: the calculator window's behaviour. Every handler of the binding table and every
// calculation routine is a method here; they read and write the window only through its fields, and run
// only through the events they are bound to.

#include <initializer_list>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "model/errors.h"
#include "model/form.h"
#include "model/numbers.h"
#include "texts/interfacetexts.h"

namespace quenlor {

// The events of the window's controls that run a handler of the calculator.
enum class Event { OnCreate, OnShow, OnChange, OnKeyPress, OnClick, OnDblClick };

// The unit variables: values kept between handlers, as 64-bit doubles, zero at start. One struct, so
// that they can be kept and put back together with the window's controls.
struct UnitVariables {
    double PlateLength = 0;
    double PlateWidth = 0;
    double GasketRadius = 0;

    double TubeDiameter = 0;
    double TubeLength = 0;
    double TubeSurface = 0;
    double TubeOptimalAmps = 0;
    double TubeTotalAmps = 0;
    double TubeLPM = 0;
    double TubeWatts = 0;
    double TubeH2 = 0;
    double TubeO2 = 0;

    double EndPlateLength = 0;
    double EndPlateWidth = 0;
    double EndPlateDiameter = 0;
    double EndPlateThickness = 0;
    double EndPlateCount = 0;
    double PlateThickness = 0;
    double PlateSpacing = 0;
    double GasketThickness = 0;
    double GasketCount = 0;
    double EndPlatesDepth = 0;
    double PlatesDepth = 0;
    double GasketsDepth = 0;
    double TotalDepth = 0;
    double SeparationCellDepthFlat = 0;
    double SeparationCellDepthRound = 0;

    bool operator==(const UnitVariables&) const = default;
};

class Calculator : public UnitVariables {
public:
    // Resolves the window's controls and binds every handler of the binding table.
    Calculator(Form& form, const texts::TextTable& texts);
    Calculator(const Calculator&) = delete;
    Calculator& operator=(const Calculator&) = delete;

    // One row of the binding table: a control of the window, one of its events, and the handler that
    // event runs. Rows are made while the program is compiled, so a row that names a handler the
    // calculator does not have, or a handler that cannot take its event (only a key handler takes the
    // key), does not compile.
    struct Binding {
        using Method = void (Calculator::*)(Control* sender);
        using KeyMethod = void (Calculator::*)(Control* sender, std::string& key);

        consteval Binding(std::string_view control, Event event, Method handler)
            : control(control), event(event), handler(handler)
        {
            if (event == Event::OnKeyPress)
                throw std::logic_error("a key press runs a key handler");
        }
        consteval Binding(std::string_view control, Event event, KeyMethod keyHandler)
            : control(control), event(event), keyHandler(keyHandler)
        {
            if (event != Event::OnKeyPress)
                throw std::logic_error("only a key press runs a key handler");
        }

        std::string_view control;
        Event event;
        Method handler = nullptr;       // every event but a key press
        KeyMethod keyHandler = nullptr; // a key press
    };
    // Every event binding of the window (calculator/bindings.cpp).
    static std::span<const Binding> bindings();

    // The numeric key filter of the calculator's inputs, for the boxes of other pages that take numbers
    // as they do.
    KeyHandler numericKeyFilter();

    // The current density of the selected unit system, amps per square unit of one plate side; none before
    // a system is selected.
    std::optional<Extended> currentDensity() const;

private:
    // The window
    void FormCreate(Control* sender);
    void FormShow(Control* sender);
    void kmdZatvoriClick(Control* sender);
    void Panel2DblClick(Control* sender);
    void Image2Click(Control* sender);
    void gbVoltsFlatPlateClick(Control* sender);
    void Edit1_X_KeyPress(Control* sender, std::string& key);

    // Recalculation dispatcher and series cell outputs
    void radSistemClick(Control* sender);
    void metricOutputs();
    void inchOutputs();

    // Series cell electrical settings
    void rxNaponChange(Control* sender);
    void rxBrojPlocaChange(Control* sender);
    void txtStakChange(Control* sender);
    void txtCelijaChange(Control* sender);

    // Series cell plate and gasket geometry
    void txtDuzinaChange(Control* sender);
    void txtSirinaChange(Control* sender);
    void txtDuzinaKChange(Control* sender);
    void txtRadniAChange(Control* sender);
    void txtRadniAKChange(Control* sender);
    void txtLPMPChange(Control* sender);

    // Tube cell
    void metricTubeOutputs();
    void inchTubeOutputs();
    void txtPrecnikUChange(Control* sender);
    void txtDuzinaUChange(Control* sender);
    void txtOperativniUChange(Control* sender);
    void txtBrojCeviUChange(Control* sender);
    void txtPovrsinaUChange(Control* sender);
    void txtOptimalniUChange(Control* sender);
    void txtLPMPCChange(Control* sender);

    // Unipolar cell
    void unipolarOutputs();
    void rxBrojPloca1Change(Control* sender);
    void rxNapon1Change(Control* sender);
    void txtStak1Change(Control* sender);
    void txtDuzina1Change(Control* sender);
    void txtSirina1Change(Control* sender);
    void txtDuzinaK1Change(Control* sender);
    void txtRadniA1Change(Control* sender);
    void txtRadniAK1Change(Control* sender);

    // Cell dimensioning
    void recalculateDimensions();
    void writeDimensions();
    void txtDuzinaKrajnjePloceChange(Control* sender);
    void txtSirinaKrajnjePloceChange(Control* sender);
    void txtPrecnikKrajnjePloceChange(Control* sender);
    void txtDebljinaKrajnjePloceChange(Control* sender);
    void txtBrojKrajnjihPlocaChange(Control* sender);
    void txtDebljinaPloceChange(Control* sender);
    void txtDebljinaDihtungaChange(Control* sender);
    void txtUkupnoChange(Control* sender);
    void txtSeparationCellFlatChange(Control* sender);
    void txtSeparationCellRoundChange(Control* sender);

    // A "0" list entry: a field that gets the text "0", or a unit variable that gets 0.
    using ZeroTarget = std::variant<TextBox*, double*>;
    using ZeroList = std::vector<ZeroTarget>;

    // Runs the steps of a protected block; a conversion error abandons them and writes the "0" list.
    template <class Steps>
    void zeroRule(const ZeroList& zeros, Steps&& steps)
    {
        try {
            steps();
        } catch (const ConvertError&) {
            writeZeros(zeros);
        }
    }
    void writeZeros(const ZeroList& zeros);

    void bindHandlers();

    Extended parse(const TextBox& field) const;
    std::int32_t integer(const TextBox& field) const;
    std::string fixed2(Extended value) const;
    std::string fixed3(Extended value) const;
    std::string general(Extended value) const;

    void runDispatcher();
    void writeEndPlateSizes(const TextBox& length, const TextBox& width, const TextBox& diameter);
    void writeTotalActiveArea(TextBox& total, const TextBox& circle, const TextBox& cells);
    // Water cells are one fewer than the plates; the page's total active area follows them at once.
    void writeSeriesWaterCells();
    void writeUnipolarWaterCells();
    // The inch routine writes the rectangle watts in the general format, the metric one with two decimals.
    enum class WattsFormat { Fixed, General };
    void seriesOutputs(Extended density, WattsFormat rectangleWatts);
    // The outputs of one series plate shape that follow from its operating amps.
    struct SeriesPlate {
        TextBox& amps;
        TextBox& totalAmps;
        TextBox& lpm;
        TextBox& h2;
        TextBox& o2;
        TextBox& watts;
    };
    void seriesPlateOutputs(const SeriesPlate& plate, WattsFormat wattsFormat);
    void tubeOutputs(Extended density);
    // The results of one unipolar gasket panel that follow from its operating amps.
    struct UnipolarPanel {
        TextBox& amps;
        TextBox& maximumArea; // the area the panel's maximum amps per path are taken from
        TextBox& ampsPerPath;
        TextBox& maximumAmpsPerPath;
        TextBox& totalAmps;
        TextBox& hhoPerPath;
        TextBox& lpm;
        TextBox& h2;
        TextBox& o2;
        TextBox& watts;
    };
    void unipolarPanelOutputs(const UnipolarPanel& panel, Extended density);
    void rectangleGasketPath(Extended density);
    void circleGasketPath(Extended density);
    void writeGasketSurfaces(const TextBox& diameter, TextBox& circle, TextBox& total, const TextBox& cells);
    // One page's generator size boxes: the end plate sizes and the separation cell depths.
    void writeGeneratorSizes(TextBox& length, TextBox& width, TextBox& diameter, TextBox& flat, TextBox& round);
    Extended gas(const TextBox& amps, Extended factor, const TextBox& cells, const TextBox& stacks) const;
    Extended tubeGas(Extended factor) const;
    void plateSizeChange();
    void unipolarPlateSizeChange();

    Form& form_;
    const texts::TextTable& texts_;

    TextBox& box(const char* name) const { return form_.textBox(name); }
    Control& control(const char* name) const { return form_.control(name); }

    RadioGroup& radSistem = form_.radioGroup("radSistem");
    Control& Label1 = control("Label1");
    Control& Label2 = control("Label2");
    Control& lblRadSistem1 = control("lblRadSistem1");
    Control& lblRadSistem2 = control("lblRadSistem2");
    Control& lblInvalidKey = control("lblInvalidKey");
    Control& lblInvalidKeyTwice = control("lblInvalidKeyTwice");
    Control& lblOnlyAtBegining = control("lblOnlyAtBegining");
    Control& lblSelectUnits = control("lblSelectUnits");

    // Flat plate page: series cell
    TextBox& rxNapon = box("rxNapon");
    SpinBox& rxBrojPloca = form_.spinBox("rxBrojPloca");
    SpinBox& txtStak = form_.spinBox("txtStak");
    TextBox& txtCelija = box("txtCelija");
    TextBox& txtNapon = box("txtNapon");
    TextBox& txtDuzina = box("txtDuzina");
    TextBox& txtSirina = box("txtSirina");
    TextBox& txtPovrsina = box("txtPovrsina");
    TextBox& txtOptimalniA = box("txtOptimalniA");
    TextBox& txtRadniA = box("txtRadniA");
    TextBox& txtTotalAmps = box("txtTotalAmps");
    TextBox& txtLPMP = box("txtLPMP");
    TextBox& txtH2 = box("txtH2");
    TextBox& txtO2 = box("txtO2");
    TextBox& txtVati = box("txtVati");
    TextBox& txtDuzinaK = box("txtDuzinaK");
    TextBox& txtPovrsinaKruga = box("txtPovrsinaKruga");
    TextBox& txtPovrsinaK = box("txtPovrsinaK");
    TextBox& txtOptimalniAK = box("txtOptimalniAK");
    TextBox& txtRadniAK = box("txtRadniAK");
    TextBox& txtTotalAmpsK = box("txtTotalAmpsK");
    TextBox& txtLPMPK = box("txtLPMPK");
    TextBox& txtH2K = box("txtH2K");
    TextBox& txtO2K = box("txtO2K");
    TextBox& txtVatiK = box("txtVatiK");
    TextBox& txtGDuzina = box("txtGDuzina");
    TextBox& txtGSirina = box("txtGSirina");
    TextBox& txtGDebljina = box("txtGDebljina");
    TextBox& txtSeparationCellFlat1 = box("txtSeparationCellFlat1");
    TextBox& txtGPrecnik = box("txtGPrecnik");
    TextBox& txtGDebljina1 = box("txtGDebljina1");
    TextBox& txtSeparationCellRound1 = box("txtSeparationCellRound1");

    // Flat plate page: tube
    TextBox& txtPrecnikU = box("txtPrecnikU");
    TextBox& txtDuzinaU = box("txtDuzinaU");
    TextBox& txtOperativniU = box("txtOperativniU");
    TextBox& txtPovrsinaU = box("txtPovrsinaU");
    TextBox& txtOptimalniU = box("txtOptimalniU");
    TextBox& txtTotalAmpsTube = box("txtTotalAmpsTube");
    TextBox& txtLPMPC = box("txtLPMPC");
    TextBox& txtVati1 = box("txtVati1");
    TextBox& txtH3 = box("txtH3");
    TextBox& txtO3 = box("txtO3");

    // Unipolar page
    TextBox& rxNapon1 = box("rxNapon1");
    SpinBox& rxBrojPloca1 = form_.spinBox("rxBrojPloca1");
    SpinBox& txtStak1 = form_.spinBox("txtStak1");
    TextBox& txtCelija1 = box("txtCelija1");
    TextBox& txtNapon1 = box("txtNapon1");
    TextBox& txtDuzina1 = box("txtDuzina1");
    TextBox& txtSirina1 = box("txtSirina1");
    TextBox& txtPovrsina1 = box("txtPovrsina1");
    TextBox& txtOptimalniA1 = box("txtOptimalniA1");
    TextBox& txtMaximumAmpsPerPath = box("txtMaximumAmpsPerPath");
    TextBox& txtRadniA1 = box("txtRadniA1");
    TextBox& txtTotalAmps1 = box("txtTotalAmps1");
    TextBox& txtHHOPerPath = box("txtHHOPerPath");
    TextBox& txtLPMP1 = box("txtLPMP1");
    TextBox& txtH4 = box("txtH4");
    TextBox& txtO4 = box("txtO4");
    TextBox& txtVati2 = box("txtVati2");
    TextBox& txtGDuzina1 = box("txtGDuzina1");
    TextBox& txtGSirina1 = box("txtGSirina1");
    TextBox& txtGDebljina2 = box("txtGDebljina2");
    TextBox& txtSeparationCellFlat2 = box("txtSeparationCellFlat2");
    TextBox& txtDuzinaK1 = box("txtDuzinaK1");
    TextBox& txtPovrsinaKruga1 = box("txtPovrsinaKruga1");
    TextBox& txtPovrsinaK1 = box("txtPovrsinaK1");
    TextBox& txtOptimalniAK1 = box("txtOptimalniAK1");
    TextBox& txtMaximumAmpsPerPathCircle = box("txtMaximumAmpsPerPathCircle");
    TextBox& txtRadniAK1 = box("txtRadniAK1");
    TextBox& txtTotalAmpsK1 = box("txtTotalAmpsK1");
    TextBox& txtHHOPerPath1 = box("txtHHOPerPath1");
    TextBox& txtLPMPK1 = box("txtLPMPK1");
    TextBox& txtH2K1 = box("txtH2K1");
    TextBox& txtO2K1 = box("txtO2K1");
    TextBox& txtVatiK1 = box("txtVatiK1");
    TextBox& txtGPrecnik1 = box("txtGPrecnik1");
    TextBox& txtGDebljina3 = box("txtGDebljina3");
    TextBox& txtSeparationCellRound2 = box("txtSeparationCellRound2");

    // Cell dimension page
    TextBox& txtDuzinaKrajnjePloce = box("txtDuzinaKrajnjePloce");
    TextBox& txtSirinaKrajnjePloce = box("txtSirinaKrajnjePloce");
    TextBox& txtPrecnikKrajnjePloce = box("txtPrecnikKrajnjePloce");
    TextBox& txtDebljinaKrajnjePloce = box("txtDebljinaKrajnjePloce");
    TextBox& txtBrojKrajnjihPloca = box("txtBrojKrajnjihPloca");
    TextBox& txtDebljinaPloce = box("txtDebljinaPloce");
    TextBox& txtRazmakPloce = box("txtRazmakPloce");
    TextBox& txtDebljinaDihtunga = box("txtDebljinaDihtunga");
    TextBox& txtBrojDihtunga = box("txtBrojDihtunga");
    TextBox& txtKrajnjaPlocaDebljina = box("txtKrajnjaPlocaDebljina");
    TextBox& txtDebljinaPloca = box("txtDebljinaPloca");
    TextBox& txtDebljinaDihtunga1 = box("txtDebljinaDihtunga1");
    TextBox& txtUkupno = box("txtUkupno");
    TextBox& txtSeparationCellFlat = box("txtSeparationCellFlat");
    TextBox& txtSeparationCellRound = box("txtSeparationCellRound");
    TextBox& txtSeparationGaskets = box("txtSeparationGaskets");

    const SeriesPlate rectanglePlate{txtRadniA, txtTotalAmps, txtLPMP, txtH2, txtO2, txtVati};
    const SeriesPlate roundPlate{txtRadniAK, txtTotalAmpsK, txtLPMPK, txtH2K, txtO2K, txtVatiK};
    const UnipolarPanel rectanglePanel{txtRadniA1,    txtPovrsina1,  txtOptimalniA1, txtMaximumAmpsPerPath,
                                       txtTotalAmps1, txtHHOPerPath, txtLPMP1,       txtH4,
                                       txtO4,         txtVati2};
    // One path of the circle panel runs through one gasket opening, so its maximum is one circle's, as the
    // rectangle panel's is one plate's; the total active area of every path stays a figure of its own.
    const UnipolarPanel circlePanel{txtRadniAK1,    txtPovrsinaKruga1, txtOptimalniAK1, txtMaximumAmpsPerPathCircle,
                                    txtTotalAmpsK1, txtHHOPerPath1,    txtLPMPK1,       txtH2K1,
                                    txtO2K1,        txtVatiK1};

    // "0" lists, in the order their fields are written. Where a list empties a panel's HHO litres per
    // minute, the panel's H2 and O2 litres per minute follow at once: they are shares of that flow, and
    // shown beside an HHO of 0 they would describe a flow the panel no longer shows.
    const ZeroList seriesZeros{&txtPovrsina,  &txtOptimalniA,  &txtTotalAmps,  &txtLPMP,  &txtH2,
                               &txtO2,        &txtVati,        &txtCelija,     &txtNapon, &txtPovrsinaKruga,
                               &txtPovrsinaK, &txtOptimalniAK, &txtTotalAmpsK, &txtLPMPK, &txtH2K,
                               &txtO2K,       &txtVatiK};
    const ZeroList tubeOutputZeros{&txtPovrsinaU, &txtOptimalniU, &txtLPMPC, &txtVati1, &txtH3, &txtO3};
    const ZeroList plateSizeZeros{&txtDuzinaKrajnjePloce,
                                  &txtSirinaKrajnjePloce,
                                  &txtPrecnikKrajnjePloce,
                                  &PlateLength,
                                  &PlateWidth,
                                  &txtPovrsina,
                                  &txtOptimalniA,
                                  &txtTotalAmps,
                                  &txtLPMP,
                                  &txtH2,
                                  &txtO2,
                                  &txtVati};
    const ZeroList gasketDiameterZeros{&txtDuzinaKrajnjePloce,
                                       &txtSirinaKrajnjePloce,
                                       &txtPrecnikKrajnjePloce,
                                       &GasketRadius,
                                       &txtPovrsinaKruga,
                                       &txtPovrsinaK,
                                       &txtOptimalniAK,
                                       &txtTotalAmpsK,
                                       &txtLPMPK,
                                       &txtH2K,
                                       &txtO2K,
                                       &txtVatiK};
    const ZeroList rectangleAmpsZeros{&txtOptimalniA, &txtTotalAmps, &txtLPMP, &txtH2, &txtO2, &txtVati};
    const ZeroList circleAmpsZeros{&txtOptimalniAK, &txtTotalAmpsK, &txtLPMPK, &txtH2K, &txtO2K, &txtVatiK};
    const ZeroList tubeCalculationZeros{&txtTotalAmpsTube, &txtOptimalniU, &txtVati1, &txtH3, &txtO3, &txtLPMPC};
    const ZeroList tubeAmpsZeros{&txtOptimalniU, &txtTotalAmpsTube, &txtLPMPC, &txtH3, &txtO3, &txtVati1};
    const ZeroList unipolarSettingsZeros{
        &txtPovrsina1,   &txtOptimalniA1, &txtTotalAmps1, &txtLPMP1,          &txtH4,         &txtO4,
        &txtVati2,       &txtCelija1,     &txtNapon1,     &txtPovrsinaKruga1, &txtPovrsinaK1, &txtOptimalniAK1,
        &txtTotalAmpsK1, &txtLPMPK1,      &txtH2K1,       &txtO2K1,           &txtVatiK1};
    const ZeroList unipolarPlateSizeZeros{&txtDuzinaKrajnjePloce,
                                          &txtSirinaKrajnjePloce,
                                          &txtPrecnikKrajnjePloce,
                                          &txtPovrsina1,
                                          &txtOptimalniA1,
                                          &txtTotalAmps1,
                                          &txtLPMP1,
                                          &txtH4,
                                          &txtO4,
                                          &txtVati2};
    const ZeroList unipolarDiameterZeros{&txtDuzinaKrajnjePloce,
                                         &txtSirinaKrajnjePloce,
                                         &txtPrecnikKrajnjePloce,
                                         &GasketRadius,
                                         &txtPovrsinaKruga1,
                                         &txtPovrsinaK1,
                                         &txtOptimalniAK1,
                                         &txtTotalAmpsK1,
                                         &txtLPMPK1,
                                         &txtH2K1,
                                         &txtO2K1,
                                         &txtVatiK1};
    const ZeroList rectanglePathZeros{&txtOptimalniA1, &txtTotalAmps1, &txtVati2, &txtH4, &txtO4, &txtLPMP1};
    const ZeroList circlePathZeros{&txtOptimalniAK1, &txtTotalAmpsK1, &txtVatiK1, &txtH2K1, &txtO2K1, &txtLPMPK1};
};

} // namespace quenlor

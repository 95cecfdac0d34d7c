// SPDX-License-Identifier: GPL-3.0-or-later
#include "designfile/buildsheet.h"

#include <algorithm>
#include <string_view>

#include "designfile/design.h"
#include "designfile/designnames.h"
#include "model/controlnames.h"

namespace quenlor::designfile {
namespace {

// A field with the labels whose captions make its caption, as they stand beside it on screen.
struct LineSource {
    std::string_view field;
    std::vector<std::string_view> labels;
};

// A group of fields under the caption of a control (a group box or a panel's title label); none for a
// page that is one group.
struct GroupSpec {
    std::string_view heading;
    std::vector<LineSource> lines;
};

struct PageSpec {
    std::string_view page;
    std::vector<GroupSpec> groups;
};

// The cell pages as the window shows them, hidden fields left out.
const std::vector<PageSpec>& sheetPages()
{
    static const std::vector<PageSpec> pages{
        {"pgFlatPlate",
         {{"gbVoltsFlatPlate",
           {{"rxNapon", {"lblOperatingVolts"}},
            {"rxBrojPloca", {"lblSeriesPlates"}},
            {"txtStak", {"lblStacks"}},
            {"txtNapon", {"lblVoltsPerWaterCell"}},
            {"txtCelija", {"lblWaterCell"}}}},
          {"lblRectanglePlates",
           {{"txtDuzina", {"lblPlateLength"}},
            {"txtSirina", {"lblPlateWidth"}},
            {"txtPovrsina", {"lblPlateSQ"}},
            {"txtRadniA", {"lblOperatingAmperPerStack"}},
            {"txtOptimalniA", {"lblOptimalAmperPerStack"}},
            {"txtTotalAmps", {"lblTotalAmp"}},
            {"txtVati", {"lblWat"}},
            {"txtLPMP", {"lblLPMRectangle", "Label34"}},
            {"txtH2", {"lblLPMRectangle", "Label32"}},
            {"txtO2", {"lblLPMRectangle", "Label33"}},
            {"txtGDuzina", {"lblGeneratorSizeRectangled", "lblLength"}},
            {"txtGSirina", {"lblGeneratorSizeRectangled", "lblWidth"}},
            {"txtGDebljina", {"lblGeneratorSizeRectangled", "lblDepthR"}},
            {"txtSeparationCellFlat1", {"lblGeneratorSizeRectangled", "lblSeparationCellFlat1"}}}},
          {"lblCirclePlates",
           {{"txtDuzinaK", {"lblRoundGasketInside"}},
            {"txtPovrsinaKruga", {"lblSQRound"}},
            {"txtPovrsinaK", {"lblTotalSQRound"}},
            {"txtRadniAK", {"lblOperatingAmpsPerStackRound"}},
            {"txtOptimalniAK", {"lblOptionalAmpsPerStackRound"}},
            {"txtTotalAmpsK", {"lblTotalAmpsRonud"}},
            {"txtVatiK", {"lblWatsRound"}},
            {"txtLPMPK", {"Label29", "Label37"}},
            {"txtH2K", {"Label29", "Label35"}},
            {"txtO2K", {"Label29", "Label36"}},
            {"txtGPrecnik", {"lblgeneratorSizeRound", "lblDiameter"}},
            {"txtGDebljina1", {"lblgeneratorSizeRound", "lblDepthC"}},
            {"txtSeparationCellRound1", {"lblgeneratorSizeRound", "lblSeparationCellRound1"}}}},
          {"lblTubesCell1",
           {{"txtPrecnikU", {"lblCenterTubeDiameter"}},
            {"txtDuzinaU", {"lblTubeLength"}},
            {"txtPovrsinaU", {"lblSurfaceSQ"}},
            {"txtOperativniU", {"lblOperatingAmpsTubes"}},
            {"txtOptimalniU", {"lblOptimalAmpsTubes"}},
            {"txtTotalAmpsTube", {"lblTotalAmpsTube"}},
            {"txtVati1", {"lblWatsTubes"}},
            {"txtLPMPC", {"lblLPMTubes", "Label58"}},
            {"txtH3", {"lblLPMTubes", "Label56"}},
            {"txtO3", {"lblLPMTubes", "Label57"}}}}}},
        {"TabSheet2",
         {{"gbVoltsFlatPlate1",
           {{"rxNapon1", {"lblOperatingVolts1"}},
            {"rxBrojPloca1", {"lblSeriesPlates1"}},
            {"txtStak1", {"lblStacks1"}},
            {"txtNapon1", {"lblVoltsPerWaterCell1"}},
            {"txtCelija1", {"lblWaterCell1"}}}},
          {"lblRectanglePlates1",
           {{"txtDuzina1", {"lblPlateLength1"}},
            {"txtSirina1", {"lblPlateWidth1"}},
            {"txtPovrsina1", {"lblPlateSQ1"}},
            {"txtRadniA1", {"lblOperatingAmperPerStack1"}},
            {"txtOptimalniA1", {"lblOptimalAmperPerStack1"}},
            {"txtTotalAmps1", {"lblTotalAmp1"}},
            {"txtMaximumAmpsPerPath", {"lblMaximumAmpsPerPath"}},
            {"txtVati2", {"lblWat1"}},
            {"txtLPMP1", {"lblLPMRectangle1", "Label40"}},
            {"txtH4", {"lblLPMRectangle1", "Label38"}},
            {"txtO4", {"lblLPMRectangle1", "Label39"}},
            {"txtHHOPerPath", {"lblHHOPerPath"}},
            {"txtGDuzina1", {"lblGeneratorSizeRectangled1", "lblLength1"}},
            {"txtGSirina1", {"lblGeneratorSizeRectangled1", "lblWidth1"}},
            {"txtGDebljina2", {"lblGeneratorSizeRectangled1", "lblDepthR1"}},
            {"txtSeparationCellFlat2", {"lblGeneratorSizeRectangled1", "lblSeparationCellFlat2"}}}},
          {"lblCirclePlates1",
           {{"txtDuzinaK1", {"lblRoundGasketInside1"}},
            {"txtPovrsinaKruga1", {"lblSQRound1"}},
            {"txtRadniAK1", {"lblOperatingAmpsPerStackRound1"}},
            {"txtOptimalniAK1", {"lblOptionalAmpsPerStackRound1"}},
            {"txtTotalAmpsK1", {"lblTotalAmpsRonud1"}},
            {"txtMaximumAmpsPerPathCircle", {"lblMaximumAmpsPerPathCircle"}},
            {"txtVatiK1", {"lblWatsRound1"}},
            {"txtLPMPK1", {"Label30", "Label43"}},
            {"txtH2K1", {"Label30", "Label41"}},
            {"txtO2K1", {"Label30", "Label42"}},
            {"txtHHOPerPath1", {"lblHHOPerPath1"}},
            {"txtGPrecnik1", {"lblgeneratorSizeRound1", "lblDiameter1"}},
            {"txtGDebljina3", {"lblgeneratorSizeRound1", "lblDepthC1"}},
            {"txtSeparationCellRound2", {"lblgeneratorSizeRound1", "lblSeparationCellRound2"}}}}}},
        {"pgCellDimension",
         {{"",
           {{"txtDuzinaKrajnjePloce", {"lblEndPlateLength"}},
            {"txtSirinaKrajnjePloce", {"lblEndPlateWidth"}},
            {"txtPrecnikKrajnjePloce", {"lblEndPlateDiameter"}},
            {"txtDebljinaKrajnjePloce", {"lblEndPlateThickness"}},
            {"txtBrojKrajnjihPloca", {"lblNumOfEndPlates"}},
            {"txtKrajnjaPlocaDebljina", {"lblDepthSize", "lblNumOfEndPlates"}},
            {"txtDebljinaPloce", {"lblPlateThickness"}},
            {"txtDebljinaPloca", {"lblDepthSize", "lblPlateThickness"}},
            {"txtRazmakPloce", {"lblPlateSpacing"}},
            {"txtDebljinaDihtunga", {"lblGasketThickness"}},
            {"txtDebljinaDihtunga1", {"lblDepthSize", "lblGasketThickness"}},
            {"txtBrojDihtunga", {"lblNumOfGaskets"}},
            {"txtSeparationGaskets", {"lblSeparationGaskets"}},
            {"txtUkupno", {"lblTotalDepth"}},
            {"txtSeparationCellFlat", {"lblSeparationCellFlat"}},
            {"txtSeparationCellRound", {"lblSeparationCellRound"}}}}}},
    };
    return pages;
}

// One stack as it is assembled: its plates, gaskets, depth and end plates.
const std::vector<LineSource>& stackLines()
{
    static const std::vector<LineSource> lines{{"txtBrojDihtunga", {"lblNumOfGaskets"}},
                                               {"txtUkupno", {"lblTotalDepth"}},
                                               {"txtDuzinaKrajnjePloce", {"lblEndPlateLength"}},
                                               {"txtSirinaKrajnjePloce", {"lblEndPlateWidth"}},
                                               {"txtPrecnikKrajnjePloce", {"lblEndPlateDiameter"}}};
    return lines;
}

// A control's value as the sheet shows it: a box's text without padding, a radio group's item.
std::string shownValue(const Control& control)
{
    if (const auto* group = dynamic_cast<const RadioGroup*>(&control)) {
        const int index = group->itemIndex();
        return index >= 0 ? group->items()[static_cast<std::size_t>(index)] : std::string();
    }
    return trimmed(inputText(control));
}

bool isInput(std::string_view name)
{
    const auto& inputs = designInputs();
    const auto& check = checkInputs();
    return std::find(inputs.begin(), inputs.end(), name) != inputs.end() ||
           std::find(check.begin(), check.end(), name) != check.end();
}

SheetLine line(const Form& form, const LineSource& source)
{
    std::string caption;
    for (const std::string_view label : source.labels)
        caption += (caption.empty() ? "" : ": ") + trimmed(form.control(label).caption());
    return {caption, shownValue(form.control(source.field)), isInput(source.field)};
}

// The lines of a value, whatever ends them: CR LF, CR or LF.
std::vector<std::string> linesOf(const std::string& value)
{
    std::vector<std::string> lines(1);
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] == '\r' || value[i] == '\n') {
            if (value[i] == '\r' && i + 1 < value.size() && value[i + 1] == '\n')
                ++i;
            lines.emplace_back();
        } else {
            lines.back() += value[i];
        }
    }
    return lines;
}

std::string escaped(std::string_view text)
{
    std::string html;
    for (const char c : text) {
        switch (c) {
        case '&': html += "&amp;"; break;
        case '<': html += "&lt;"; break;
        case '>': html += "&gt;"; break;
        case '"': html += "&quot;"; break;
        default: html += c;
        }
    }
    return html;
}

std::string htmlValue(const std::string& value)
{
    std::string html;
    for (const std::string& line : linesOf(value))
        html += (html.empty() ? "" : "<br>") + escaped(line);
    return html;
}

} // namespace

std::string plateOrder(int plates)
{
    std::string order = "+";
    for (int neutral = 0; neutral < plates - 2; ++neutral)
        order += " n";
    return order + " -";
}

BuildSheet buildSheet(const Form& form, const texts::TextTable& texts)
{
    using namespace texts;
    BuildSheet sheet;
    sheet.title = trimmed(form.control(kWindowName).caption()) + ": " + texts.current(kSheetTitle);

    const auto plates = static_cast<int>(form.spinBox(kSeriesPlates).value());
    SheetSection stack{1, texts.current(kSheetStack), {}, texts.current(kSheetPlateLegend)};
    stack.lines.push_back({texts.current(kSheetUnits), shownValue(form.control(kUnitSwitch)), false});
    stack.lines.push_back({texts.current(kSheetPlateOrder), plateOrder(plates), false});
    for (const LineSource& source : stackLines())
        stack.lines.push_back(line(form, source));
    sheet.sections.push_back(std::move(stack));

    for (const PageSpec& page : sheetPages()) {
        sheet.sections.push_back({1, trimmed(form.control(page.page).caption()), {}, {}});
        for (const GroupSpec& group : page.groups) {
            SheetSection section{
                2, group.heading.empty() ? "" : trimmed(form.control(group.heading).caption()), {}, {}};
            for (const LineSource& source : group.lines)
                section.lines.push_back(line(form, source));
            sheet.sections.push_back(std::move(section));
        }
    }

    SheetSection check{1, texts.current(kSheetDesignCheck), {}, {}};
    for (const auto* names : {&checkInputs(), &checkOutputs()}) {
        for (const Control* control : present(form, *names))
            check.lines.push_back({std::string(control->name()), shownValue(*control), isInput(control->name())});
    }
    if (!check.lines.empty())
        sheet.sections.push_back(std::move(check));
    return sheet;
}

std::string sheetHtml(const BuildSheet& sheet)
{
    // Two captions and values to a row, small type: the whole design fits on one printed page.
    std::string html = "<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n<title>" + escaped(sheet.title) +
                       "</title>\n<style>\n"
                       "body { font-family: sans-serif; font-size: 7.5pt; }\n"
                       "h1 { font-size: 12pt; margin: 0 0 4px 0; }\n"
                       "h2 { font-size: 9.5pt; margin: 8px 0 2px 0; }\n"
                       "h3 { font-size: 8pt; margin: 4px 0 1px 0; }\n"
                       "table { border-collapse: collapse; }\n"
                       "td { padding: 0 6px 0 0; }\n"
                       "td.value { text-align: right; font-weight: bold; padding-right: 18px; }\n"
                       "td.input { text-align: right; font-weight: bold; color: #c00000; padding-right: 18px; }\n"
                       "p.note { margin: 1px 0; font-style: italic; }\n"
                       "</style>\n</head>\n<body>\n<h1>" +
                       escaped(sheet.title) + "</h1>\n";
    for (const SheetSection& section : sheet.sections) {
        if (!section.heading.empty()) {
            const std::string tag = section.level == 1 ? "h2" : "h3";
            html += "<" + tag + ">" + escaped(section.heading) + "</" + tag + ">\n";
        }
        if (!section.lines.empty()) {
            html += "<table>\n";
            for (std::size_t i = 0; i < section.lines.size(); ++i) {
                const SheetLine& line = section.lines[i];
                html += (i % 2 == 0 ? "<tr>" : "") + std::string("<td>") + escaped(line.caption) + "</td><td class=\"" +
                        (line.input ? "input" : "value") + "\">" + htmlValue(line.value) + "</td>";
                if (i % 2 == 1 || i + 1 == section.lines.size())
                    html += "</tr>\n";
            }
            html += "</table>\n";
        }
        if (!section.note.empty())
            html += "<p class=\"note\">" + escaped(section.note) + "</p>\n";
    }
    return html + "</body>\n</html>\n";
}

std::string sheetText(const BuildSheet& sheet)
{
    std::string text = sheet.title + "\n";
    for (const SheetSection& section : sheet.sections) {
        text += section.level == 1 ? "\n" : "";
        if (!section.heading.empty())
            text += section.heading + "\n";
        for (const SheetLine& line : section.lines) {
            const std::vector<std::string> lines = linesOf(line.value);
            text += line.caption + "\t" + lines.front() + "\n";
            for (std::size_t i = 1; i < lines.size(); ++i)
                text += "\t" + lines[i] + "\n";
        }
        if (!section.note.empty())
            text += section.note + "\n";
    }
    return text;
}

} // namespace quenlor::designfile

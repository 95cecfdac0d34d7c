// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The build sheet: one page for the workshop with the unit system, the plate order of one stack, the
// gasket count, the cell depth and the end plate sizes, every field of the flat plate, unipolar and cell
// dimension pages grouped as on screen with their captions, and the Design Check figures where the form
// has them. Written as HTML (to export, print or turn into PDF) or as plain text (to copy).

#include <string>
#include <vector>

#include "model/fieldcaptions.h"
#include "model/form.h"
#include "texts/interfacetexts.h"

namespace quenlor::designfile {

struct SheetLine {
    std::string caption;
    std::string value; // as shown, without the padding of the fixed formats; may hold several lines
    bool input = false;
};

struct SheetSection {
    int level; // 1 a page or a part of the sheet, 2 a group within it
    std::string heading;
    std::vector<SheetLine> lines;
    std::string note; // a line below the lines, empty for none
};

struct BuildSheet {
    std::string title;
    std::vector<SheetSection> sections;
};

// The sheet of the design on screen, its captions in the interface's language.
BuildSheet buildSheet(const Form& form, const texts::TextTable& texts);

// A field's caption as the sheet prints it: the heading of its column, where it has one, and the label
// beside it, as they stand on screen.
std::string sheetCaption(const Form& form, const FieldCaption& field);

// The plates of one stack from the positive end: for 8 plates "+ n n n n n n -".
std::string plateOrder(int plates);

// A whole HTML document in UTF-8, laid out to print on one page.
std::string sheetHtml(const BuildSheet& sheet);

// Headings on lines of their own, then tab-separated caption and value lines; a value of several lines
// goes on with lines that start with a tab.
std::string sheetText(const BuildSheet& sheet);

} // namespace quenlor::designfile

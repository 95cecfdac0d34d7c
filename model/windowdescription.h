// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the window description holds: every named control with its defaults, which the layers above bind
// their handlers to. The windowed build, the script mode and the tests all build from these tables,
// constants of the program that no start has to build.

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "model/controlnames.h"
#include "model/controls.h"
#include "model/packedtexts.h"

namespace quenlor {

struct SpinRange {
    int minValue;
    int maxValue;
};

enum class Shown { Yes, No };
enum class Access { Editable, ReadOnly };

// A text box or spin box of the field catalogue, with its default text.
struct FieldSpec {
    std::string_view name;
    std::string_view container;
    std::string_view defaultText;
    Access access;
    Shown shown;
    std::optional<SpinRange> spin = std::nullopt; // set for the spin boxes
};

// Every other named control: the window, containers, labels, pictures, the memo, the button.
struct ControlSpec {
    std::string_view name;
    ControlKind kind;
    std::string_view parent;
    std::string_view caption;
    Shown shown = Shown::Yes;
};

// The text boxes and spin boxes, in catalogue order (the order `dump` prints).
UnpackedRows<FieldSpec> fieldCatalogue();
// The other controls, parents before their children.
UnpackedRows<ControlSpec> controlTree();

// The unit switch's item texts and the hints as the window description holds them.
std::span<const std::string_view> unitSwitchItems();
struct HintSpec {
    std::string_view control;
    std::string_view hint;
};
std::span<const HintSpec> descriptionHints();

class Form;
// Called for every translatable text while the description loads (captions, hints and the texts of text
// boxes), with its identifier, as TFRMKALKULATOR.LBLPLATELENGTH.CAPTION; returns the text to use.
using FormTextTranslator = std::function<std::string(const std::string& identifier, const std::string& text)>;

// Loads the window description into an empty form: every control at its default, no handler bound.
void loadDescription(Form& form, const FormTextTranslator& translate = nullptr);

} // namespace quenlor

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The interface texts: every text of the window that a translation may replace, with its key, its
// default English text and the control that shows it.

#include <string>
#include <string_view>
#include <vector>

namespace quenlor::uresourcestrings {

// Which property of its control a text fills: an item is the next item of a radio group.
enum class Target { Caption, Hint, Item };

struct InterfaceText {
    std::string key;         // unit name, a full stop and the text's name, lower case
    std::string defaultText; // its blanks belong to it
    std::string control;     // the control that shows it; empty for the platform's texts and messages
    Target target;
    std::string current; // the default, or a translation applied at start-up
};

// The platform's own texts that the program shows, under keys of the platform's unit.
inline constexpr std::string_view kPlatformUnit = "lclstrconsts.";
inline constexpr std::string_view kOkButton = "lclstrconsts.rsmbok";
inline constexpr std::string_view kCancelButton = "lclstrconsts.rsmbcancel";
// Texts of the window that no control of the window description shows.
inline constexpr std::string_view kSpinUpArrow = "uresourcestrings.rsspinuparrow";
inline constexpr std::string_view kSpinDownArrow = "uresourcestrings.rsspindownarrow";

// The 84 texts of the program in their declared order (number n is element n - 1), then the platform's,
// then the texts of the pages added since, which their pages show themselves, then the window's own.
class TextTable {
public:
    TextTable();
    const std::vector<InterfaceText>& texts() const { return texts_; }
    std::vector<InterfaceText>& texts() { return texts_; }
    // Text number n (1 to 84) of the program.
    const InterfaceText& number(int n) const { return texts_.at(static_cast<std::size_t>(n - 1)); }
    // The current text under a key; std::out_of_range for a key the table does not have.
    const std::string& current(std::string_view key) const;

private:
    std::vector<InterfaceText> texts_;
};

} // namespace quenlor::uresourcestrings

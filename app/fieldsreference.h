// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// docs/fields.md: every named control of the window, the Design Check page's among them, with where it
// stands, its English caption and what it holds. Written from the window as the program builds it, so
// the reference cannot drift from the tables it is built from.

#include <string>

namespace quenlor {

// The reference in Markdown: one table row a control, in the order the window loads them.
std::string fieldsReference();

} // namespace quenlor

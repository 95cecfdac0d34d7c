// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How `quenlor` hands a windowed run to the window program. `quenlor` is linked whole and cannot load
// Qt, so when a window is asked for it replaces itself with `quenlor-window`, which lies in the
// program's private folder (QUENLOR_WINDOW_PROGRAM_DIR, relative to `quenlor`'s own folder):
//
//   quenlor-window EXECUTABLE ARGV0 ARGUMENTS...
//
// EXECUTABLE is `quenlor`'s own file, where the catalogue named after the executable is looked for;
// ARGV0 and ARGUMENTS are `quenlor`'s command line as it was given, which the window program reads
// again (it is the same process, so nothing else needs to cross).

namespace quenlor {

inline constexpr const char* kWindowProgramName = "quenlor-window";

// The arguments before `quenlor`'s own command line: the window program's name and EXECUTABLE.
inline constexpr int kHandoverArguments = 2;

} // namespace quenlor

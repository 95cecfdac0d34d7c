// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The number conversions one user action makes, recorded so the same conversions can be run through the
// C library: the floor each action is measured against. The exponentials its physics takes are recorded
// too: the Operating Point page's warm-up takes a vapour pressure, one `expl`, for each second of its run,
// work no arrangement of the program can skip, so they make a second floor.

#include <string>
#include <vector>

namespace quenlor::bench {

struct Conversion {
    enum class Kind { ParseFloat, ParseInt, Fixed2, Fixed3, General, Int } kind;
    std::string text;  // what a parse read
    long double value; // what a format wrote
};

// Records every conversion the calculator makes while `recording` is true, and every exponential's argument.
struct Census {
    static inline bool recording = false;
    static inline std::vector<Conversion> conversions;
    static inline std::vector<long double> exponentials;

    // Clears both lists and starts recording.
    static void start()
    {
        conversions.clear();
        exponentials.clear();
        recording = true;
    }
};

// Makes the same conversions through the C library, once each: the floor's work. Fixed formats are
// padded to eight characters, as the calculator's boxes show them.
void convertThroughCLibrary(const std::vector<Conversion>& conversions);
// The same exponentials through the C library, each on its own argument (none waits for another, where
// the warm-up's each wait for the step before: the least they can cost).
void exponentiateThroughCLibrary(const std::vector<long double>& arguments);

} // namespace quenlor::bench

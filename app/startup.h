#pragma once
// The program's life from launch to the shown window: the interface texts, the window created from
// its description with every handler bound, its creation handler, and its first showing.

#include <memory>

#include "../generator/kalkulator.h"
#include "../model/form.h"
#include "../uresourcestrings/uresourcestrings.h"

namespace quenlor {

class Application {
public:
    Application(Host& host, Separators separators);

    // Creates the window (creation handler included) and shows it (show handler included).
    void start();

    Form& form() { return form_; }

private:
    uresourcestrings::TextTable texts_;
    Form form_;
    std::unique_ptr<TfrmKalkulator> window_;
};

} // namespace quenlor

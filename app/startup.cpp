#include "startup.h"

#include "../model/catalogue.h"

namespace quenlor {

Application::Application(Host& host, Separators separators) : form_(host, std::move(separators))
{
    loadDescription(form_);
    window_ = std::make_unique<TfrmKalkulator>(form_, texts_);
}

void Application::start()
{
    form_.create();
    form_.show();
}

} // namespace quenlor

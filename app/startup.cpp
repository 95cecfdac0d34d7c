// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/startup.h"

#include <iostream>
#include <mutex>

#include "app/stepname.h"
#include "app/translationsearch.h"
#include "calculator/calculator.h"
#include "designcheck/checkpage.h"
#include "designcheck/page.h"
#include "designcheck/statusline.h"
#include "model/windowdescription.h"
#include "operatingpoint/page.h"
#include "operatingpoint/pointpage.h"

namespace quenlor {

void applyCatalogue(texts::TextTable& texts, const TranslationCatalogue& catalogue, TextScope scope)
{
    for (texts::InterfaceText& text : texts.texts()) {
        if (scope == TextScope::Platform && text.key.rfind(texts::kPlatformUnit, 0) != 0)
            continue;
        if (auto translation = catalogue.translate(text.key, text.defaultText))
            text.current = std::move(*translation);
        else if (!text.defaultText.empty())
            text.current = text.defaultText;
    }
}

// The controls return to the first run through the form's mark; the calculator's own variables are
// copied whole.
struct Application::FirstRun {
    UnitVariables variables;
};

Application::Application(Host& host, Separators separators, const StartupContext& context)
    : form_(host, std::move(separators),
            controlTree().size() + fieldCatalogue().size() + designcheck::pageControls().size() +
                operatingpoint::pageControls().size() + 1) // and statusWarnings
{
    const std::optional<TranslationCatalogue> formTexts = translate(context);
    FormTextTranslator translateFormText;
    if (formTexts) {
        translateFormText = [&formTexts](const std::string& identifier, const std::string& text) {
            return formTexts->translate(identifier, text).value_or(text);
        };
    }
    loadDescription(form_, translateFormText);
    designcheck::loadPage(form_, texts_);
    operatingpoint::loadPage(form_, texts_);
    window_ = std::make_unique<Calculator>(form_, texts_);
    designCheck_ = std::make_unique<designcheck::CheckPage>(form_, texts_, *window_);
    statusLine_ = std::make_unique<designcheck::StatusLine>(form_, texts_, *designCheck_); // statusWarnings
    operatingPoint_ = std::make_unique<operatingpoint::PointPage>(form_, texts_, *window_, *designCheck_);
}

Application::~Application() = default;

void Application::restoreFirstRun()
{
    if (!firstRun_)
        return;
    form_.restoreMark();
    static_cast<UnitVariables&>(*window_) = firstRun_->variables;
}

const UnitVariables& Application::unitVariables() const { return *window_; }

UndoStack& Application::startHistory(std::function<void(HistoryChange)> follow)
{
    history_.reset(); // the form follows one history at a time
    history_ =
        std::make_unique<UndoStack>(form_, [this](const Control& control) { return stepName(form_, texts_, control); });
    history_->keepAlso(
        [this] { return [this, kept = UnitVariables(*window_)] { static_cast<UnitVariables&>(*window_) = kept; }; });
    history_->setOnChange([this, follow = std::move(follow)](HistoryChange change) {
        // A button that typed into fields overwrote what the person had there: say what it changed.
        const UndoStack::Step* step = history_->undoStep();
        if (change == HistoryChange::Kept && step != nullptr && step->origin != nullptr &&
            step->origin->kind() == ControlKind::Button) {
            if (std::string summary = stepSummary(form_, texts_, *step); !summary.empty())
                statusLine_->sayDone(std::move(summary));
        }
        if (follow)
            follow(change);
    });
    return *history_;
}

std::optional<TranslationCatalogue> Application::translate(const StartupContext& context)
{
    // A catalogue that is missing, cannot be read or is not a valid one reads as none and changes no
    // text; nothing here fails in any other way, so an error in the search is no catalogue found.
    std::optional<TranslationCatalogue> formTexts;
    const LanguageIds system = systemLanguage(context.environment);
    // The platform's general search beside the executable.
    const std::string language = searchLanguage(context.arguments, context.environment, system);
    if (!context.executable.empty()) {
        if (const auto file = findExecutableCatalogue(context.executable, language)) {
            formTexts = readTranslationCatalogue(*file);
            if (formTexts)
                applyCatalogue(texts_, *formTexts, TextScope::All);
            if (const auto platform = readTranslationCatalogue(platformCatalogueBeside(*file)))
                applyCatalogue(texts_, *platform, TextScope::Platform);
        } else if (const auto asked = languageOption(context.arguments);
                   asked && *asked == language && !asked->starts_with("en")) {
            // A language asked for by name (and safe to look for) that no catalogue has is said once a run,
            // however many calculators the batch mode starts; the program's own English needs none.
            static std::once_flag said;
            std::call_once(said, [&] {
                std::cerr << "quenlor: no translation catalogue for the language \"" << *asked << "\"\n";
            });
        }
    }
    // The program's own catalogues for the system's language: the last one applied decides every text.
    for (const std::filesystem::path& file : programCatalogues(system)) {
        if (const auto catalogue = readTranslationCatalogue(file))
            applyCatalogue(texts_, *catalogue, TextScope::All);
    }
    return formTexts;
}

void Application::start()
{
    form_.create();
    form_.show();
    keepFirstRun();
}

void Application::keepFirstRun()
{
    // The first-run state is what the showing leaves, the pages' work put off as it ends (the Design Check
    // page's among them), also when the show handler ended in a reported error.
    form_.mark();
    firstRun_.reset(new FirstRun{*window_});
}

} // namespace quenlor

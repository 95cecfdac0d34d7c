// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <latch>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/language.h"
#include "app/startup.h"
#include "app/translationcatalogue.h"
#include "app/translationsearch.h"
#include "app/translationtemplate.h"
#include "tests/support/folder.h"
#include "tests/support/recording_host.h"
#include "tests/support/scoped_variable.h"

namespace quenlor {
namespace {

namespace fs = std::filesystem;

Environment environment(std::map<std::string, std::string> variables)
{
    return [variables](const char* name) -> std::optional<std::string> {
        if (const auto it = variables.find(name); it != variables.end())
            return it->second;
        return std::nullopt;
    };
}

using testsupport::Folder;
using testsupport::ScopedVariable;

const std::string kHeader = "msgid \"\"\nmsgstr \"Content-Type: text/plain; charset=UTF-8\\n\"\n\n";

// What the code under test writes to standard error while this lives.
class CapturedErrors {
public:
    CapturedErrors() : old_(std::cerr.rdbuf(text_.rdbuf())) {}
    ~CapturedErrors() { std::cerr.rdbuf(old_); }
    std::string text() const { return text_.str(); }

private:
    std::ostringstream text_;
    std::streambuf* old_;
};

TEST(SystemLanguage, ComesFromTheLocaleVariables)
{
    struct Case {
        std::map<std::string, std::string> variables;
        const char* full;
        const char* fallback;
    } cases[] = {
        {{{"LC_ALL", "de_DE.UTF-8@euro"}}, "de_DE", "de"},
        {{{"LC_ALL", ""}, {"LC_MESSAGES", "sr_RS@latin"}, {"LANG", "en_US"}}, "sr_RS", "sr"},
        {{{"LANG", "fr_CA.ISO-8859-1"}}, "fr_CA", "fr"},
        {{{"LANG", "pt"}}, "", "pt"},
        {{{"LC_ALL", "C"}, {"LANG", "de_DE"}}, "", ""},
        {{{"LANG", "POSIX"}}, "", ""},
        {{{"LANG", "C.UTF-8"}}, "", ""},
        {{{"LANG", "de/../x_Y"}}, "", ""},
        {{}, "", ""},
    };
    for (const Case& c : cases) {
        const LanguageIds ids = systemLanguage(environment(c.variables));
        EXPECT_EQ(ids.full, c.full);
        EXPECT_EQ(ids.fallback, c.fallback);
    }
}

TEST(LanguageIds, OnlySafeOnesNameFiles)
{
    for (const char* id : {"de", "de_DE", "de_DE.UTF-8", "sr_RS@latin", "zh-Hant", ""})
        EXPECT_TRUE(isSafeLanguageId(id)) << id;
    for (const char* id : {"../de", "de/..", "..", "de/DE", "de\\DE", "de DE", "de\nDE", "/etc/passwd", "a..b"})
        EXPECT_FALSE(isSafeLanguageId(id)) << id;
}

TEST(SearchLanguage, TakesTheLastOptionThenLangThenTheSystem)
{
    const LanguageIds system{"sr_RS", "sr"};
    EXPECT_EQ(searchLanguage({"--lang", "de", "-l", "fr", "--LANG", "it"}, environment({{"LANG", "en"}}), system),
              "it");
    EXPECT_EQ(searchLanguage({"--script", "-"}, environment({{"LANG", "en_GB.UTF-8"}}), system), "en_GB.UTF-8");
    EXPECT_EQ(searchLanguage({}, environment({}), system), "sr_RS");
    EXPECT_EQ(searchLanguage({"--lang", "../../etc"}, environment({{"LANG", "de"}}), system), "");
    EXPECT_EQ(searchLanguage({"--lang"}, environment({{"LANG", "de"}}), system), "de"); // no value follows
}

TEST(ExecutableCatalogue, IsFoundForTheFullLanguageFirstThenItsFirstTwoCharacters)
{
    Folder folder;
    const fs::path program = folder.path() / "bin" / "quenlor";
    EXPECT_FALSE(findExecutableCatalogue(program, "de_DE").has_value());
    // Installed with the program: share/quenlor/translations beside bin/, the last place searched.
    const fs::path installedShort = folder.write("share/quenlor/translations/quenlor.de.po", kHeader);
    EXPECT_EQ(findExecutableCatalogue(program, "de_DE"), installedShort);
    const fs::path installedFull = folder.write("share/quenlor/translations/quenlor.de_DE.po", kHeader);
    EXPECT_EQ(findExecutableCatalogue(program, "de_DE"), installedFull);
    const fs::path plain = folder.write("bin/quenlor.po", kHeader);
    EXPECT_EQ(findExecutableCatalogue(program, "de_DE"), plain);
    const fs::path messages = folder.write("bin/locale/de/LC_MESSAGES/quenlor.po", kHeader);
    EXPECT_EQ(findExecutableCatalogue(program, "de_DE"), messages);
    const fs::path shortName = folder.write("bin/quenlor.de.po", kHeader);
    EXPECT_EQ(findExecutableCatalogue(program, "de_DE"), shortName);
    const fs::path fullFolder = folder.write("bin/languages/de_DE/quenlor.po", kHeader);
    EXPECT_EQ(findExecutableCatalogue(program, "de_DE"), fullFolder);
    const fs::path fullName = folder.write("bin/quenlor.de_DE.po", kHeader);
    EXPECT_EQ(findExecutableCatalogue(program, "de_DE"), fullName);
    EXPECT_EQ(platformCatalogueBeside(fullName), folder.path() / "bin" / "lclstrconsts.de_DE.po");
}

TEST(ReadCatalogue, KeepsReferencedEntriesWithATranslation)
{
    Folder folder;
    const fs::path file =
        folder.write("c.po", kHeader + "#: uresourcestrings.rsformtitle\nmsgid \"Quenlor\"\nmsgstr \"Q\"\n\n"
                                       "#: unit:12 other:3\nmsgid \"A\"\nmsgstr \"B\"\n\n"
                                       "#: uresourcestrings.rslblwat\nmsgid \"Watts\"\nmsgstr \"\"\n\n"
                                       "msgid \"Tube\"\nmsgstr \"Rohr\"\n\n"
                                       "#, fuzzy\n#: x.y\nmsgid \"F\"\nmsgstr \"G\"\n\n"
                                       "#~ msgid \"old\"\n#~ msgstr \"older\"\n");
    const auto catalogue = readTranslationCatalogue(file);
    ASSERT_TRUE(catalogue.has_value());
    ASSERT_EQ(catalogue->entries().size(), 3u);
    EXPECT_EQ(catalogue->entries()[1].identifier, "unit.12");
    EXPECT_EQ(catalogue->translate("URESOURCESTRINGS.RSFORMTITLE", "other"), "Q");
    EXPECT_EQ(catalogue->translate("nothing", "A"), "B");
    EXPECT_EQ(catalogue->translate("uresourcestrings.rslblwat", "Watts"), std::nullopt);
    EXPECT_EQ(catalogue->translate("nothing", "Tube"), std::nullopt);
}

TEST(ReadCatalogue, IgnoresWhatItCannotReadWhole)
{
    Folder folder;
    const std::string entry = "#: a.b\nmsgid \"x\"\nmsgstr \"y\"\n";
    EXPECT_FALSE(readTranslationCatalogue(folder.path() / "missing.po").has_value());
    EXPECT_FALSE(readTranslationCatalogue(folder.path()).has_value()); // a folder
    EXPECT_FALSE(readTranslationCatalogue(folder.write("syntax.po", kHeader + entry + "msgid \"open\nmsgstr \"z\"\n"))
                     .has_value());
    EXPECT_FALSE(readTranslationCatalogue(folder.write("charset.po", "msgid \"\"\nmsgstr \"Content-Type: text/plain; "
                                                                     "charset=NO-SUCH-SET\\n\"\n\n" +
                                                                         entry))
                     .has_value());
    EXPECT_FALSE(readTranslationCatalogue(folder.write("binary.po", std::string("\x00\x01\xff\xfe garbage \x7f", 14)))
                     .has_value());
    EXPECT_TRUE(readTranslationCatalogue(folder.write("bom.po", "\xEF\xBB\xBF" + kHeader + entry)).has_value());
    const auto latin = readTranslationCatalogue(
        folder.write("latin.po", "msgid \"\"\nmsgstr \"Content-Type: text/plain; charset=ISO-8859-2\\n\"\n\n"
                                 "#: a.b\nmsgid \"x\"\nmsgstr \"\xa9irina\"\n"));
    ASSERT_TRUE(latin.has_value());
    EXPECT_EQ(latin->translate("a.b", ""), "\xc5\xa0irina");
}

TEST(ReadCatalogue, IgnoresAFileLargerThanFourMebibytesAndSaysSo)
{
    Folder folder;
    // One entry, padded with comment lines to exactly 4 MiB: short ones, as libgettextpo takes minutes
    // over a single line of megabytes under the sanitizers.
    constexpr std::size_t kLimit = 4 * 1024 * 1024;
    std::string content = kHeader + "#: a.b\nmsgid \"x\"\nmsgstr \"y\"\n";
    while (kLimit - content.size() >= 80)
        content += "# " + std::string(77, 'x') + '\n';
    content.append(kLimit - content.size(), '\n'); // blank lines to the last byte
    const fs::path atLimit = folder.write("limit.po", content);
    const fs::path over = folder.write("over.po", content + "\n");
    CapturedErrors errors;
    const auto read = readTranslationCatalogue(atLimit);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->translate("a.b", ""), "y");
    EXPECT_EQ(errors.text(), "");
    EXPECT_FALSE(readTranslationCatalogue(over).has_value());
    EXPECT_EQ(errors.text(), "quenlor: " + over.string() + " is larger than 4 MiB; it is not read as a translation\n");
}

TEST(ReadCatalogue, ReadsAByteOrderMarkWithoutWritingAFile)
{
    Folder folder;
    const fs::path file = folder.write("bom.po", "\xEF\xBB\xBF" + kHeader + "#: a.b\nmsgid \"x\"\nmsgstr \"y\"\n");
    // Nowhere a copy could go: TMPDIR names no folder, and the working directory has been removed.
    const ScopedVariable tmpdir("TMPDIR", (folder.path() / "missing").string());
    const fs::path workingDirectory = fs::current_path();
    fs::create_directory(folder.path() / "gone");
    fs::current_path(folder.path() / "gone");
    fs::remove(folder.path() / "gone");
    const auto catalogue = readTranslationCatalogue(file);
    fs::current_path(workingDirectory);
    ASSERT_TRUE(catalogue.has_value());
    EXPECT_EQ(catalogue->translate("a.b", ""), "y");
}

// A catalogue's entries as one text, to compare whole readings.
std::optional<std::string> entriesOf(const std::optional<TranslationCatalogue>& catalogue)
{
    if (!catalogue)
        return std::nullopt;
    std::string text;
    for (const TranslationCatalogue::Entry& entry : catalogue->entries())
        text += entry.identifier + "|" + entry.source + "|" + entry.translation + "\n";
    return text;
}

TEST(ReadCatalogue, ReadsTheSameOnSeveralThreadsAtOnceAsOneByOne)
{
    // Good catalogues of different character sets between bad ones: each bad one reports errors while
    // the others are read, and none may count for another reading.
    const std::string entry = "#: a.b\nmsgid \"x\"\nmsgstr \"y\"\n";
    const std::vector<std::string> contents{
        kHeader + "#: uresourcestrings.rsformtitle\nmsgid \"Quenlor\"\nmsgstr \"Q\"\n\n#: unit:12\nmsgid \"A\"\nmsgstr "
                  "\"B\"\n",
        kHeader + entry + "msgid \"open\nmsgstr \"z\"\n",
        "msgid \"\"\nmsgstr \"Content-Type: text/plain; charset=ISO-8859-2\\n\"\n\n#: a.b\nmsgid \"x\"\nmsgstr "
        "\"\xa9irina\"\n",
        "msgid \"\"\nmsgstr \"Content-Type: text/plain; charset=NO-SUCH-SET\\n\"\n\n" + entry,
        "\xEF\xBB\xBF" + kHeader + entry,
        std::string("\x00\x01\xff\xfe garbage \x7f", 14),
        kHeader + entry + entry, // the same message twice is an error
    };
    std::vector<std::optional<std::string>> oneByOne;
    for (const std::string& content : contents)
        oneByOne.push_back(entriesOf(parseTranslationCatalogue(content)));
    ASSERT_EQ(std::count(oneByOne.begin(), oneByOne.end(), std::nullopt), 4);

    constexpr int kThreads = 4;
    constexpr int kRounds = 30;
    std::latch start(kThreads);
    std::vector<int> differences(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            start.arrive_and_wait();
            // Each thread takes the catalogues in its own order, so good and bad ones meet.
            for (int round = 0; round < kRounds; ++round) {
                for (std::size_t i = 0; i < contents.size(); ++i) {
                    const std::size_t c = (i * (t + 1) + round) % contents.size();
                    if (entriesOf(parseTranslationCatalogue(contents[c])) != oneByOne[c])
                        ++differences[t];
                }
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(differences, std::vector<int>(kThreads, 0));
}

TEST(ApplyCatalogue, ReplacesRatherThanAdds)
{
    texts::TextTable texts;
    applyCatalogue(texts,
                   TranslationCatalogue({{"uresourcestrings.rsformtitle", "Quenlor", "Eins"},
                                         {"uresourcestrings.rskmdzatvori", "Close", "Zu"},
                                         {"lclstrconsts.rsmbok", "OK", "Gut"}}),
                   TextScope::All);
    EXPECT_EQ(texts.number(1).current, "Eins");
    EXPECT_EQ(texts.current(texts::kOkButton), "Gut");
    // A second catalogue decides alone: what it lacks goes back to its default.
    applyCatalogue(texts, TranslationCatalogue({{"uresourcestrings.rskmdzatvori", "Close", "Schliessen"}}),
                   TextScope::All);
    EXPECT_EQ(texts.number(1).current, "Quenlor");
    EXPECT_EQ(texts.number(2).current, "Schliessen");
    EXPECT_EQ(texts.current(texts::kOkButton), "OK");
    // The platform's catalogue touches only the platform's texts.
    applyCatalogue(texts, TranslationCatalogue({{"lclstrconsts.rsmbcancel", "Cancel", "Abbrechen"}}),
                   TextScope::Platform);
    EXPECT_EQ(texts.number(2).current, "Schliessen");
    EXPECT_EQ(texts.current(texts::kCancelButton), "Abbrechen");
    // A text whose default is empty keeps what it has.
    applyCatalogue(texts, TranslationCatalogue({{"uresourcestrings.rslabel22", "", "Tiefe"}}), TextScope::All);
    applyCatalogue(texts, TranslationCatalogue({}), TextScope::All);
    EXPECT_EQ(texts.number(51).current, "Tiefe");
}

// A translator's catalogue made from the template: every msgstr is its msgid in guillemets.
std::string translatedTemplate()
{
    std::istringstream lines(translationTemplate());
    std::string result;
    std::string source;
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("msgid ", 0) == 0)
            source = line.substr(7, line.size() - 8);
        else if (line == "msgstr \"\"" && !source.empty())
            line = "msgstr \"\u00ab" + source + "\u00bb\"";
        result += line + "\n";
    }
    return result;
}

TEST(TranslationTemplate, EveryCaptionAndHintOfTheWindowIsTranslatedFromIt)
{
    Folder folder;
    folder.write("bin/quenlor.xx.po", translatedTemplate());
    testsupport::RecordingHost host;
    StartupContext context;
    context.arguments = {"--lang", "xx"};
    context.environment = environment({});
    context.executable = folder.path() / "bin" / "quenlor";
    Application application(host, Separators{}, context);
    application.start();

    const auto hasLetter = [](const std::string& text) {
        return std::any_of(text.begin(), text.end(), [](unsigned char c) { return std::isalpha(c); });
    };
    int translated = 0;
    for (const auto& control : application.form().controls()) {
        if (control->name() == "Memo1")
            continue; // the instructions are no caption
        for (const std::string* text : {&control->caption(), &control->hint()}) {
            if (!hasLetter(*text))
                continue;
            EXPECT_EQ(text->rfind("\u00ab", 0), 0u) << control->name() << ": " << *text;
            ++translated;
        }
    }
    EXPECT_GT(translated, 0);
    EXPECT_EQ(application.form().control("lblTotalDepth").caption(), "\u00abTotal Depth\u00bb");
}

} // namespace
} // namespace quenlor

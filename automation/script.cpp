#include "script.h"

#include <charconv>
#include <istream>
#include <ostream>
#include <stdexcept>
#include <string_view>

#include "../model/catalogue.h"
#include "../model/utf8.h"
#include "quoting.h"

namespace quenlor::automation {
namespace {

// A fault in the script itself: reported with its line number, and the script stops.
class ScriptFault : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

bool isBlank(char c) { return c == ' ' || c == '\t'; }

} // namespace

void ScriptHost::showMessage(const std::string& text) { out_ << "message " << quote(text) << '\n'; }

bool ScriptHost::reportError(const std::string& text)
{
    out_ << "error " << quote(text) << '\n';
    return answerOk_;
}

// The words of one script line, read one at a time.
class ScriptRunner::Line {
public:
    explicit Line(std::string_view text) : text_(text) {}

    bool atEnd()
    {
        skipBlanks();
        return at_ == text_.size();
    }

    std::string word(const char* what)
    {
        skipBlanks();
        if (at_ == text_.size())
            throw ScriptFault(std::string("missing ") + what);
        const std::size_t start = at_;
        while (at_ < text_.size() && !isBlank(text_[at_]))
            ++at_;
        return std::string(text_.substr(start, at_ - start));
    }

    std::string text()
    {
        skipBlanks();
        if (at_ == text_.size())
            throw ScriptFault("missing TEXT");
        auto quoted = unquote(text_, at_);
        if (!quoted || (at_ < text_.size() && !isBlank(text_[at_])))
            throw ScriptFault("TEXT is not properly quoted");
        return *quoted;
    }

    int number(const char* what)
    {
        const std::string digits = word(what);
        int value = 0;
        const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        if (result.ec != std::errc() || result.ptr != digits.data() + digits.size() || value < 0)
            throw ScriptFault(std::string("bad ") + what + ": " + digits);
        return value;
    }

    void end()
    {
        if (!atEnd())
            throw ScriptFault("unexpected words at the end of the line");
    }

private:
    void skipBlanks()
    {
        while (at_ < text_.size() && isBlank(text_[at_]))
            ++at_;
    }

    std::string_view text_;
    std::size_t at_ = 0;
};

int ScriptRunner::run(std::istream& script, std::ostream& errors)
{
    std::string text;
    for (int number = 1; !form_.closed() && std::getline(script, text); ++number) {
        if (!text.empty() && text.back() == '\r')
            text.pop_back();
        Line line(text);
        if (line.atEnd() || text[text.find_first_not_of(" \t")] == '#')
            continue;
        try {
            runCommand(line);
        } catch (const ScriptFault& fault) {
            out_.flush();
            errors << "script error: line " << number << ": " << fault.what() << '\n';
            return 2;
        }
    }
    return 0;
}

void ScriptRunner::print(const std::string& name, const std::string& value) { out_ << name << ' ' << value << '\n'; }

void ScriptRunner::runCommand(Line& line)
{
    const std::string command = line.word("command");
    const auto control = [&]() -> Control& {
        const std::string name = line.word("CONTROL");
        Control* found = form_.find(name);
        if (found == nullptr)
            throw ScriptFault("unknown control " + name);
        return *found;
    };
    const auto textBox = [&]() -> TextBox& {
        Control& found = control();
        if (auto* box = dynamic_cast<TextBox*>(&found))
            return *box;
        throw ScriptFault(found.name() + " is not a text box or spin box");
    };
    const auto spinBox = [&]() -> SpinBox& {
        TextBox& box = textBox();
        if (auto* spin = dynamic_cast<SpinBox*>(&box))
            return *spin;
        throw ScriptFault(box.name() + " is not a spin box");
    };
    const auto radioGroup = [&]() -> RadioGroup& {
        Control& found = control();
        if (auto* group = dynamic_cast<RadioGroup*>(&found))
            return *group;
        throw ScriptFault(found.name() + " is not a radio group");
    };
    // What the person does, and what the program does from outside any handler, both start an event:
    // an error that no handler caught is reported when the event ends.
    const auto event = [&](auto&& action) { form_.guard(action); };

    if (command == "edit") {
        TextBox& box = textBox();
        const std::string text = line.text();
        line.end();
        event([&] { box.userEdit(text); });
    } else if (command == "type") {
        TextBox& box = textBox();
        const std::string text = line.text();
        line.end();
        for (const std::string& key : utf8Characters(text)) {
            event([&] { box.userKey(key); });
            if (form_.closed())
                break;
        }
    } else if (command == "caret") {
        TextBox& box = textBox();
        const int start = line.number("POS");
        const int length = line.atEnd() ? 0 : line.number("LEN");
        line.end();
        box.setSelection(start, length);
    } else if (command == "spin") {
        SpinBox& box = spinBox();
        const std::string direction = line.word("up or down");
        line.end();
        if (direction != "up" && direction != "down")
            throw ScriptFault("spin takes up or down, not " + direction);
        event([&] { box.userStep(direction == "up" ? 1 : -1); });
    } else if (command == "click") {
        Control& target = control();
        if (auto* group = dynamic_cast<RadioGroup*>(&target)) {
            const int index = line.number("INDEX");
            line.end();
            if (index >= static_cast<int>(group->items().size()))
                throw ScriptFault("no item " + std::to_string(index) + " in " + group->name());
            event([&] { group->userSelect(index); });
        } else {
            line.end();
            event([&] { target.userClick(); });
        }
    } else if (command == "dblclick") {
        Control& target = control();
        line.end();
        event([&] { target.userDblClick(); });
    } else if (command == "answer") {
        const std::string answer = line.word("ok or cancel");
        line.end();
        if (answer != "ok" && answer != "cancel")
            throw ScriptFault("answer takes ok or cancel, not " + answer);
        host_.setAnswer(answer == "ok");
    } else if (command == "write") {
        TextBox& box = textBox();
        const std::string text = line.text();
        line.end();
        event([&] { box.write(text); });
    } else if (command == "run") {
        Control& target = control();
        line.end();
        const Handler* handler = &target.onClick;
        if (auto* box = dynamic_cast<TextBox*>(&target))
            handler = &box->onChange;
        else if (dynamic_cast<RadioGroup*>(&target) == nullptr)
            throw ScriptFault(target.name() + " has no change handler to run");
        event([&] {
            if (*handler)
                (*handler)(nullptr);
        });
    } else if (command == "get") {
        Control& target = control();
        line.end();
        const auto* box = dynamic_cast<const TextBox*>(&target);
        print(target.name(), quote(box != nullptr ? box->text() : target.caption()));
    } else if (command == "dump") {
        line.end();
        for (const FieldSpec& field : fieldCatalogue())
            print(std::string(field.name), quote(form_.textBox(field.name).text()));
    } else if (command == "value") {
        SpinBox& box = spinBox();
        line.end();
        print(box.name(), FormatInt(static_cast<std::int32_t>(box.value())));
    } else if (command == "index") {
        RadioGroup& group = radioGroup();
        line.end();
        print(group.name(), std::to_string(group.itemIndex()));
    } else if (command == "items") {
        RadioGroup& group = radioGroup();
        line.end();
        std::string texts;
        for (const std::string& item : group.items())
            texts += (texts.empty() ? "" : " ") + quote(item);
        print(group.name(), texts);
    } else if (command == "visible") {
        Control& target = control();
        line.end();
        print(target.name(), target.visible() ? "true" : "false");
    } else if (command == "hint") {
        Control& target = control();
        line.end();
        print(target.name(), quote(target.hint()));
    } else {
        throw ScriptFault("unknown command " + command);
    }
}

} // namespace quenlor::automation

#pragma once
// The script mode: a person's session with the window, read from a script, with what the window
// shows printed line by line.

#include <iosfwd>
#include <string>

#include "../model/form.h"
#include "../model/host.h"

namespace quenlor::automation {

// Prints the message boxes and reports the program shows, and answers the reports as told.
class ScriptHost : public Host {
public:
    explicit ScriptHost(std::ostream& out) : out_(out) {}

    void showMessage(const std::string& text) override;
    bool reportError(const std::string& text) override;
    void closeWindow() override {}

    // How the next report of uncaught errors is answered: OK (true) or Cancel.
    void setAnswer(bool ok) { answerOk_ = ok; }

private:
    std::ostream& out_;
    bool answerOk_ = true;
};

// Runs script commands against a shown window.
class ScriptRunner {
public:
    ScriptRunner(Form& form, ScriptHost& host, std::ostream& out) : form_(form), host_(host), out_(out) {}

    // Runs every command until the script ends or the window closes, and returns the exit code:
    // 0, or 2 after a fault in the script, which is described on `errors`.
    int run(std::istream& script, std::ostream& errors);

private:
    class Line;
    void runCommand(Line& line);
    void print(const std::string& name, const std::string& value);

    Form& form_;
    ScriptHost& host_;
    std::ostream& out_;
};

} // namespace quenlor::automation

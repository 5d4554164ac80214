/*
 * Lets a text command drive the game and answers each line with one line of JSON. Answer takes the
 * first word as the command and hands the rest to Run, which acts on the game or collects a
 * report. A layout preview lives on between commands until the next step or the next layout
 * replaces it.
 */
#include "driver.h"

#include <sstream>
#include <stdexcept>

#include "contraptions/contraptions_manager.h"
#include "platform/storage/json.h"
#include "reports.h"

namespace gulpo::drive {
namespace {

// The one error that Answer turns into a reply; other exceptions pass through to its caller.
class BadCommand : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace

/// The words of a command line, read from left to right.
class Arguments {
public:
    explicit Arguments(const std::string& line) : _words(line) {}

    /// Reads exactly these, and insists that nothing follows.
    template <class... T>
    void ReadAll(T&... values) {
        (_words >> ... >> values);
        // "down 10" fails to read, and "down 10 20 30" leaves 30 behind; both are refused. Blanks
        // at the end do no harm, as Rest skips them.
        if (_words.fail() || !Rest().empty()) {
            throw BadCommand("wrong arguments");
        }
    }

    // Returns an empty string when no word is left, so an empty line ends as an unknown command.
    std::string Word() {
        std::string word;
        _words >> word;
        return word;
    }

    // Skips the blanks in front but keeps those inside, so a file name may contain spaces.
    std::string Rest() {
        std::string rest;
        std::getline(_words >> std::ws, rest);
        return rest;
    }

    engine::Vec2 Point() {
        engine::Vec2 point;
        ReadAll(point.x, point.y);
        return point;
    }

    int Count() {
        int count = 0;
        ReadAll(count);
        if (count < 0) {
            throw BadCommand("a count cannot be negative");
        }
        return count;
    }

    LayoutRequest Layout() {
        LayoutRequest request;
        ReadAll(request.id, request.seed, request.difficulty, request.diamondBudget, request.pulse);
        return request;
    }

private:
    std::istringstream _words;
};

std::string Driver::Answer(const std::string& line) {
    engine::Json answer;
    try {
        Arguments arguments(line);
        const std::string command = arguments.Word();
        answer = Run(command, arguments);
    } catch (const BadCommand& error) {
        answer = {{"error", line + ": " + error.what()}};
    }
    // The indent of -1 keeps the answer on one line. An error repeats the command, which may hold
    // invalid UTF-8; replace substitutes such bytes, where the default would throw.
    return answer.dump(-1, ' ', false, engine::Json::error_handler_t::replace);
}

engine::Json Driver::Run(const std::string& command, Arguments& arguments) {
    if (command == "step") {
        Step(arguments.Count());
    } else if (command == "down") {
        _game.Press(arguments.Point());
    } else if (command == "move") {
        _game.Move(arguments.Point());
    } else if (command == "shot") {
        Shoot(arguments.Rest());
    } else if (command == "layout") {
        return ShowLayout(arguments.Layout());
    } else if (!arguments.Rest().empty()) {
        // The commands above read their own arguments, while those below take none, so a new
        // command's place in this chain matters. An unknown command with arguments ends here as
        // well.
        throw BadCommand("no such command takes arguments");
    } else if (command == "up") {
        _game.Release();
    } else if (command == "back") {
        _game.PressBack();
    } else if (command == "pause") {
        _game.application().NotifyPause(true);
    } else if (command == "focus") {
        _game.application().NotifyFocus(true);
    } else if (command == "nodes") {
        return {{"nodes", ReportNodes()}};
    } else if (command == "state") {
        return ReportState(_game.FindPage());
    } else {
        throw BadCommand("unknown command");
    }
    // Commands with nothing to report are answered with {}.
    return engine::Json::object();
}

void Driver::Step(int frames) {
    // The preview goes before any frame runs, even for "step 0".
    _preview.reset();
    _game.Step(frames);
}

void Driver::Shoot(const std::string& file) {
    // The name is tested first, so no screenshot is taken without one.
    if (file.empty() || !_game.Screenshot().SavePng(file)) {
        throw BadCommand("cannot write that file");
    }
}

engine::Json Driver::ShowLayout(const LayoutRequest& request) {
    const PageGame* page = _game.FindPage();
    if (!page || page->state() != GamePageStates::Idle) {
        throw BadCommand("only from the idle menu");
    }
    if (!ContraptionsManager::instance().FindContraption(request.id)) {
        throw BadCommand("no such layout");
    }
    // All checks come before this, so a refused request leaves an earlier preview in place. The
    // monsters are reported while the new one stands.
    _preview.emplace(page->game(), request);
    return {{"monsters", ReportMonsters()}};
}

} // namespace gulpo::drive

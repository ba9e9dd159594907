/*
 * Turns timed text commands into steps and feeds them to Input as time passes. Parse reads a text
 * line by line, ParseCommand expands each command into one or more steps, and the result is sorted
 * by time. Advance then walks the list with the cursor _next and holds the second half of a tap,
 * press or swipe in _pending until the following call. Append adds steps to a running script
 * without disturbing what is still to come.
 */
#include "engine/input/InputScript.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/input/Input.h"

namespace eng {

namespace {

// A swipe gets one move for each sixtieth of a second.
constexpr double SWIPE_STEP = 1.0 / 60.0;

}  // namespace

// Steps are pushed only after all arguments have been checked, so a failed call leaves `steps` as
// it was.
bool InputScript::ParseCommand(std::istream& in, const std::string& command, double time,
                               std::vector<Step>& steps, std::string& error) {
    // Tries to read one more word, so trailing spaces pass and stray text does not.
    auto ended = [&] {
        std::string rest;
        return !(in >> rest);
    };
    Step step;
    step.Time = time;
    if (command == "down" || command == "move" || command == "up" || command == "tap") {
        float x = 0, y = 0;
        if (!(in >> x >> y)) {
            error = "expected X Y";
            return false;
        }
        int id = 0;
        if (command != "tap" && !(in >> id)) {
            // The ID is optional. Without the clear, the failed read would make ended() report the
            // end of the line and let stray text such as "down 1 2 abc" through.
            in.clear();
            id = 0;
        }
        if (!ended()) {
            error = "unexpected text after the command";
            return false;
        }
        step.PointerId = id;
        step.Position = {x, y};
        if (command == "tap") {
            step.Type = Step::Kind::Down;
            steps.push_back(step);
            step.Type = Step::Kind::Up;
            // The up step has the same time as the down step; this flag is what makes Advance keep
            // it for the next call, so the press is seen for a frame.
            step.NextFrame = true;
        } else {
            step.Type = command == "down"   ? Step::Kind::Down
                        : command == "move" ? Step::Kind::Move
                                            : Step::Kind::Up;
        }
        steps.push_back(step);
    } else if (command == "swipe") {
        float x1, y1, x2, y2, seconds;
        if (!(in >> x1 >> y1 >> x2 >> y2 >> seconds) || seconds < 0.0f || !ended()) {
            error = "expected X1 Y1 X2 Y2 SECONDS";
            return false;
        }
        step.Type = Step::Kind::Down;
        step.Position = {x1, y1};
        steps.push_back(step);
        // The small subtraction absorbs rounding: 0.1 seconds as a float divides to slightly more
        // than 6, which would round up to 7 moves instead of 6. Zero seconds still gives one move,
        // so the pointer reaches its end point.
        const int moves = std::max(1, static_cast<int>(std::ceil(seconds / SWIPE_STEP - 1e-6)));
        for (int k = 1; k <= moves; ++k) {
            const float t = static_cast<float>(k) / moves;
            step.Type = Step::Kind::Move;
            step.Time = time + seconds * t;
            step.Position = {x1 + (x2 - x1) * t, y1 + (y2 - y1) * t};
            steps.push_back(step);
        }
        // Time and position are still those of the last move, so the finger lifts at the end
        // point.
        step.Type = Step::Kind::Up;
        step.NextFrame = true;
        steps.push_back(step);
    } else if (command == "key" || command == "press") {
        std::string name, state;
        if (!(in >> name)) {
            error = "expected a key name";
            return false;
        }
        step.Key = KeyFromName(name);
        if (step.Key == KeyCode::None) {
            error = "unknown key \"" + name + "\"";
            return false;
        }
        if (command == "key") {
            if (!(in >> state) || (state != "down" && state != "up") || !ended()) {
                error = "expected down or up";
                return false;
            }
            step.Type = state == "down" ? Step::Kind::KeyDown : Step::Kind::KeyUp;
            steps.push_back(step);
        } else {
            if (!ended()) {
                error = "unexpected text after the key";
                return false;
            }
            step.Type = Step::Kind::KeyDown;
            steps.push_back(step);
            step.Type = Step::Kind::KeyUp;
            step.NextFrame = true;
            steps.push_back(step);
        }
    } else {
        error = "unknown command \"" + command + "\"";
        return false;
    }
    return true;
}

InputScript InputScript::Parse(const std::string& text, std::vector<std::string>& errors) {
    InputScript script;
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        // Blank and comment lines count too, so that messages give the line's real place in the
        // text.
        ++number;
        // Load reads in binary mode, so Windows line ends arrive here with their carriage return.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const auto first = line.find_first_not_of(" \t");
        if (first == std::string::npos || line[first] == '#') continue;
        std::istringstream in(line);
        double time = 0.0;
        std::string command;
        auto fail = [&](const std::string& why) {
            errors.push_back("line " + std::to_string(number) + ": " + why + ": " + line);
        };
        if (!(in >> time >> command) || time < 0.0 || !std::isfinite(time)) {
            fail("expected a time and a command");
            continue;
        }
        std::vector<Step> steps;
        std::string error;
        if (!ParseCommand(in, command, time, steps, error)) {
            fail(error);
            continue;
        }
        script._steps.insert(script._steps.end(), steps.begin(), steps.end());
    }
    // Advance stops at the first step that is not yet due, so it needs time order. The sort must
    // be stable to keep a tap's down before its up, as both have the same time.
    std::stable_sort(script._steps.begin(), script._steps.end(),
                     [](const Step& a, const Step& b) { return a.Time < b.Time; });
    return script;
}

void InputScript::Append(const std::vector<Step>& steps) {
    // Drops the steps already fed and resets the cursor to match. Second halves waiting in
    // _pending are separate and stay due.
    _steps.erase(_steps.begin(), _steps.begin() + static_cast<std::ptrdiff_t>(_next));
    _next = 0;
    for (const Step& step : steps) {
        // After every step of the same time, so steps given together keep their order.
        auto at = std::upper_bound(_steps.begin() + static_cast<std::ptrdiff_t>(_next), _steps.end(),
                                   step.Time, [](double t, const Step& s) { return t < s.Time; });
        // With 1, 2, 2 and 3 held, a new step at 2 goes in just before the 3.
        _steps.insert(at, step);
    }
}

bool InputScript::Load(const std::string& path, InputScript& script, std::vector<std::string>& errors) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return false;
    std::stringstream text;
    text << file.rdbuf();
    // Replaces the whole script, cursor and waiting steps included. Skipped lines show only in
    // `errors`; the result is still true.
    script = Parse(text.str(), errors);
    return true;
}

void InputScript::Apply(const Step& step) {
    switch (step.Type) {
        case Step::Kind::Down:
            Input::InjectPointerDown(step.PointerId, step.Position);
            break;
        case Step::Kind::Move:
            Input::InjectPointerMove(step.PointerId, step.Position);
            break;
        case Step::Kind::Up:
            Input::InjectPointerUp(step.PointerId, step.Position);
            break;
        case Step::Kind::KeyDown:
            Input::InjectKey(step.Key, true);
            break;
        case Step::Kind::KeyUp:
            Input::InjectKey(step.Key, false);
            break;
    }
}

void InputScript::Advance(double time) {
    std::vector<Step> pending;
    // Emptied before the loop below refills it, so a step put there in this call waits for the
    // next one. A tap at 2.0 goes down in the first call at or after 2.0 and lifts in the call
    // after that.
    pending.swap(_pending);
    for (const Step& step : pending) Apply(step);
    // The tolerance keeps a step from slipping a frame when the clock falls short by a rounding
    // error.
    while (_next < _steps.size() && _steps[_next].Time <= time + 1e-9) {
        const Step& step = _steps[_next++];
        if (step.NextFrame) {
            _pending.push_back(step);
        } else {
            Apply(step);
        }
    }
}

}  // namespace eng

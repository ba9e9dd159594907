/*
 * Steps the application by text commands through a gate that is asked before each frame. During a
 * run the gate lets frames pass; once the time is up it writes a report, then reads commands,
 * blocking until the next run, quit or the end of the stream. Input commands only queue steps,
 * which Advance feeds later. Log lines gather under a mutex between reports.
 */
#include "engine/input/DriveMode.h"

#include <cmath>
#include <cstdio>
#include <istream>
#include <ostream>
#include <sstream>

#include "engine/core/Application.h"
#include "engine/core/ConsoleText.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

namespace eng {

namespace {

// A run counts as over within this margin (sums of frame deltas are inexact).
constexpr double RUN_EPSILON = 1e-9;

}  // namespace

DriveMode::~DriveMode() {
    // The callback captures this, so it is removed before the members it writes to are destroyed.
    if (_logSubscription != 0) Log::Unsubscribe(_logSubscription);
}

bool DriveMode::ParseCommand(const std::string& line, double now, Command& command, std::string& error) {
    command = Command{};
    std::string text = line;
    // getline strips only the newline, so a line ending in CR LF still carries its CR.
    if (!text.empty() && text.back() == '\r') text.pop_back();
    std::istringstream in(text);
    std::string word;
    if (!(in >> word)) return true;  // a blank line does nothing
    auto ended = [&] {
        std::string rest;
        return !(in >> rest);
    };
    if (word == "run") {
        double seconds = 0.0;
        if (!(in >> seconds) || !std::isfinite(seconds) || seconds < 0.0 || !ended()) {
            error = "expected run SECONDS (not negative)";
            return false;
        }
        command.Type = Command::Kind::Run;
        command.Seconds = seconds;
        return true;
    }
    if (word == "quit") {
        if (!ended()) {
            error = "unexpected text after quit";
            return false;
        }
        command.Type = Command::Kind::Quit;
        return true;
    }
    if (!InputScript::ParseCommand(in, word, now, command.Steps, error)) return false;
    command.Type = Command::Kind::Input;
    return true;
}

void DriveMode::Start(Application& app, std::istream& commands, std::ostream& reports) {
    _commands = &commands;
    _reports = &reports;
    // A second Start switches the streams but keeps the one subscription, so no line is collected
    // twice.
    if (_logSubscription == 0) {
        _logSubscription = Log::Subscribe([this](LogType, const std::string& message) {
            const std::string plain = ConsoleText::Render(message, false);
            std::lock_guard lock(_logMutex);
            std::istringstream lines(plain);
            std::string line;
            while (std::getline(lines, line)) _logs.push_back(line);
        });
    }
    app.SetFrameGate([this] { return BeforeFrame(); });
}

void DriveMode::AddSection(Section section) {
    _sections.push_back(std::move(section));
}

void DriveMode::Advance(double time) {
    _input.Advance(time);
}

bool DriveMode::BeforeFrame() {
    if (_running) {
        // Ten deltas of 0.1 add up to 0.9999999999999999, so without the margin a run of 1 second
        // from time 0 would get an eleventh frame.
        if (_framesThisRun == 0 || Time::UnscaledTime() + RUN_EPSILON < _runUntil) {
            ++_framesThisRun;
            return true;
        }
        _running = false;
        Report();
    }
    if (!ReadUntilRun()) return false;
    // This frame is granted without a time check, which is why "run 0" still yields one frame
    // before its report.
    ++_framesThisRun;
    return true;
}

bool DriveMode::ReadUntilRun() {
    std::string line;
    while (std::getline(*_commands, line)) {
        Command command;
        std::string error;
        if (!ParseCommand(line, Time::UnscaledTime(), command, error)) {
            *_reports << "error " << error << ": " << line << '\n' << std::flush;
            continue;
        }
        switch (command.Type) {
            case Command::Kind::Blank:
                break;
            case Command::Kind::Input:
                _input.Append(command.Steps);
                break;
            case Command::Kind::Quit:
                return false;
            case Command::Kind::Run:
                _running = true;
                // Counted from the current time, not from the previous target: "run 0.5" read at
                // 2.0 ends at 2.5, even if the run before it overshot.
                _runUntil = Time::UnscaledTime() + command.Seconds;
                _framesThisRun = 0;
                return true;
        }
    }
    return false;  // the end of the commands ends the run
}

void DriveMode::Report() {
    if (_reports == nullptr) return;
    std::ostream& out = *_reports;
    std::string scene;
    if (SceneManager::SceneCount() > 0) scene = SceneManager::GetActiveScene().GetName();
    if (scene.empty()) scene = "-";
    char time[32];
    std::snprintf(time, sizeof time, "%.4f", Time::UnscaledTime());
    out << "report " << time << ' ' << scene << '\n';
    std::vector<std::string> logs;
    {
        // The swap empties the list in one step and frees the lock before any section runs, so a
        // section that logs cannot deadlock here; its line waits for the next report.
        std::lock_guard lock(_logMutex);
        logs.swap(_logs);
    }
    for (const std::string& line : logs) out << "log " << line << '\n';
    for (const Section& section : _sections) {
        // A section that throws a std::exception loses only the rest of its own lines; the later
        // sections and the end line still follow.
        try {
            section(out);
        } catch (const std::exception& e) {
            Log::Exception(std::string("Exception in a drive report section: ") + e.what());
        }
    }
    // Flushed because the gate may next block on reading, while the driving side waits for this
    // line.
    out << "end\n" << std::flush;
}

}  // namespace eng

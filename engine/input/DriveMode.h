#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <mutex>
#include <string>
#include <vector>

#include "engine/input/InputScript.h"

namespace eng {

class Application;

/// Lockstep runs driven from outside (--drive): the run holds every frame until a command asks for
/// frames, feeds the commands' touches and keys through the same path as an --input script, and after
/// each run writes one report of what happened. One command a line:
///   tap X Y | down X Y [ID] | move X Y [ID] | up X Y [ID] | swipe X1 Y1 X2 Y2 S | key NAME down|up |
///   press NAME     input, fed at the start of the next frame (as an --input line without its time)
///   run SECONDS    frames for SECONDS of unscaled time (at least one), then a report
///   quit           the run ends as a --seconds limit would; so does the end of the commands
/// A malformed line is answered with "error TEXT" and skipped. A report:
///   report TIME SCENE   unscaled seconds since the start, the active scene's name
///   log TEXT            each log line written since the last report (rich-text tags stripped)
///   ...                 what each report section adds
///   end
/// An application system: the game adds report sections whether or not the run is driven.
class DriveMode {
public:
    /// One parsed command line.
    struct Command {
        enum class Kind { Input, Run, Quit, Blank };
        Kind Type = Kind::Blank;
        double Seconds = 0.0;                  ///< Run: how long
        std::vector<InputScript::Step> Steps;  ///< Input: the steps, stamped with the parse time
    };
    /// Writes report lines (each ending in '\n').
    using Section = std::function<void(std::ostream&)>;

    DriveMode() = default;
    ~DriveMode();
    DriveMode(const DriveMode&) = delete;
    DriveMode& operator=(const DriveMode&) = delete;

    /// Parses one line given at unscaled time `now`; false with a reason in `error` when malformed.
    static bool ParseCommand(const std::string& line, double now, Command& command, std::string& error);

    /// Starts driving `app` from `commands`, reporting to `reports`: sets the application's frame gate
    /// and starts collecting log lines. The streams must outlive the run.
    void Start(Application& app, std::istream& commands, std::ostream& reports);
    /// True once Start was called.
    bool Driving() const { return _commands != nullptr; }
    /// Adds a report section; sections write in the order added, after the log lines.
    void AddSection(Section section);
    /// Feeds the input due at `time` (the input hook calls this once a frame).
    void Advance(double time);
    /// Writes a report now (the gate does so after each run).
    void Report();

private:
    bool BeforeFrame();
    bool ReadUntilRun();

    std::istream* _commands = nullptr;
    std::ostream* _reports = nullptr;
    InputScript _input;
    std::vector<Section> _sections;
    bool _running = false;
    double _runUntil = 0.0;
    long long _framesThisRun = 0;
    std::uint64_t _logSubscription = 0;
    std::mutex _logMutex;  // log lines may come from any thread
    std::vector<std::string> _logs;
};

}  // namespace eng

#pragma once

#include <glm/vec2.hpp>
#include <istream>
#include <string>
#include <vector>

#include "engine/input/KeyCode.h"

namespace eng {

/// Scripted touches and keys by time, for headless runs (--input FILE). One command a line,
/// times in seconds of unscaled time, positions in pixels from the bottom-left corner:
///   1.5 down X Y [ID]     finger ID (default 0) goes down
///   1.6 move X Y [ID]     it moves
///   1.7 up X Y [ID]       it lifts
///   2.0 tap X Y           down now, up one frame later
///   3.0 swipe X1 Y1 X2 Y2 SECONDS   down, a straight move over SECONDS, up
///   4.0 key NAME down|up  a key ("a", "space", "escape", "left", ...)
///   4.5 press NAME        key down now, up one frame later
/// Blank lines and lines starting with '#' are skipped; a malformed line is reported and skipped.
class InputScript {
public:
    /// One timed action.
    struct Step {
        enum class Kind { Down, Move, Up, KeyDown, KeyUp };
        double Time = 0.0;
        Kind Type = Kind::Down;
        int PointerId = 0;
        glm::vec2 Position{0.0f};
        KeyCode Key = KeyCode::None;
        bool NextFrame = false;  // the second half of a tap or press: one frame after the first
    };

    /// Parses a script text; `errors` gets one message per skipped line.
    static InputScript Parse(const std::string& text, std::vector<std::string>& errors);
    /// Parses one command's arguments from `in` (the rest of a line after its time and command word) into
    /// `steps` stamped with `time`; false with a reason in `error` when malformed.
    static bool ParseCommand(std::istream& in, const std::string& command, double time,
                             std::vector<Step>& steps, std::string& error);
    /// Reads and parses a file; false when it cannot be read.
    static bool Load(const std::string& path, InputScript& script, std::vector<std::string>& errors);

    /// Feeds every step due at `time` (and the second halves left from the last frame) to Input.
    void Advance(double time);
    /// Adds steps while the script runs (a live feed): each goes after every step of its time or
    /// earlier that is still to be fed; steps older than the last feed are fed at the next one. The steps
    /// already fed are forgotten first: a feed that runs for hours holds only what is still to come.
    void Append(const std::vector<Step>& steps);
    /// True when every step has been fed.
    bool Finished() const { return _next >= _steps.size() && _pending.empty(); }
    /// The steps held, in time order: a parsed script's every step, after an Append only those not yet fed.
    const std::vector<Step>& Steps() const { return _steps; }

private:
    void Apply(const Step& step);
    std::vector<Step> _steps;
    std::vector<Step> _pending;
    size_t _next = 0;
};

}  // namespace eng

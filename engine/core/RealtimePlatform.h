#pragma once

#include <chrono>

#include "engine/core/IPlatform.h"

namespace eng {

/// A platform on the system's steady clock that sleeps to keep the target frame rate.
/// Frame deltas are clamped to MAXIMUM_DELTA_TIME so a stall does not make time jump.
class RealtimePlatform : public IPlatform {
public:
    static constexpr double MAXIMUM_DELTA_TIME = 1.0 / 3.0;
    RealtimePlatform();
    bool IsHeadless() const override { return false; }
    double BeginFrame(int targetFrameRate) override;
    double Now() const override;

private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point _start;
    Clock::time_point _lastFrame;
    bool _first = true;
};

}  // namespace eng

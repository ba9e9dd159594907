/*
 * Paces frames and measures their length on a steady clock, each BeginFrame working from the time
 * the previous one stored.
 */
#include "engine/core/RealtimePlatform.h"

#include <algorithm>
#include <thread>

namespace eng {

RealtimePlatform::RealtimePlatform() : _start(Clock::now()), _lastFrame(_start) {}

double RealtimePlatform::Now() const {
    return std::chrono::duration<double>(Clock::now() - _start).count();
}

double RealtimePlatform::BeginFrame(int targetFrameRate) {
    if (!_first && targetFrameRate > 0) {
        // Counted from the last frame's start, so work time is included: at 50 fps, 15 ms of work
        // leaves 5 ms of sleep.
        auto due = _lastFrame + std::chrono::duration_cast<Clock::duration>(
                                    std::chrono::duration<double>(1.0 / targetFrameRate));
        std::this_thread::sleep_until(due);
    }
    auto now = Clock::now();
    // The first frame has no predecessor; give it one nominal frame.
    double delta = _first ? 1.0 / 60.0 : std::chrono::duration<double>(now - _lastFrame).count();
    _first = false;
    _lastFrame = now;
    return std::clamp(delta, 0.0, MAXIMUM_DELTA_TIME);
}

}  // namespace eng

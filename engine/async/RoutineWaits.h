#pragma once

#include <functional>

namespace eng {

/// Yielded from a Routine: resume in the routine pass of the next frame.
struct WaitForNextFrame {};

/// Yielded from a Routine: resume once `Seconds` of scaled time have passed.
struct WaitForSeconds {
    float Seconds;
};

/// Yielded from a Routine: resume once `Seconds` of unscaled (real) time have passed.
struct WaitForSecondsRealtime {
    float Seconds;
};

/// Yielded from a Routine: resume as soon as `Predicate` is true (tested at once, then once per frame).
struct WaitForCondition {
    std::function<bool()> Predicate;
};

}  // namespace eng

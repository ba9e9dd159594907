/*
 * Keeps frame timing in one State that the running Application owns, so each accessor fetches it
 * anew through Mutable. BeginFrame advances the counters and clocks once per frame, and the
 * readers then return those stored values until the next call. While InFixedStep is set, DeltaTime
 * and ScaledTime switch to the fixed-step values, but the unscaled readers do not.
 */
#include "engine/core/Time.h"

#include <cmath>

#include "engine/core/Application.h"

namespace eng {

Time::State& Time::Mutable() {
    return Application::System<State>();
}

void Time::Reset() {
    State& state = Mutable();
    auto clock = state.Clock;
    state = State{};
    state.Clock = clock;
}

float Time::DeltaTime() {
    const State& s = Mutable();
    return s.InFixedStep ? s.FixedDeltaTime : s.DeltaTime;
}
void Time::BeginFrame(double unscaledSeconds) {
    State& t = Mutable();
    // Counted first, so that the first frame sees 1 below and seeds the average.
    t.FrameCount += 1;
    t.UnscaledDeltaTime = static_cast<float>(unscaledSeconds);
    t.DeltaTime = static_cast<float>(unscaledSeconds * t.TimeScale);
    t.UnscaledTime += unscaledSeconds;
    t.ScaledTime += unscaledSeconds * t.TimeScale;
    // The first frame has nothing to average with; a non-finite frame time is not let in.
    if (t.FrameCount == 1 || !std::isfinite(t.SmoothDeltaTime))
        t.SmoothDeltaTime = t.DeltaTime;
    else if (std::isfinite(t.DeltaTime))
        t.SmoothDeltaTime += (t.DeltaTime - t.SmoothDeltaTime) * SMOOTHING;
}

float Time::SmoothDeltaTime() {
    return Mutable().SmoothDeltaTime;
}

float Time::UnscaledDeltaTime() {
    return Mutable().UnscaledDeltaTime;
}
float Time::TimeScale() {
    return Mutable().TimeScale;
}
void Time::SetTimeScale(float scale) {
    // DeltaTime keeps its value until the next BeginFrame applies the new scale.
    Mutable().TimeScale = scale < 0 ? 0 : scale;
}
std::int64_t Time::FrameCount() {
    return Mutable().FrameCount;
}
double Time::ScaledTime() {
    const State& s = Mutable();
    return s.InFixedStep ? s.FixedTime : s.ScaledTime;
}
double Time::UnscaledTime() {
    return Mutable().UnscaledTime;
}
double Time::RealtimeSinceStartup() {
    const State& s = Mutable();
    return s.Clock ? s.Clock() : s.UnscaledTime;
}
float Time::FixedDeltaTime() {
    return Mutable().FixedDeltaTime;
}
bool Time::InFixedStep() {
    return Mutable().InFixedStep;
}

}  // namespace eng

#include "engine/core/Time.h"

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
float Time::UnscaledDeltaTime() {
    return Mutable().UnscaledDeltaTime;
}
float Time::TimeScale() {
    return Mutable().TimeScale;
}
void Time::SetTimeScale(float scale) {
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

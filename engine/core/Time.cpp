#include "engine/core/Time.h"

namespace eng {

namespace {
Time::State g_state;
}

Time::State& Time::Mutable() {
    return g_state;
}

void Time::Reset() {
    auto clock = g_state.Clock;
    g_state = State{};
    g_state.Clock = clock;
}

float Time::DeltaTime() {
    return g_state.InFixedStep ? g_state.FixedDeltaTime : g_state.DeltaTime;
}
float Time::UnscaledDeltaTime() {
    return g_state.UnscaledDeltaTime;
}
float Time::TimeScale() {
    return g_state.TimeScale;
}
void Time::SetTimeScale(float scale) {
    g_state.TimeScale = scale < 0 ? 0 : scale;
}
std::int64_t Time::FrameCount() {
    return g_state.FrameCount;
}
double Time::ScaledTime() {
    return g_state.InFixedStep ? g_state.FixedTime : g_state.ScaledTime;
}
double Time::UnscaledTime() {
    return g_state.UnscaledTime;
}
double Time::RealtimeSinceStartup() {
    return g_state.Clock ? g_state.Clock() : g_state.UnscaledTime;
}
float Time::FixedDeltaTime() {
    return g_state.FixedDeltaTime;
}
bool Time::InFixedStep() {
    return g_state.InFixedStep;
}

}  // namespace eng

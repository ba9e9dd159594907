#pragma once

namespace eng {

/// The steps of one frame, in the order the Application runs them. Every frame-exact behaviour
/// (a load that starts in the frame a flag is first true, a tween applied at the next tween update)
/// is defined against this order. Modules plug in with Application::AddPhaseHook.
enum class FramePhase {
    /// 1. Platform events: input, window, focus and pause (hooks only).
    PlatformEvents = 0,
    /// 2. Physics: as many fixed 0.02 s steps of scaled time as the frame needs; each step runs every
    ///    FixedUpdate, then the Physics hooks (simulation, then trigger enter/stay/exit callbacks).
    Physics,
    /// 3. Start for components enabled since the last frame, then Update; then hooks.
    Update,
    /// 4. Task continuations and routine steps that are due, in the order they were scheduled; then hooks.
    Tasks,
    /// 5. Tweens (hooks only).
    Tweens,
    /// 6. LateUpdate; then hooks (animators, particles).
    LateUpdate,
    /// 7. Render (hooks only; none in headless runs).
    Render,
    /// 8. End of frame: deferred destroys, then a finished scene load replaces the loaded scene (its objects
    ///    wake now and start next frame); then hooks.
    EndOfFrame,
};

/// Number of frame phases.
inline constexpr int FRAME_PHASE_COUNT = 8;

/// Name of a phase, for logs and tests.
const char* FramePhaseName(FramePhase phase);

}  // namespace eng

#pragma once

namespace eng {

/// The steps of one frame, in the order the Application runs them. Every frame-exact behaviour
/// (a load that starts in the frame a flag is first true, a tween applied at the next tween update)
/// is defined against this order. Systems plug in with Application::AddPhaseHook at a PhaseOrder place.
enum class FramePhase {
    /// 1. Platform events: input, window, focus and pause (hooks only).
    PlatformEvents = 0,
    /// 2. Physics: as many fixed 0.02 s steps of scaled time as the frame needs; each step runs every
    ///    FixedUpdate, then the Physics hooks (simulation, then trigger enter/stay/exit callbacks).
    Physics,
    /// 3. Start for components enabled since the last frame, then Update; then hooks (navigation crowds).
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

/// Where an engine system runs inside its frame phase: lower places first, game hooks (Game) after every
/// engine system. The frame's behaviour is defined by this order, not by the order systems were installed.
enum class PhaseOrder : int {
    // PlatformEvents
    Input = 100,          ///< window and input events (or the input script), then the axes
    UiEvents = 200,       ///< UI pointer events from this frame's input
    WebRequests = 300,    ///< finished web requests handed to their waiters
    Notifications = 400,  ///< platform notifications arriving
    Audio = 500,          ///< fades and finished voices
    // Physics (once per fixed step, after FixedUpdate)
    PhysicsStep = 100,       ///< the simulation of every scene's world
    PhysicsCallbacks = 200,  ///< trigger and collision callbacks of the step
    // Update (after every Update)
    Navigation = 100,  ///< navigation crowds: moved agents re-placed, obstacles carved, every agent moved
    // Tweens
    Tweens = 100,  ///< every running tween and sequence
    // LateUpdate (after every LateUpdate)
    Animation = 100,     ///< animators (states, curves, clip events), then particle systems
    CanvasLayout = 200,  ///< UI layout of every canvas, after anything that moved it this frame
    // Render
    Render = 100,  ///< the 3D pass, then the UI
    /// Game hooks: after the engine systems of the phase, in the order added.
    Game = 1000,
};

/// Number of frame phases.
inline constexpr int FRAME_PHASE_COUNT = 8;

/// Name of a phase, for logs and tests.
const char* FramePhaseName(FramePhase phase);

}  // namespace eng

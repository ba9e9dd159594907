#pragma once

#include <cstdint>

namespace eng {

/// Frame timing: a system of the current Application, written by its frame loop; read anywhere on the
/// main thread.
class Time {
public:
    /// Scaled seconds of this frame (the fixed step while FixedUpdate and physics run).
    static float DeltaTime();
    /// Unscaled seconds of this frame.
    static float UnscaledDeltaTime();
    /// Scaled seconds of a frame averaged over the recent frames, so that a single slow or fast
    /// frame moves it only a little (read-outs such as a frame-rate counter use it).
    static float SmoothDeltaTime();
    /// Multiplier from unscaled to scaled time (1 by default; 0 stops scaled time).
    static float TimeScale();
    /// Sets the time scale; negative values are clamped to 0.
    static void SetTimeScale(float scale);
    /// Number of frames begun since start-up (0 before the first frame, 1 during it).
    static std::int64_t FrameCount();
    /// Scaled seconds since start-up at the beginning of this frame.
    static double ScaledTime();
    /// Unscaled seconds since start-up at the beginning of this frame.
    static double UnscaledTime();
    /// Seconds since start-up by the platform clock (simulated in headless runs), now.
    static double RealtimeSinceStartup();
    /// Length of one physics step in scaled seconds (0.02).
    static float FixedDeltaTime();
    /// True while FixedUpdate and physics steps run.
    static bool InFixedStep();

    /// Frame-loop side: the time state the static accessors read.
    struct State {
        float DeltaTime = 0;
        float UnscaledDeltaTime = 0;
        float SmoothDeltaTime = 0;
        float TimeScale = 1;
        float FixedDeltaTime = 0.02f;
        std::int64_t FrameCount = 0;
        double ScaledTime = 0;
        double UnscaledTime = 0;
        double FixedTime = 0;
        bool InFixedStep = false;
        double (*Clock)() = nullptr;
    };
    /// The mutable time state (for the frame loop and tests).
    static State& Mutable();
    /// Frame-loop side: begins a frame of `unscaledSeconds`, advancing the counters and clocks.
    static void BeginFrame(double unscaledSeconds);
    /// Share of the gap to a new frame's time that the smoothed delta time closes each frame.
    static constexpr float SMOOTHING = 0.2f;
    /// Back to the start-up values (keeps the clock). A new Application starts with fresh time anyway.
    static void Reset();
};

}  // namespace eng

#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/FramePhase.h"
#include "engine/core/IPlatform.h"
#include "engine/core/LaunchOptions.h"
#include "engine/core/SystemSet.h"

namespace eng {

/// When a start-up hook runs.
enum class StartupStage {
    BeforeFirstSceneLoad,  ///< before build scene 0 is built
    AfterFirstSceneLoad,   ///< after build scene 0 is built (its objects have woken), before the first frame
};

/// The application: owns the frame loop (in FramePhase order), the platform, the engine systems (time,
/// scenes, input, screen, audio, tweens, ...), and start-up and shut-down. One exists at a time; its static
/// accessors, and the static entry points of the systems, read the current one. Main thread only.
class Application {
public:
    using Hook = std::function<void()>;
    using HookId = std::uint64_t;

    /// Sets up the engine for a run with `options`; the platform is headless when options.Headless, else
    /// the realtime platform (replace it with SetPlatform before Boot). Seeds Random, opens the log file,
    /// picks the persistent-data and content folders, opens the preferences. Throws std::logic_error when
    /// another Application exists.
    explicit Application(LaunchOptions options = HeadlessOptions());
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    /// Options for a headless run (tests): fixed 1/60 s step, seed 0.
    static LaunchOptions HeadlessOptions();
    /// The current application; throws std::logic_error when none exists.
    static Application& Current();
    /// True when an application exists.
    static bool Exists();

    /// The parsed command line.
    const LaunchOptions& Options() const { return _options; }
    /// Replaces the platform (before Boot).
    void SetPlatform(std::unique_ptr<IPlatform> platform);
    /// The platform.
    IPlatform& Platform() const { return *_platform; }

    /// This application's engine systems. Each is made on first use and destroyed, newest first, when the
    /// application goes (after its scenes), so a new application starts with every system fresh.
    SystemSet& Systems() { return _systems; }
    /// The current application's system T. With no application, a stand-by set's (emptied whenever an
    /// application starts or ends), so that a piece used outside an application still works.
    template <typename T>
    static T& System() {
        return CurrentSystems().Get<T>();
    }
    /// The current application's systems, or the stand-by set when none exists.
    static SystemSet& CurrentSystems();

    /// Adds a hook run in `phase` of every frame after the engine's own work of that phase (Physics hooks run
    /// once per fixed step, after FixedUpdate), at place `order` inside the phase (see PhaseOrder); hooks of
    /// one place run in the order they were added. A hook added or removed while its phase runs takes effect
    /// from the next frame.
    HookId AddPhaseHook(FramePhase phase, PhaseOrder order, Hook hook);
    /// Adds a game hook: after the engine systems of `phase`.
    HookId AddPhaseHook(FramePhase phase, Hook hook) {
        return AddPhaseHook(phase, PhaseOrder::Game, std::move(hook));
    }
    /// Removes a phase hook; unknown ids are ignored.
    void RemovePhaseHook(HookId id);
    /// Adds a start-up hook (run once by Boot, in the order added).
    void AddStartupHook(StartupStage stage, Hook hook);
    /// Adds a hook run once at shut-down, before the scenes are destroyed (in the order added).
    void AddQuitHook(Hook hook);

    /// Start-up: BeforeFirstSceneLoad hooks, build scene 0 (when registered), AfterFirstSceneLoad hooks.
    void Boot();
    /// Runs one frame, all phases in order.
    void RunFrame();
    /// Runs `count` frames (or fewer when Quit is called).
    void RunFrames(long long count);
    /// Sets the gate Run asks before every frame (after the --frames/--seconds limits): it may wait (for an
    /// outside driver) and returns false to end the run as a limit would. None: every frame runs.
    void SetFrameGate(std::function<bool()> gate) { _frameGate = std::move(gate); }
    /// Boots, runs frames until Quit or the --frames/--seconds limit, shuts down; returns the exit code: 0,
    /// or 1 after a failed start-up (FailStartup).
    int Run();
    /// Quit hooks, preferences saved, every scene destroyed, pending tasks dropped. Called by Run and by the
    /// destructor when not done yet.
    void Shutdown();

    /// Marks the start-up as failed: the program cannot reach its first usable screen because of `cause`.
    /// The first call logs one error line "Fatal: start-up failed: <cause>" and runs the start-up failure
    /// hooks; later calls (consequences of the first) are ignored. A headless run then stops after the
    /// current frame; a windowed run goes on, showing what the hooks put up, until the window is closed.
    /// Either way Run returns 1.
    void FailStartup(const std::string& cause);
    /// The cause given to the first FailStartup, or empty while the start-up has not failed.
    const std::string& StartupFailure() const { return _startupFailure; }
    /// Adds a hook run once when the start-up fails (before the run stops), given the fatal line; a hook
    /// may build objects (an error screen). Hooks run in the order added.
    void AddStartupFailureHook(std::function<void(const std::string& fatalLine)> hook);

    /// Asks the loop to stop after the current frame.
    static void Quit();
    /// True once Quit was called.
    static bool IsQuitting();
    /// True while the application shuts down (its objects are being torn down).
    static bool IsShuttingDown();
    /// The phase running now (EndOfFrame between frames).
    static FramePhase CurrentPhase();

    /// Target frames per second for the realtime platform (<= 0: unlimited; default 60).
    static int TargetFrameRate();
    /// Sets the target frame rate.
    static void SetTargetFrameRate(int fps);
    /// The application's version text.
    static const std::string& Version();
    /// Sets the version text.
    static void SetVersion(std::string version);
    /// The persistent-data folder (created at start-up): --data-dir, else $XDG_DATA_HOME/wallwatch/, else
    /// ~/.local/share/wallwatch/.
    static const std::filesystem::path& PersistentDataPath();
    /// The content folder: --content, else content/ beside the executable, else the source tree's.
    static const std::filesystem::path& ContentPath();
    /// True when running headless.
    static bool IsHeadless();

    /// True while the application has focus.
    static bool IsFocused();
    /// True while the application is paused.
    static bool IsPaused();
    /// Platform side: focus changed; components get OnApplicationFocus (only on a change).
    static void SetFocus(bool focused);
    /// Platform side: paused or resumed; components get OnApplicationPause (only on a change).
    static void SetPaused(bool paused);

private:
    struct PhaseHook {
        HookId Id;
        PhaseOrder Order;
        Hook Call;
    };
    void RunHooks(FramePhase phase);
    void RunPhysics();

    LaunchOptions _options;
    std::unique_ptr<IPlatform> _platform;
    SystemSet _systems;
    std::array<std::vector<PhaseHook>, FRAME_PHASE_COUNT> _hooks;
    std::vector<Hook> _beforeSceneLoad;
    std::vector<Hook> _afterSceneLoad;
    std::vector<Hook> _quitHooks;
    std::function<bool()> _frameGate;
    std::vector<std::function<void(const std::string&)>> _startupFailureHooks;
    std::string _startupFailure;
    HookId _nextHookId = 1;
    bool _booted = false;
    bool _shutDown = false;
    bool _quitting = false;
    bool _focused = true;
    bool _paused = false;
    int _targetFrameRate = 60;
    double _fixedAccumulator = 0;
    FramePhase _phase = FramePhase::EndOfFrame;
    std::string _version = "1.0";
    std::filesystem::path _dataPath;
    bool _ownsDataPath = false;  // a temporary data folder, removed with the application
    std::filesystem::path _contentPath;
};

}  // namespace eng

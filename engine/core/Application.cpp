/*
 * Takes one application at a time through set-up, frames and shut-down. The constructor makes
 * itself current in g_current, prepares platform, clock, seed and folders, and opens the
 * preferences; Boot then runs the start-up hooks around the first scene. RunFrame gets the elapsed
 * time from the platform, passes it to Time and walks the phases in a fixed order. Run repeats
 * this until a limit, the frame gate or Quit ends it, then calls Shutdown, which the destructor
 * calls as well. The static accessors reach all this through g_current.
 */
#include "engine/core/Application.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <stdexcept>

#include "engine/async/FrameScheduler.h"
#include "engine/core/HeadlessPlatform.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/RealtimePlatform.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/io/DataPaths.h"
#include "engine/io/Preferences.h"

namespace eng {

namespace {
Application* g_current = nullptr;
// Systems used while no application exists.
SystemSet& Standby() {
    static SystemSet standby;
    return standby;
}
// A fixed step counts as reached within this margin (sums of frame deltas are inexact).
constexpr double FIXED_STEP_EPSILON = 1e-9;

// A fresh folder under the temporary folder; mkdtemp makes the name unique among parallel runs.
// Empty when none could be made.
std::filesystem::path MakeTemporaryDataPath() {
    std::string pattern = (std::filesystem::temp_directory_path() / "wallwatch-headless-XXXXXX").string();
    // mkdtemp writes the chosen letters over the X's in place, so pattern holds the real path
    // afterwards.
    if (::mkdtemp(pattern.data()) == nullptr) {
        Log::Error("Cannot create a temporary data folder from " + pattern);
        return {};
    }
    return pattern;
}
}  // namespace

LaunchOptions Application::HeadlessOptions() {
    LaunchOptions options;
    options.Headless = true;
    options.Seed = 0;
    options.TemporaryDataDir = true;
    return options;
}

Application::Application(LaunchOptions options) : _options(std::move(options)) {
    // Thrown before g_current changes, so the application already running stays current.
    if (g_current) throw std::logic_error("Only one Application may exist at a time");
    Standby().Clear();
    // Set before the rest of the set-up, so that a System<T>() call made from here on finds this
    // application's systems and not the stand-by set.
    g_current = this;
    if (!_options.LogFile.empty() && !Log::SetFile(_options.LogFile))
        Log::Error("Cannot open the log file " + _options.LogFile);
    if (_options.Headless)
        _platform = std::make_unique<HeadlessPlatform>(_options.FixedDt.value_or(1.0 / 60.0));
    else
        _platform = std::make_unique<RealtimePlatform>();
    Time::Reset();
    // Looks up the platform at each call, so the clock follows a later SetPlatform.
    Time::Mutable().Clock = [] { return g_current ? g_current->_platform->Now() : 0.0; };
    unsigned seed = _options.Seed.value_or(_options.Headless ? 0u : static_cast<unsigned>(::time(nullptr)));
    Random::InitState(seed);

    if (!_options.DataDir.empty()) {
        _dataPath = _options.DataDir;
    } else if (_options.TemporaryDataDir) {
        _dataPath = MakeTemporaryDataPath();
        // Only a folder made by mkdtemp is owned and deleted by the destructor; the fallback named
        // after the process id is left in place.
        _ownsDataPath = !_dataPath.empty();
        if (!_ownsDataPath) {
            _dataPath =
                std::filesystem::temp_directory_path() / ("wallwatch-headless-" + std::to_string(::getpid()));
        }
    } else {
        _dataPath = DataPaths::DefaultPersistentDataPath();
    }
    std::error_code ec;
    std::filesystem::create_directories(_dataPath, ec);
    if (ec) Log::Error("Cannot create the data folder " + _dataPath.string() + ": " + ec.message());
    _contentPath = _options.ContentDir.empty() ? DataPaths::FindContentPath()
                                               : std::filesystem::path(_options.ContentDir);

    FrameScheduler::Main().Clear();
    SceneManager::Reset();
    Preferences::Open(_dataPath / Preferences::FILE_NAME);
}

Application::~Application() {
    Shutdown();
    // Coroutines orphaned after the shut-down (a completion source dropped later) go with the application.
    FrameScheduler::Main().Clear();
    Time::Mutable().Clock = nullptr;
    if (!_options.LogFile.empty()) Log::SetFile("");
    // The systems go while this is still the current application: their destructors may use each other.
    _systems.Clear();
    if (_ownsDataPath) {
        std::error_code ignored;
        std::filesystem::remove_all(_dataPath, ignored);
    }
    g_current = nullptr;
    Standby().Clear();
}

// Chosen anew at each call. A reference got from System<T>() must not be kept across the start or
// end of an application, because the set behind it is emptied then.
SystemSet& Application::CurrentSystems() {
    return g_current ? g_current->_systems : Standby();
}

Application& Application::Current() {
    if (!g_current) throw std::logic_error("No Application exists");
    return *g_current;
}

bool Application::Exists() {
    return g_current != nullptr;
}

void Application::SetPlatform(std::unique_ptr<IPlatform> platform) {
    // _platform is used without a null check elsewhere, so null is refused here.
    if (!platform) throw std::invalid_argument("SetPlatform needs a platform");
    _platform = std::move(platform);
}

Application::HookId Application::AddPhaseHook(FramePhase phase, PhaseOrder order, Hook hook) {
    // Ids start at 1 and only grow, so an id kept after its hook was removed cannot match a newer
    // hook.
    HookId id = _nextHookId++;
    auto& list = _hooks[static_cast<std::size_t>(phase)];
    // After every hook of the same or an earlier place.
    auto at = std::find_if(list.begin(), list.end(), [order](const PhaseHook& h) { return h.Order > order; });
    list.insert(at, PhaseHook{id, order, std::move(hook)});
    return id;
}

void Application::RemovePhaseHook(HookId id) {
    for (auto& list : _hooks) std::erase_if(list, [id](const PhaseHook& h) { return h.Id == id; });
}

void Application::AddStartupHook(StartupStage stage, Hook hook) {
    (stage == StartupStage::BeforeFirstSceneLoad ? _beforeSceneLoad : _afterSceneLoad)
        .push_back(std::move(hook));
}

void Application::AddQuitHook(Hook hook) {
    _quitHooks.push_back(std::move(hook));
}

void Application::RunHooks(FramePhase phase) {
    auto& list = _hooks[static_cast<std::size_t>(phase)];
    if (list.empty()) return;
    // Hooks may add or remove hooks of this same phase, which would invalidate a loop over the
    // live list. The copy also means that a hook removed by an earlier one in this pass still runs
    // once more.
    std::vector<PhaseHook> snapshot = list;
    for (auto& hook : snapshot) {
        try {
            hook.Call();
        } catch (const std::exception& e) {
            Log::Exception(std::string("Exception in a ") + FramePhaseName(phase) + " hook: " + e.what());
        }
    }
}

void Application::Boot() {
    if (_booted) return;
    // Set before the hooks run, so a hook that reaches Boot again, for instance through RunFrame,
    // returns at once.
    _booted = true;
    auto runAll = [](std::vector<Hook>& hooks, const char* stage) {
        for (auto& hook : hooks) {
            try {
                hook();
            } catch (const std::exception& e) {
                Log::Exception(std::string("Exception in a start-up hook (") + stage + "): " + e.what());
            }
        }
    };
    runAll(_beforeSceneLoad, "before the first scene");
    if (SceneManager::SceneCountInBuildSettings() > 0) SceneManager::LoadSceneImmediate(0);
    runAll(_afterSceneLoad, "after the first scene");
}

void Application::RunPhysics() {
    Time::State& t = Time::Mutable();
    _fixedAccumulator += t.DeltaTime;
    while (_fixedAccumulator + FIXED_STEP_EPSILON >= t.FixedDeltaTime) {
        _fixedAccumulator -= t.FixedDeltaTime;
        t.FixedTime += t.FixedDeltaTime;
        t.InFixedStep = true;
        SceneManager::RunFixedUpdate();
        RunHooks(FramePhase::Physics);
        t.InFixedStep = false;
    }
}

void Application::RunFrame() {
    if (!_booted) Boot();
    const double dt = _platform->BeginFrame(_targetFrameRate);
    // Time moves before the first phase, so the PlatformEvents hooks, the audio update among them,
    // already read this frame's delta.
    Time::BeginFrame(dt);

    _phase = FramePhase::PlatformEvents;
    RunHooks(FramePhase::PlatformEvents);
    _phase = FramePhase::Physics;
    RunPhysics();
    _phase = FramePhase::Update;
    SceneManager::RunStartAndUpdate();
    RunHooks(FramePhase::Update);
    _phase = FramePhase::Tasks;
    FrameScheduler::Main().RunDue();
    RunHooks(FramePhase::Tasks);
    _phase = FramePhase::Tweens;
    RunHooks(FramePhase::Tweens);
    _phase = FramePhase::LateUpdate;
    SceneManager::RunLateUpdate();
    RunHooks(FramePhase::LateUpdate);
    _phase = FramePhase::Render;
    RunHooks(FramePhase::Render);
    _phase = FramePhase::EndOfFrame;
    SceneManager::RunEndOfFrame();
    RunHooks(FramePhase::EndOfFrame);
}

void Application::RunFrames(long long count) {
    // Quit is looked at between frames only, so the frame that calls it still runs to its end.
    // Unlike Run, this does not shut the application down.
    for (long long i = 0; i < count && !_quitting; ++i) RunFrame();
}

int Application::Run() {
    Boot();
    while (!_quitting) {
        if (_options.Frames && Time::FrameCount() >= *_options.Frames) break;
        // The margin absorbs rounding: sixty frames of 1/60 s may add up to slightly less than 1,
        // which would otherwise cost an extra frame.
        if (_options.Seconds && Time::UnscaledTime() + 1e-9 >= *_options.Seconds) break;
        if (_frameGate && !_frameGate()) break;
        // The gate may wait for a long time, and Quit may have been called meanwhile.
        if (_quitting) break;
        RunFrame();
    }
    Shutdown();
    return _startupFailure.empty() ? 0 : 1;
}

void Application::FailStartup(const std::string& cause) {
    if (!_startupFailure.empty()) return;
    // An empty _startupFailure means that nothing failed, so an empty cause needs a text of its
    // own. It is stored before the hooks run, which makes a FailStartup call from one of them
    // return at once.
    _startupFailure = cause.empty() ? std::string("unknown cause") : cause;
    const std::string line = "Fatal: start-up failed: " + _startupFailure;
    Log::Error(line);
    for (auto& hook : _startupFailureHooks) {
        try {
            hook(line);
        } catch (const std::exception& e) {
            Log::Exception(std::string("Exception in a start-up failure hook: ") + e.what());
        }
    }
    // When the failure comes during Boot, Run's loop then ends without running a single frame.
    if (_options.Headless) _quitting = true;
}

void Application::AddStartupFailureHook(std::function<void(const std::string& fatalLine)> hook) {
    _startupFailureHooks.push_back(std::move(hook));
}

void Application::Shutdown() {
    if (_shutDown) return;
    // Set first, so the quit hooks already see IsShuttingDown() as true and a nested Shutdown does
    // nothing.
    _shutDown = true;
    for (auto& hook : _quitHooks) {
        try {
            hook();
        } catch (const std::exception& e) {
            Log::Exception(std::string("Exception in a quit hook: ") + e.what());
        }
    }
    // Saved after the quit hooks, so preferences they change are included.
    Preferences::Save();
    // Waiting coroutines go first, while the scene objects their locals may point at still exist.
    FrameScheduler::Main().Clear();
    SceneManager::Shutdown();
    // Destroying the scenes can leave new work in the scheduler, hence the second clearing.
    FrameScheduler::Main().Clear();
}

// This and the accessors below go through Current() and throw std::logic_error when there is no
// application. IsShuttingDown is the exception: it checks first and answers false.
void Application::Quit() {
    Current()._quitting = true;
}
bool Application::IsQuitting() {
    return Current()._quitting;
}
bool Application::IsShuttingDown() {
    return Exists() && Current()._shutDown;
}
FramePhase Application::CurrentPhase() {
    return Current()._phase;
}
int Application::TargetFrameRate() {
    return Current()._targetFrameRate;
}
void Application::SetTargetFrameRate(int fps) {
    Current()._targetFrameRate = fps;
}
const std::string& Application::Version() {
    return Current()._version;
}
void Application::SetVersion(std::string version) {
    Current()._version = std::move(version);
}
const std::filesystem::path& Application::PersistentDataPath() {
    return Current()._dataPath;
}
const std::filesystem::path& Application::ContentPath() {
    return Current()._contentPath;
}
bool Application::IsHeadless() {
    // Asks the platform and not the launch options, so replacing the platform can change the
    // answer.
    return Current()._platform->IsHeadless();
}
bool Application::IsFocused() {
    return Current()._focused;
}
bool Application::IsPaused() {
    return Current()._paused;
}

void Application::SetFocus(bool focused) {
    Application& app = Current();
    if (app._focused == focused) return;
    // Stored before the broadcast, so a component that reads IsFocused() in its callback gets the
    // new value; SetPaused keeps the same order.
    app._focused = focused;
    SceneManager::BroadcastFocus(focused);
}

void Application::SetPaused(bool paused) {
    Application& app = Current();
    if (app._paused == paused) return;
    app._paused = paused;
    SceneManager::BroadcastPause(paused);
}

}  // namespace eng

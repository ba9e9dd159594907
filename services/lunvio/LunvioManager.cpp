/*
 * Starts a studio analytics SDK, keeps its saved record and turns game calls into events that go
 * out through LunvioPlatformManager. Init has to come first: it creates the persistent component
 * that runs the start-up coroutine, and that coroutine sets the initialized flag on which
 * conversion and attribution data wait. The state sits in Sdk(), so the static methods and the
 * component's frame, focus and pause callbacks work on the same values. Level and stage starts are
 * written to the saved record, from which events without explicit numbers take theirs.
 */
#include "services/lunvio/LunvioManager.h"

#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/io/File.h"
#include "engine/io/Preferences.h"
#include "engine/sdk/DeviceInfo.h"
#include "engine/serial/json/JsonSerializer.h"
#include "services/lunvio/JsonText.h"
#include "services/lunvio/LunvioAdsCallBacks.h"
#include "services/lunvio/LunvioAdsCallBacksSecondary.h"
#include "services/lunvio/LunvioConfig.h"
#include "services/lunvio/LunvioDebug.h"
#include "services/lunvio/LunvioLocalization.h"
#include "services/lunvio/LunvioOfflineManager.h"
#include "services/lunvio/LunvioPlatformManager.h"
#include "services/lunvio/LunvioRemoteConfig.h"
#include "services/lunvio/LunvioServerManager.h"

namespace LunvioSpace {

const std::string LunvioManager::LUNVIO_GAME_START_COUNT = "lunvio_game_start_count";

// The subscription id lives in this state, so a log subscription that OnDisable has not ended is
// ended here; 0 stands for no subscription.
LunvioManager::SdkState::~SdkState() {
    if (_logSubscription != 0) eng::Log::Unsubscribe(_logSubscription);
}

// Looked up on every call, so the static methods follow a change of the current application or a
// reset.
LunvioManager::SdkState& LunvioManager::Sdk() {
    return eng::Application::System<SdkState>();
}

void LunvioManager::Stopwatch::Start() {
    startedAt = std::chrono::steady_clock::now();
    running = true;
}

void LunvioManager::Stopwatch::Stop() {
    // A repeated Stop keeps the first stop time.
    if (!running) return;
    stoppedAt = std::chrono::steady_clock::now();
    running = false;
}

// Measures up to now while running and up to the stored end after Stop. A watch that was never
// started gives 0, as both time points are equal. Fractions are cut off, so 1999.9 ms gives 1999.
long long LunvioManager::Stopwatch::ElapsedMilliseconds() const {
    auto end = running ? std::chrono::steady_clock::now() : stoppedAt;
    return std::chrono::duration_cast<std::chrono::milliseconds>(end - startedAt).count();
}

// ---- start-up ----

void LunvioManager::Init() {
    if (Sdk().initStarted) return;
    // Started ahead of the other steps, so the load time reported with "app_start" includes
    // reading the settings and both start-up waits.
    Sdk().stopwatch.Start();
    IncreaseGameStartSessionCount();
    Sdk().initStarted = true;
    Sdk().lunvioSavePath = eng::Application::PersistentDataPath().string() + "/LunvioSettings.json";

    eng::GameObject* object = eng::GameObject::Create("[Lunvio]");
    // The object outlives scene changes, and with it the routines started on the component.
    eng::SceneManager::DontDestroyOnLoad(object);
    Sdk().instance = object->AddComponent<LunvioManager>();

    // A record with default values exists before loading, so a missing, blank or invalid file
    // still leaves something to copy from below and to save later.
    Sdk().lunvioSavedSettings = std::make_shared<LunvioSavedSettings>();
    LoadSettings();
    // Attribution from an earlier launch stays in force until new conversion or attribution data
    // arrives.
    Sdk().source = Sdk().lunvioSavedSettings->source;
    Sdk().campaign = Sdk().lunvioSavedSettings->campaign;
    Sdk().creative = Sdk().lunvioSavedSettings->creative;
    Sdk().tracker = Sdk().lunvioSavedSettings->tracker;
    Sdk().externalDeviceId = Sdk().lunvioSavedSettings->externalDeviceId;
    Sdk().sourceAppId = Sdk().lunvioSavedSettings->sourceAppId;

    Sdk().appVersion = eng::Application::Version();
    Sdk().device = eng::DeviceInfo::DeviceModel();
    // The identifier is asked of the device only while the record has none. Later launches take it
    // from the file, so it stays the same even if the device reports another one.
    if (Sdk().lunvioSavedSettings->deviceId.empty()) {
        Sdk().lunvioSavedSettings->deviceId = eng::DeviceInfo::DeviceUniqueIdentifier();
        SaveSettings();
    }
    Sdk().deviceId = Sdk().lunvioSavedSettings->deviceId;
    Sdk().deviceOS = eng::DeviceInfo::OperatingSystem();

    // The rest of the start-up spans several frames, so initialized can still be false when Init
    // returns.
    Sdk().instance->StartRoutine(InitRoutine());
}

eng::Routine LunvioManager::InitRoutine() {
    // Real time in a windowed run, the game's own clock in a headless one.
    const double waitStarted = eng::Time::RealtimeSinceStartup();
    // The clock was read before this lookup, so both waits share one budget: a lookup that takes 3
    // s leaves about 2 s of the 5 s for the remote configuration.
    eng::Routine idfa = CheckIdfa();
    co_yield idfa;
    // Runs as a routine of its own instead of being yielded, which lets the loop below give up
    // while the fetch continues.
    Sdk().instance->StartRoutine(LunvioRemoteConfig::RemoteConfigRoutine());
    while (!LunvioRemoteConfig::initialized) {
        if (eng::Time::RealtimeSinceStartup() - waitStarted >= STARTUP_WAIT_SECONDS) {
            // The fetch goes on in the background; what it brings is kept for the next launch.
            LunvioRemoteConfig::lateAnswerOnly = true;
            eng::Log::Warning("[REMOTECONFIG] No remote config within " +
                              std::to_string(static_cast<int>(STARTUP_WAIT_SECONDS)) +
                              " s; the game goes on with the cached one");
            break;
        }
        co_yield nullptr;
    }
    // An empty remote version keeps the one the application reported.
    if (!LunvioRemoteConfig::version.empty()) Sdk().appVersion = LunvioRemoteConfig::version;
    // Comes before initialized turns true, because a waiting ConversionDataRoutine sends its event
    // as soon as it sees that flag.
    LunvioPlatformManager::Init(Sdk().appToken, LunvioConfig::gameId);
    Sdk().initialized = true;
    // Stopped before the event text is built, so a start-up of 2345 ms ends the context with ";
    // Load time: 2345ms".
    Sdk().stopwatch.Stop();
    SendEvent("app_start", Sdk().lunvioVersion + "; Load time: " +
                               std::to_string(Sdk().stopwatch.ElapsedMilliseconds()) + "ms");
    LunvioAdsCallBacks::Init();
    LunvioAdsCallBacksSecondary::Init();
    Sdk().instance->StartRoutine(PingRoutine());
    if (LunvioRemoteConfig::gameInternalSettings.offline_time_enabled) OfflineTimePingRoutine();
}

// Starts the lookup on the Java side, then polls its CheckIdfa flag once a frame and reads the
// identifier when the flag is false. A timeout or a failed read gives the zero identifier, so
// InitRoutine continues in either case.
eng::Routine LunvioManager::CheckIdfa() {
    const double waitStarted = eng::Time::RealtimeSinceStartup();
    try {
        LunvioPlatformManager::LunvioJava.CallStatic("determineAdvertisingInfo");
    } catch (const std::exception& e) {
        eng::Log::Info(e.what());
    }
    co_yield nullptr;
    // The platform's lookup could hang; start-up must not wait for it forever.
    bool timedOut = false;
    while (true) {
        bool checking = false;
        try {
            checking = LunvioPlatformManager::LunvioJava.GetStatic<bool>("CheckIdfa");
        } catch (const std::exception& e) {
            eng::Log::Info(e.what());
            // A failed poll leaves the loop without timedOut, so the read of the identifier below
            // is still tried.
            break;
        }
        if (!checking) break;
        if (eng::Time::RealtimeSinceStartup() - waitStarted >= IDFA_WAIT_SECONDS) {
            timedOut = true;
            break;
        }
        co_yield nullptr;
    }
    if (timedOut) {
        Sdk().deviceIDFA = ZERO_IDFA;
        eng::Log::Info("Advertising identifier lookup gave no answer; using the zero identifier");
        co_return;
    }
    try {
        Sdk().deviceIDFA = LunvioPlatformManager::LunvioJava.GetStatic<std::string>("IDFA");
    } catch (const std::exception& e) {
        Sdk().deviceIDFA = ZERO_IDFA;
        eng::Log::Info(e.what());
    }
}

// ---- settings ----

void LunvioManager::LoadSettings() {
    // The record is assigned only after parsing has succeeded, so an exception from reading or
    // parsing leaves it as it was and is merely logged.
    try {
        if (!eng::File::Exists(Sdk().lunvioSavePath)) return;
        std::string text = eng::File::ReadAllText(Sdk().lunvioSavePath);
        // An empty file reads as no record at all, which leaves the defaults.
        if (text.find_first_not_of(" \t\r\n") == std::string::npos) return;
        auto loaded = eng::JsonSerializer::FromJson<LunvioSavedSettings>(text);
        if (!Sdk().lunvioSavedSettings) Sdk().lunvioSavedSettings = std::make_shared<LunvioSavedSettings>();
        *Sdk().lunvioSavedSettings = loaded;  // in place, so every holder keeps seeing the one record
    } catch (const std::exception&) {
        eng::Log::Error("Lunvio save file was invalid!");
    }
}

void LunvioManager::SaveSettings() {
    // A failed write is logged and not passed on, so callers such as LevelStart carry on with the
    // record in memory. Without a record, as before Init, the file is left alone.
    try {
        if (!Sdk().lunvioSavedSettings) return;
        eng::File::WriteAtomic(Sdk().lunvioSavePath, eng::JsonSerializer::ToJson(*Sdk().lunvioSavedSettings));
    } catch (const std::exception& e) {
        eng::Log::Error(std::string("Setting save exception: ") + e.what());
    }
}

void LunvioManager::IncreaseGameStartSessionCount() {
    // A missing preference counts as 0, so the first launch is number 1. LogGameLoadTime later
    // reports this number.
    Sdk().gameStartCount = eng::Preferences::GetInt(LUNVIO_GAME_START_COUNT, 0) + 1;
    eng::Preferences::SetInt(LUNVIO_GAME_START_COUNT, Sdk().gameStartCount);
    eng::Preferences::Save();
}

// ---- plain queries ----

void LunvioManager::TrackingPopupCallback(const std::string& status) {
    Sdk().trackingPopupStatus = status;
}

// Also true while there is no record yet, as before Init.
bool LunvioManager::CheckSource() {
    return !Sdk().lunvioSavedSettings || Sdk().lunvioSavedSettings->source.empty();
}

bool LunvioManager::IsDebuggable() {
    return LunvioRemoteConfig::debug;
}

eng::Task<int> LunvioManager::GetServerTime() {
    return LunvioServerManager::GetServerTime();
}

std::string LunvioManager::GetLocalizedText(const std::string& key, const std::optional<std::string>& val1,
                                            const std::optional<std::string>& val2,
                                            const std::optional<std::string>& val3,
                                            const std::optional<std::string>& val4,
                                            const std::optional<std::string>& val5) {
    return LunvioLocalization::GetLocalizedText(key, val1, val2, val3, val4, val5);
}

void LunvioManager::OverrideLanguage(LunvioLanguages language) {
    LunvioLocalization::OverrideLanguage(language);
}

int LunvioManager::CurrentTimestampInSeconds() {
    return NowSeconds();
}

// Rounds to the nearest second instead of cutting off: 1000.4 gives 1000 and 1000.5 gives 1001. A
// utcNowSource, when set, replaces the system clock for the pause timing too.
int LunvioManager::NowSeconds() {
    double now =
        Sdk().utcNowSource
            ? Sdk().utcNowSource()
            : std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
    return static_cast<int>(std::llround(now));
}

// ---- events ----

namespace {

// Gives 0 without a record, so an event sent before Init does not dereference a null pointer.
int SavedLevel() {
    return LunvioManager::Sdk().lunvioSavedSettings ? LunvioManager::Sdk().lunvioSavedSettings->level : 0;
}
int SavedStage() {
    return LunvioManager::Sdk().lunvioSavedSettings ? LunvioManager::Sdk().lunvioSavedSettings->stage : 0;
}

// The common route for events without frame-rate or ad data: those fields go out as empty strings
// and a revenue of 0, and the last argument turns batch mode on.
void Plain(const std::string& eventName, int level, int stage, const std::string& context) {
    LunvioPlatformManager::SendEvent(eventName, level, stage, context, "", "", "", "", 0, true);
}

}  // namespace

void LunvioManager::SendEvent(const std::string& eventName, const std::string& context) {
    Plain(eventName, SavedLevel(), SavedStage(), context);
}

void LunvioManager::SendEvent(const std::string& eventName, int level, int stage,
                              const std::string& context) {
    Plain(eventName, level, stage, context);
}

void LunvioManager::LevelStart(int level, const std::string& context) {
    Plain("level_start", level, 0, context);
    // Stored and saved at once, so currency and ad events, and those after a restart, carry this
    // level. The stage is stored by StageStart.
    if (Sdk().lunvioSavedSettings) {
        Sdk().lunvioSavedSettings->level = level;
        SaveSettings();
    }
    // PingRoutine compares this flag at each tick; a change makes it send the samples gathered so
    // far.
    Sdk()._level_started = true;
}

void LunvioManager::LevelComplete(int level, const std::string& context) {
    Plain("level_complete", level, 0, context);
    // Only the flag is cleared. The saved level stays, so a currency event between two levels
    // still names the last one started.
    Sdk()._level_started = false;
}

void LunvioManager::LevelFail(int level, const std::string& context) {
    Plain("level_fail", level, 0, context);
    Sdk()._level_started = false;
}

void LunvioManager::StageStart(int level, int stage, const std::string& context) {
    Plain("stage_start", level, stage, context);
    // Kept for later events that give no stage of their own; StageComplete and StageFail leave it
    // unchanged.
    if (Sdk().lunvioSavedSettings) {
        Sdk().lunvioSavedSettings->stage = stage;
        SaveSettings();
    }
}

void LunvioManager::StageComplete(int level, int stage, const std::string& context) {
    Plain("stage_complete", level, stage, context);
}

void LunvioManager::StageFail(int level, int stage, const std::string& context) {
    Plain("stage_fail", level, stage, context);
}

// An amount of 50, a total of 1200 and the place "shop" give
// {"amount":50,"total":1200,"place":"shop"}. Income and outcome share this form, and the event
// name tells them apart.
std::string LunvioManager::CurrencyContext(int amount, int total, const std::string& place) {
    // The place is the caller's text: escaped so the context stays valid JSON.
    return "{\"amount\":" + std::to_string(amount) + ",\"total\":" + std::to_string(total) + ",\"place\":\"" +
           JsonText::Escape(place) + "\"}";
}

void LunvioManager::SoftIncome(int amount, int total, const std::string& place) {
    Plain("soft_income", SavedLevel(), SavedStage(), CurrencyContext(amount, total, place));
}

void LunvioManager::SoftOutcome(int amount, int total, const std::string& place) {
    Plain("soft_outcome", SavedLevel(), SavedStage(), CurrencyContext(amount, total, place));
}

void LunvioManager::HardIncome(int amount, int total, const std::string& place) {
    Plain("hard_income", SavedLevel(), SavedStage(), CurrencyContext(amount, total, place));
}

void LunvioManager::HardOutcome(int amount, int total, const std::string& place) {
    Plain("hard_outcome", SavedLevel(), SavedStage(), CurrencyContext(amount, total, place));
}

// The samples travel in a field of their own, and the context stays empty.
void LunvioManager::SendFPSEvent(const std::string& eventName, int level, int stage, const std::string& fps) {
    LunvioPlatformManager::SendEvent(eventName, level, stage, "", fps, "", "", "", 0, true);
}

void LunvioManager::SendAdEvent(const std::string& eventName, const std::string& placement,
                                const std::string& context, bool batchMode) {
    // The two start events also store their placement in both callback classes; other event names
    // leave the stored placements as they are.
    if (eventName == "int_start") {
        LunvioAdsCallBacks::InterstitialPlacement = placement;
        LunvioAdsCallBacksSecondary::InterstitialPlacement = placement;
    } else if (eventName == "rew_start") {
        LunvioAdsCallBacks::RewardedPlacement = placement;
        LunvioAdsCallBacksSecondary::RewardedPlacement = placement;
    }
    LunvioPlatformManager::SendEvent(eventName, SavedLevel(), SavedStage(), context, "", placement, "", "", 0,
                                     batchMode);
}

// This overload adds the network fields and the revenue, and leaves the stored placements alone
// whatever the event name.
void LunvioManager::SendAdEvent(const std::string& eventName, const std::string& placement,
                                const std::string& networkName, const std::string& networkPlacementID,
                                double revenue, const std::string& context, bool batchMode) {
    LunvioPlatformManager::SendEvent(eventName, SavedLevel(), SavedStage(), context, "", placement,
                                     networkName, networkPlacementID, revenue, batchMode);
}

// Both values are written as JSON strings, the load time with a leading space: 12.5 s on launch 3
// gives {"load_time": " 12","session_nr": "3"}, while 13.5 s would be rounded to 14.
std::string LunvioManager::GameLoadTimeContext(double seconds, int sessionNumber) {
    // Halves go to the even neighbour (the default rounding mode).
    long long rounded = std::llrint(seconds);
    return "{\"load_time\": \" " + std::to_string(rounded) + "\"," + "\"session_nr\": \"" +
           std::to_string(sessionNumber) + "\"" + "}";
}

void LunvioManager::LogGameLoadTime() {
    // The first call decides the reported time, so it belongs where loading has finished. Later
    // calls in the same run do nothing.
    if (Sdk().isLoadTimeAlreadySent) return;
    Sdk().isLoadTimeAlreadySent = true;
    SendEvent("game_start", GameLoadTimeContext(eng::Time::RealtimeSinceStartup(), Sdk().gameStartCount));
}

void LunvioManager::GetFcmTokenFromIos(const std::string& fcm_token) {
    Sdk().FCMTokenFromIos = fcm_token;
    SendEvent("fcm_token", fcm_token);
}

// The arguments are taken by value because the routine may wait for many frames, long after the
// caller's strings and map are gone.
eng::Routine LunvioManager::ConversionDataRoutine(std::map<std::string, std::string> dictionary,
                                                  std::string text) {
    while (!Sdk().initialized) co_yield nullptr;
    try {
        SendEvent("conversion_data", text);
        // "media_source" wins over "af_status". With only af_status=Organic the source becomes
        // "Organic"; with neither key the earlier source stays.
        if (dictionary.count("media_source")) {
            Sdk().source = dictionary["media_source"];
        } else if (dictionary.count("af_status")) {
            Sdk().source = dictionary["af_status"];
        }
        if (dictionary.count("campaign")) Sdk().campaign = dictionary["campaign"];
        // The running state and the saved record are updated together, so the next Init restores
        // the same source and campaign.
        if (Sdk().lunvioSavedSettings) {
            Sdk().lunvioSavedSettings->source = Sdk().source;
            Sdk().lunvioSavedSettings->campaign = Sdk().campaign;
        }
        SaveSettings();
    } catch (...) {
    }
}

void LunvioManager::SendConversionData(const std::map<std::string, std::string>& conversionDataDictionary,
                                       const std::string& conversionData) {
    // The waiting routine needs the component to run on, so data that arrives before Init is
    // dropped.
    if (!Sdk().instance) return;
    Sdk().instance->StartRoutine(ConversionDataRoutine(conversionDataDictionary, conversionData));
}

// Waits like ConversionDataRoutine but sends no event. All six fields are replaced, so an empty
// argument clears the earlier value both in memory and in the saved record.
eng::Routine LunvioManager::AttributionRoutine(std::string src, std::string camp, std::string crea,
                                               std::string track, std::string external, std::string group) {
    while (!Sdk().initialized) co_yield nullptr;
    try {
        Sdk().source = src;
        Sdk().campaign = camp;
        Sdk().creative = crea;
        Sdk().tracker = track;
        Sdk().externalDeviceId = external;
        Sdk().sourceAppId = group;
        if (Sdk().lunvioSavedSettings) {
            Sdk().lunvioSavedSettings->source = Sdk().source;
            Sdk().lunvioSavedSettings->campaign = Sdk().campaign;
            Sdk().lunvioSavedSettings->creative = Sdk().creative;
            Sdk().lunvioSavedSettings->tracker = Sdk().tracker;
            Sdk().lunvioSavedSettings->externalDeviceId = Sdk().externalDeviceId;
            Sdk().lunvioSavedSettings->sourceAppId = Sdk().sourceAppId;
        }
        SaveSettings();
    } catch (...) {
    }
}

void LunvioManager::SendAttribution(const std::string& arttributtionSource,
                                    const std::string& attributionCampaign,
                                    const std::string& attributionCreative,
                                    const std::string& attributionTrackerToken,
                                    const std::string& attributionExternalDeviceId,
                                    const std::string& addGroup) {
    // As with conversion data, a call before Init has no component to run the routine and is
    // ignored.
    if (!Sdk().instance) return;
    Sdk().instance->StartRoutine(AttributionRoutine(arttributtionSource, attributionCampaign,
                                                    attributionCreative, attributionTrackerToken,
                                                    attributionExternalDeviceId, addGroup));
}

// ---- background activities ----

eng::Routine LunvioManager::PingRoutine() {
    float timeFPS = static_cast<float>(eng::Time::UnscaledTime());
    float timeSendFPS = 0;
    bool prevLevelState = Sdk()._level_started;
    std::vector<int> fpsList;
    Sdk().framesCountFPS = 0;
    co_yield eng::WaitForSecondsRealtime{1.0f};
    while (true) {
        // Counts ticks, not measured seconds, so slow frames can stretch the sending interval
        // beyond 20 s.
        timeSendFPS += 1;
        float now = static_cast<float>(eng::Time::UnscaledTime());
        float elapsed = now - timeFPS;
        // Taken before the two resets below, which start the next interval.
        int sample = PingSample(Sdk().framesCountFPS, elapsed);
        timeFPS = now;
        Sdk().framesCountFPS = 0;
        bool changed = prevLevelState != Sdk()._level_started;
        if (changed || timeSendFPS >= 20) {
            // Builds a JSON array such as [60,59], or [] when no sample was gathered. The current
            // tick's sample is not in it yet, so the first ping at tick 20 holds 19 samples, and
            // one that follows 20 undisturbed ticks later holds 20.
            std::string text = "[";
            for (std::size_t i = 0; i < fpsList.size(); ++i) {
                if (i) text += ",";
                text += std::to_string(fpsList[i]);
            }
            text += "]";
            // The samples belong to the state before the change: a ping caused by LevelComplete
            // still carries the saved level and stage, and one caused by LevelStart carries 0 for
            // both.
            int level = prevLevelState ? SavedLevel() : 0;
            int stage = prevLevelState ? SavedStage() : 0;
            SendFPSEvent("ping", level, stage, text);
            fpsList.clear();
            timeSendFPS = 0;
        }
        // The interval in which the state changed mixes frames from inside and outside a level, so
        // its sample is dropped.
        if (!changed) fpsList.push_back(sample);
        prevLevelState = Sdk()._level_started;
        co_yield eng::WaitForSecondsRealtime{1.0f};
    }
}

// 59 frames in 1.01 s are about 58.4 and give 58. The check for positive time prevents a division
// by zero.
int LunvioManager::PingSample(int frames, float seconds) {
    return seconds > 0 ? static_cast<int>(static_cast<float>(frames) / seconds) : 0;
}

// Needs the record and path that Init prepares, and hands them over before StartTracking.
void LunvioManager::OfflineTimePingRoutine() {
    LunvioOfflineManager::SavedSettings = Sdk().lunvioSavedSettings;
    LunvioOfflineManager::SavePath = Sdk().lunvioSavePath;
    LunvioOfflineManager::WaitForSecounds = Sdk().offlineWaitForSeconds;
    LunvioOfflineManager::StartTracking();
}

// ---- engine calls ----

void LunvioManager::Update() {
    // PingRoutine reads this count and sets it back to 0 at each tick.
    Sdk().framesCountFPS += 1;
}

void LunvioManager::OnEnable() {
    // An earlier subscription is ended before its id is overwritten; otherwise it could no longer
    // be cancelled and messages would reach the callback twice.
    if (Sdk()._logSubscription != 0) eng::Log::Unsubscribe(Sdk()._logSubscription);
    Sdk()._logSubscription = eng::Log::Subscribe(
        [](eng::LogType type, const std::string& message) { LunvioDebug::LogCallback(message, "", type); });
}

void LunvioManager::OnDisable() {
    if (Sdk()._logSubscription != 0) eng::Log::Unsubscribe(Sdk()._logSubscription);
    // Back to 0, so neither the next OnEnable nor the state's destructor unsubscribes the same id
    // again.
    Sdk()._logSubscription = 0;
    LunvioOfflineManager::CancelOfflineTask();
}

void LunvioManager::OnApplicationFocus(bool focused) {
    if (!focused) {
        Sdk().timePause = NowSeconds();
        return;
    }
    // An absence of 120 s or more counts as a new start: focus lost at 1000 and regained at 1119
    // does nothing, while at 1120 the platform side is set up again and "app_start" is sent. A
    // timePause of 0 means that no pause has been recorded yet.
    if (Sdk().timePause > 0 && NowSeconds() - Sdk().timePause >= 120) {
        LunvioPlatformManager::Init(Sdk().appToken, LunvioConfig::gameId);
        SendEvent("app_start", "");
    }
}

void LunvioManager::OnApplicationPause(bool paused) {
    // Writes the same stamp as a loss of focus, so the absence is counted from whichever call came
    // last.
    if (paused) Sdk().timePause = NowSeconds();
}

void LunvioManager::ResetForTests() {
    eng::Application::CurrentSystems().Renew<SdkState>();
    // The server manager is reset by its own call, as it is not part of SdkState.
    LunvioServerManager::ResetForTests();
}

}  // namespace LunvioSpace

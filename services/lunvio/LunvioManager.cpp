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

std::string LunvioManager::lunvioVersion = "11-01-2023";
LunvioManager* LunvioManager::instance = nullptr;
std::shared_ptr<LunvioSavedSettings> LunvioManager::lunvioSavedSettings;
bool LunvioManager::initialized = false;
bool LunvioManager::initStarted = false;
std::string LunvioManager::trackingPopupStatus = "";
std::string LunvioManager::FCMTokenFromIos = "";
LunvioManager::Stopwatch LunvioManager::stopwatch;
RemoteGameConfig LunvioManager::remoteConfig;
int LunvioManager::framesCountFPS = 0;
int LunvioManager::timePause = 0;
std::string LunvioManager::appVersion;
std::string LunvioManager::device;
std::string LunvioManager::deviceId;
std::string LunvioManager::deviceIDFA;
std::string LunvioManager::deviceOS;
std::string LunvioManager::lunvioSavePath;
bool LunvioManager::_level_started = false;
std::string LunvioManager::source = "";
std::string LunvioManager::campaign = "";
std::string LunvioManager::creative = "";
std::string LunvioManager::tracker = "";
std::string LunvioManager::externalDeviceId = "";
std::string LunvioManager::sourceAppId = "";
float LunvioManager::offlineWaitForSeconds = 10.0f;
std::string LunvioManager::appToken;
int LunvioManager::gameStartCount = 0;
bool LunvioManager::isLoadTimeAlreadySent = false;
const std::string LunvioManager::LUNVIO_GAME_START_COUNT = "lunvio_game_start_count";
std::uint64_t LunvioManager::_logSubscription = 0;
std::function<double()> LunvioManager::utcNowSource;

void LunvioManager::Stopwatch::Start() {
    startedAt = std::chrono::steady_clock::now();
    running = true;
}

void LunvioManager::Stopwatch::Stop() {
    if (!running) return;
    stoppedAt = std::chrono::steady_clock::now();
    running = false;
}

long long LunvioManager::Stopwatch::ElapsedMilliseconds() const {
    auto end = running ? std::chrono::steady_clock::now() : stoppedAt;
    return std::chrono::duration_cast<std::chrono::milliseconds>(end - startedAt).count();
}

// ---- start-up ----

void LunvioManager::Init() {
    if (initStarted) return;
    stopwatch.Start();
    IncreaseGameStartSessionCount();
    initStarted = true;
    lunvioSavePath = eng::Application::PersistentDataPath().string() + "/LunvioSettings.json";

    eng::GameObject* object = eng::GameObject::Create("[Lunvio]");
    eng::SceneManager::DontDestroyOnLoad(object);
    instance = object->AddComponent<LunvioManager>();

    lunvioSavedSettings = std::make_shared<LunvioSavedSettings>();
    LoadSettings();
    source = lunvioSavedSettings->source;
    campaign = lunvioSavedSettings->campaign;
    creative = lunvioSavedSettings->creative;
    tracker = lunvioSavedSettings->tracker;
    externalDeviceId = lunvioSavedSettings->externalDeviceId;
    sourceAppId = lunvioSavedSettings->sourceAppId;

    appVersion = eng::Application::Version();
    device = eng::DeviceInfo::DeviceModel();
    if (lunvioSavedSettings->deviceId.empty()) {
        lunvioSavedSettings->deviceId = eng::DeviceInfo::DeviceUniqueIdentifier();
        SaveSettings();
    }
    deviceId = lunvioSavedSettings->deviceId;
    deviceOS = eng::DeviceInfo::OperatingSystem();

    instance->StartRoutine(InitRoutine());
}

eng::Routine LunvioManager::InitRoutine() {
    eng::Routine idfa = CheckIdfa();
    co_yield idfa;
    instance->StartRoutine(LunvioRemoteConfig::RemoteConfigRoutine());
    while (!LunvioRemoteConfig::initialized) co_yield eng::WaitForSeconds{0.1f};
    if (!LunvioRemoteConfig::version.empty()) appVersion = LunvioRemoteConfig::version;
    LunvioPlatformManager::Init(appToken, LunvioConfig::gameId);
    initialized = true;
    stopwatch.Stop();
    SendEvent("app_start",
              lunvioVersion + "; Load time: " + std::to_string(stopwatch.ElapsedMilliseconds()) + "ms");
    LunvioAdsCallBacks::Init();
    LunvioAdsCallBacksSecondary::Init();
    instance->StartRoutine(PingRoutine());
    if (LunvioRemoteConfig::gameInternalSettings.offline_time_enabled) OfflineTimePingRoutine();
}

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
        deviceIDFA = ZERO_IDFA;
        eng::Log::Info("Advertising identifier lookup gave no answer; using the zero identifier");
        co_return;
    }
    try {
        deviceIDFA = LunvioPlatformManager::LunvioJava.GetStatic<std::string>("IDFA");
    } catch (const std::exception& e) {
        deviceIDFA = ZERO_IDFA;
        eng::Log::Info(e.what());
    }
}

// ---- settings ----

void LunvioManager::LoadSettings() {
    try {
        if (!eng::File::Exists(lunvioSavePath)) return;
        std::string text = eng::File::ReadAllText(lunvioSavePath);
        // An empty file reads as no record at all, which leaves the defaults.
        if (text.find_first_not_of(" \t\r\n") == std::string::npos) return;
        auto loaded = eng::JsonSerializer::FromJson<LunvioSavedSettings>(text);
        if (!lunvioSavedSettings) lunvioSavedSettings = std::make_shared<LunvioSavedSettings>();
        *lunvioSavedSettings = loaded;  // in place, so every holder keeps seeing the one record
    } catch (const std::exception&) {
        eng::Log::Error("Lunvio save file was invalid!");
    }
}

void LunvioManager::SaveSettings() {
    try {
        if (!lunvioSavedSettings) return;
        eng::File::WriteAtomic(lunvioSavePath, eng::JsonSerializer::ToJson(*lunvioSavedSettings));
    } catch (const std::exception& e) {
        eng::Log::Error(std::string("Setting save exception: ") + e.what());
    }
}

void LunvioManager::IncreaseGameStartSessionCount() {
    gameStartCount = eng::Preferences::GetInt(LUNVIO_GAME_START_COUNT, 0) + 1;
    eng::Preferences::SetInt(LUNVIO_GAME_START_COUNT, gameStartCount);
    eng::Preferences::Save();
}

// ---- plain queries ----

void LunvioManager::TrackingPopupCallback(const std::string& status) {
    trackingPopupStatus = status;
}

bool LunvioManager::CheckSource() {
    return !lunvioSavedSettings || lunvioSavedSettings->source.empty();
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

int LunvioManager::NowSeconds() {
    double now =
        utcNowSource
            ? utcNowSource()
            : std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
    return static_cast<int>(std::llround(now));
}

// ---- events ----

namespace {

int SavedLevel() {
    return LunvioManager::lunvioSavedSettings ? LunvioManager::lunvioSavedSettings->level : 0;
}
int SavedStage() {
    return LunvioManager::lunvioSavedSettings ? LunvioManager::lunvioSavedSettings->stage : 0;
}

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
    if (lunvioSavedSettings) {
        lunvioSavedSettings->level = level;
        SaveSettings();
    }
    _level_started = true;
}

void LunvioManager::LevelComplete(int level, const std::string& context) {
    Plain("level_complete", level, 0, context);
    _level_started = false;
}

void LunvioManager::LevelFail(int level, const std::string& context) {
    Plain("level_fail", level, 0, context);
    _level_started = false;
}

void LunvioManager::StageStart(int level, int stage, const std::string& context) {
    Plain("stage_start", level, stage, context);
    if (lunvioSavedSettings) {
        lunvioSavedSettings->stage = stage;
        SaveSettings();
    }
}

void LunvioManager::StageComplete(int level, int stage, const std::string& context) {
    Plain("stage_complete", level, stage, context);
}

void LunvioManager::StageFail(int level, int stage, const std::string& context) {
    Plain("stage_fail", level, stage, context);
}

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

void LunvioManager::SendFPSEvent(const std::string& eventName, int level, int stage, const std::string& fps) {
    LunvioPlatformManager::SendEvent(eventName, level, stage, "", fps, "", "", "", 0, true);
}

void LunvioManager::SendAdEvent(const std::string& eventName, const std::string& placement,
                                const std::string& context, bool batchMode) {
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

void LunvioManager::SendAdEvent(const std::string& eventName, const std::string& placement,
                                const std::string& networkName, const std::string& networkPlacementID,
                                double revenue, const std::string& context, bool batchMode) {
    LunvioPlatformManager::SendEvent(eventName, SavedLevel(), SavedStage(), context, "", placement,
                                     networkName, networkPlacementID, revenue, batchMode);
}

std::string LunvioManager::GameLoadTimeContext(double seconds, int sessionNumber) {
    // Halves go to the even neighbour (the default rounding mode).
    long long rounded = std::llrint(seconds);
    return "{\"load_time\": \" " + std::to_string(rounded) + "\"," + "\"session_nr\": \"" +
           std::to_string(sessionNumber) + "\"" + "}";
}

void LunvioManager::LogGameLoadTime() {
    if (isLoadTimeAlreadySent) return;
    isLoadTimeAlreadySent = true;
    SendEvent("game_start", GameLoadTimeContext(eng::Time::RealtimeSinceStartup(), gameStartCount));
}

void LunvioManager::GetFcmTokenFromIos(const std::string& fcm_token) {
    FCMTokenFromIos = fcm_token;
    SendEvent("fcm_token", fcm_token);
}

eng::Routine LunvioManager::ConversionDataRoutine(std::map<std::string, std::string> dictionary,
                                                  std::string text) {
    while (!initialized) co_yield nullptr;
    try {
        SendEvent("conversion_data", text);
        if (dictionary.count("media_source")) {
            source = dictionary["media_source"];
        } else if (dictionary.count("af_status")) {
            source = dictionary["af_status"];
        }
        if (dictionary.count("campaign")) campaign = dictionary["campaign"];
        if (lunvioSavedSettings) {
            lunvioSavedSettings->source = source;
            lunvioSavedSettings->campaign = campaign;
        }
        SaveSettings();
    } catch (...) {
    }
}

void LunvioManager::SendConversionData(const std::map<std::string, std::string>& conversionDataDictionary,
                                       const std::string& conversionData) {
    if (!instance) return;
    instance->StartRoutine(ConversionDataRoutine(conversionDataDictionary, conversionData));
}

eng::Routine LunvioManager::AttributionRoutine(std::string src, std::string camp, std::string crea,
                                               std::string track, std::string external, std::string group) {
    while (!initialized) co_yield nullptr;
    try {
        source = src;
        campaign = camp;
        creative = crea;
        tracker = track;
        externalDeviceId = external;
        sourceAppId = group;
        if (lunvioSavedSettings) {
            lunvioSavedSettings->source = source;
            lunvioSavedSettings->campaign = campaign;
            lunvioSavedSettings->creative = creative;
            lunvioSavedSettings->tracker = tracker;
            lunvioSavedSettings->externalDeviceId = externalDeviceId;
            lunvioSavedSettings->sourceAppId = sourceAppId;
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
    if (!instance) return;
    instance->StartRoutine(AttributionRoutine(arttributtionSource, attributionCampaign, attributionCreative,
                                              attributionTrackerToken, attributionExternalDeviceId,
                                              addGroup));
}

// ---- background activities ----

eng::Routine LunvioManager::PingRoutine() {
    float timeFPS = static_cast<float>(eng::Time::UnscaledTime());
    float timeSendFPS = 0;
    bool prevLevelState = _level_started;
    std::vector<int> fpsList;
    framesCountFPS = 0;
    co_yield eng::WaitForSecondsRealtime{1.0f};
    while (true) {
        timeSendFPS += 1;
        float now = static_cast<float>(eng::Time::UnscaledTime());
        float elapsed = now - timeFPS;
        int sample = PingSample(framesCountFPS, elapsed);
        timeFPS = now;
        framesCountFPS = 0;
        bool changed = prevLevelState != _level_started;
        if (changed || timeSendFPS >= 20) {
            std::string text = "[";
            for (std::size_t i = 0; i < fpsList.size(); ++i) {
                if (i) text += ",";
                text += std::to_string(fpsList[i]);
            }
            text += "]";
            int level = prevLevelState ? SavedLevel() : 0;
            int stage = prevLevelState ? SavedStage() : 0;
            SendFPSEvent("ping", level, stage, text);
            fpsList.clear();
            timeSendFPS = 0;
        }
        if (!changed) fpsList.push_back(sample);
        prevLevelState = _level_started;
        co_yield eng::WaitForSecondsRealtime{1.0f};
    }
}

int LunvioManager::PingSample(int frames, float seconds) {
    return seconds > 0 ? static_cast<int>(static_cast<float>(frames) / seconds) : 0;
}

void LunvioManager::OfflineTimePingRoutine() {
    LunvioOfflineManager::SavedSettings = lunvioSavedSettings;
    LunvioOfflineManager::SavePath = lunvioSavePath;
    LunvioOfflineManager::WaitForSecounds = offlineWaitForSeconds;
    LunvioOfflineManager::StartTracking();
}

// ---- engine calls ----

void LunvioManager::Update() {
    framesCountFPS += 1;
}

void LunvioManager::OnEnable() {
    if (_logSubscription != 0) eng::Log::Unsubscribe(_logSubscription);
    _logSubscription = eng::Log::Subscribe(
        [](eng::LogType type, const std::string& message) { LunvioDebug::LogCallback(message, "", type); });
}

void LunvioManager::OnDisable() {
    if (_logSubscription != 0) eng::Log::Unsubscribe(_logSubscription);
    _logSubscription = 0;
    LunvioOfflineManager::CancelOfflineTask();
}

void LunvioManager::OnApplicationFocus(bool focused) {
    if (!focused) {
        timePause = NowSeconds();
        return;
    }
    if (timePause > 0 && NowSeconds() - timePause >= 120) {
        LunvioPlatformManager::Init(appToken, LunvioConfig::gameId);
        SendEvent("app_start", "");
    }
}

void LunvioManager::OnApplicationPause(bool paused) {
    if (paused) timePause = NowSeconds();
}

void LunvioManager::ResetForTests() {
    if (_logSubscription != 0) eng::Log::Unsubscribe(_logSubscription);
    _logSubscription = 0;
    instance = nullptr;
    lunvioSavedSettings.reset();
    initialized = false;
    initStarted = false;
    trackingPopupStatus = "";
    FCMTokenFromIos = "";
    stopwatch = Stopwatch{};
    remoteConfig = RemoteGameConfig{};
    framesCountFPS = 0;
    timePause = 0;
    appVersion.clear();
    device.clear();
    deviceId.clear();
    deviceIDFA.clear();
    deviceOS.clear();
    lunvioSavePath.clear();
    _level_started = false;
    source = campaign = creative = tracker = externalDeviceId = sourceAppId = "";
    offlineWaitForSeconds = 10.0f;
    gameStartCount = 0;
    isLoadTimeAlreadySent = false;
    utcNowSource = nullptr;
}

}  // namespace LunvioSpace

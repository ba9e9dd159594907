#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/async/Routine.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "services/lunvio/LunvioLanguages.h"
#include "services/lunvio/LunvioSavedSettings.h"
#include "services/lunvio/RemoteGameConfig.h"

namespace LunvioSpace {

/// The studio analytics SDK's core: its state belongs to the running application (Sdk()), and one
/// component on the persistent object "[Lunvio]" runs its routines and receives frame, focus and pause
/// calls.
class LunvioManager : public eng::Component {
public:
    /// A monotonic stopwatch for the start-up time.
    struct Stopwatch {
        std::chrono::steady_clock::time_point startedAt{};
        std::chrono::steady_clock::time_point stoppedAt{};
        bool running = false;
        void Start();
        void Stop();
        long long ElapsedMilliseconds() const;
    };

    /// The SDK's state for one run: a system of the current application, so a new application starts
    /// from the state before Init.
    struct SdkState {
        SdkState() = default;
        SdkState(const SdkState&) = delete;
        SdkState& operator=(const SdkState&) = delete;
        ~SdkState();

        std::string lunvioVersion = "11-01-2023";
        LunvioManager* instance = nullptr;
        std::shared_ptr<LunvioSavedSettings> lunvioSavedSettings;
        bool initialized = false;
        bool initStarted = false;
        std::string trackingPopupStatus;
        std::string FCMTokenFromIos;
        Stopwatch stopwatch;
        RemoteGameConfig remoteConfig;
        int framesCountFPS = 0;
        int timePause = 0;
        std::string appVersion;
        std::string device;
        std::string deviceId;
        std::string deviceIDFA;
        std::string deviceOS;
        std::string lunvioSavePath;
        bool _level_started = false;
        std::string source;
        std::string campaign;
        std::string creative;
        std::string tracker;
        std::string externalDeviceId;
        std::string sourceAppId;
        float offlineWaitForSeconds = 10.0f;
        std::string appToken;
        int gameStartCount = 0;
        bool isLoadTimeAlreadySent = false;
        // Seconds since 1970-01-01 UTC, now; replaceable by tests.
        std::function<double()> utcNowSource;
        std::uint64_t _logSubscription = 0;
    };
    /// The current application's SDK state.
    static SdkState& Sdk();

    static const std::string LUNVIO_GAME_START_COUNT;

    /// Real seconds the advertising-identifier lookup may take before the zero identifier is used.
    static constexpr float IDFA_WAIT_SECONDS = 3.0f;
    /// Real seconds start-up waits for the SDK at most (identifier lookup and remote configuration
    /// together); past them the game goes on as after a failed fetch.
    static constexpr double STARTUP_WAIT_SECONDS = 5.0;
    /// The all-zero identifier used when the lookup fails.
    static constexpr const char* ZERO_IDFA = "00000000-0000-0000-0000-000000000000";

    /// The start-up sequence; any later call returns at once.
    static void Init();
    /// Plain event with the saved level and stage.
    static void SendEvent(const std::string& eventName, const std::string& context);
    /// Plain event with the given level and stage.
    static void SendEvent(const std::string& eventName, int level, int stage, const std::string& context);
    /// Reads the settings file into lunvioSavedSettings (a missing file changes nothing).
    static void LoadSettings();
    /// Writes lunvioSavedSettings to the settings file (temporary file, then rename).
    static void SaveSettings();
    /// Counts this launch in the preference "lunvio_game_start_count" and saves it at once.
    static void IncreaseGameStartSessionCount();
    /// Native callback: the tracking prompt's status.
    void TrackingPopupCallback(const std::string& status);
    /// True when the saved record's attribution source is empty.
    static bool CheckSource();
    /// The remote configuration's debug flag.
    static bool IsDebuggable();
    /// The server time in whole seconds, or -1; completes when its request has ended (<= ~3 s).
    static eng::Task<int> GetServerTime();
    /// A text of the SDK's localisation table.
    static std::string GetLocalizedText(const std::string& key,
                                        const std::optional<std::string>& val1 = std::nullopt,
                                        const std::optional<std::string>& val2 = std::nullopt,
                                        const std::optional<std::string>& val3 = std::nullopt,
                                        const std::optional<std::string>& val4 = std::nullopt,
                                        const std::optional<std::string>& val5 = std::nullopt);
    /// Uses `language` for the SDK's texts until the next table set-up.
    static void OverrideLanguage(LunvioLanguages language);
    /// Whole seconds since 1970-01-01 UTC.
    static int CurrentTimestampInSeconds();

    // Named events (all pass the event gate).
    static void LevelStart(int level, const std::string& context);
    static void LevelComplete(int level, const std::string& context);
    static void LevelFail(int level, const std::string& context);
    static void StageStart(int level, int stage, const std::string& context);
    static void StageComplete(int level, int stage, const std::string& context);
    static void StageFail(int level, int stage, const std::string& context);
    static void SoftIncome(int amount, int total, const std::string& place);
    static void SoftOutcome(int amount, int total, const std::string& place);
    static void HardIncome(int amount, int total, const std::string& place);
    static void HardOutcome(int amount, int total, const std::string& place);
    static void SendFPSEvent(const std::string& eventName, int level, int stage, const std::string& fps);
    static void SendAdEvent(const std::string& eventName, const std::string& placement,
                            const std::string& context, bool batchMode);
    static void SendAdEvent(const std::string& eventName, const std::string& placement,
                            const std::string& networkName, const std::string& networkPlacementID,
                            double revenue, const std::string& context, bool batchMode);
    /// The once-per-process "game_start" event with load time and launch number.
    static void LogGameLoadTime();
    /// Native callback: the push-messaging token.
    void GetFcmTokenFromIos(const std::string& fcm_token);
    /// Conversion data of the attribution service, sent once the SDK is ready.
    static void SendConversionData(const std::map<std::string, std::string>& conversionDataDictionary,
                                   const std::string& conversionData);
    /// Attribution fields, stored once the SDK is ready.
    static void SendAttribution(const std::string& arttributtionSource,
                                const std::string& attributionCampaign,
                                const std::string& attributionCreative,
                                const std::string& attributionTrackerToken,
                                const std::string& attributionExternalDeviceId, const std::string& addGroup);

    /// The once-a-second frame-rate ping.
    static eng::Routine PingRoutine();
    /// Starts the offline-time tracker on the shared settings record.
    static void OfflineTimePingRoutine();

    /// The context of the game-start event for `seconds` since start-up and launch `sessionNumber`.
    static std::string GameLoadTimeContext(double seconds, int sessionNumber);
    /// One ping sample: frames over seconds in single precision, truncated (0 for no time).
    static int PingSample(int frames, float seconds);
    /// The context of a currency event.
    static std::string CurrencyContext(int amount, int total, const std::string& place);

    /// Back to the state before Init (for tests; the "[Lunvio]" object is left to its scene). A new
    /// application starts there anyway.
    static void ResetForTests();

    void Update() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override;

private:
    static eng::Routine InitRoutine();
    static eng::Routine CheckIdfa();
    static eng::Routine ConversionDataRoutine(std::map<std::string, std::string> dictionary,
                                              std::string text);
    static eng::Routine AttributionRoutine(std::string src, std::string camp, std::string crea,
                                           std::string track, std::string external, std::string group);
    static int NowSeconds();
};

}  // namespace LunvioSpace

#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/async/Routine.h"
#include "engine/io/WebRequest.h"
#include "services/lunvio/LunvioAdsConfig.h"
#include "services/lunvio/LunvioAdsInternals.h"
#include "services/lunvio/LunvioAdsPlacments.h"
#include "services/lunvio/LunvioGameInternals.h"
#include "services/lunvio/LunvioGameSettings.h"
#include "services/lunvio/LunvioRemoteJSONConfig.h"

namespace LunvioSpace {

/// The studio SDK's remote configuration: the cached or shipped one first, then the backend's.
class LunvioRemoteConfig {
public:
    static LunvioRemoteJSONConfig remoteJsonConfig;
    static LunvioGameSettings gameSettings;
    static LunvioGameInternals gameInternalSettings;
    static LunvioAdsConfig adsConfig;
    static LunvioAdsInternals adsInternalSettings;
    static std::vector<LunvioAdsPlacments> adsPlacmentSettings;
    static std::string version;
    static bool debug;
    static bool gdpr;
    static bool initialized;

    /// Seconds the index and configuration requests may take (start-up waits for them).
    static int requestTimeoutSeconds;
    /// Largest index answer accepted, in bytes (a few hundred are real).
    static constexpr std::size_t INDEX_MAX_BYTES = 64 * 1024;
    /// Largest configuration accepted, in bytes (a real one is a few kilobytes).
    static constexpr std::size_t CONFIG_MAX_BYTES = 1024 * 1024;
    /// Set when start-up stopped waiting for the fetch: an answer that comes later is only cached
    /// for the next launch, never applied to this one.
    static bool lateAnswerOnly;

    /// The start-up fetch; sets `initialized` however it ends.
    static eng::Routine RemoteConfigRoutine();
    /// Applies the cached configuration, else the shipped text resource of the same name.
    static void LoadLocalGameConfig();
    /// Writes the cache file for `gameId` and this version with `jsonString` as received.
    static void EmbedConfig(const std::string& jsonString, const std::string& gameId);
    /// The index address with a fresh request id.
    static std::string BuildRemoteConfigUrl();
    /// The index address (same as BuildRemoteConfigUrl).
    static std::string GetRemoteConfigUrl();
    /// One GET request; `onSuccess` gets the body, `onError` the failure message (absent handlers skipped).
    static eng::Routine GetRemoteConfig(std::string url, bool useAuth,
                                        std::function<void(const std::string&)> onSuccess,
                                        std::function<void(const std::string&)> onError,
                                        std::size_t maxBytes = CONFIG_MAX_BYTES);
    /// True when a request's result is anything but success.
    static bool IsWebRequestError(const eng::WebRequest& request);
    static bool IsGdprEnabled();
    static bool IsGdprForEurope();
    static bool IsNotUserConsentSet();

    /// The cache file's (and shipped resource's) name for this game id and application version.
    static std::string LocalConfigName(const std::string& gameId);
    /// Back to the values before any configuration (for tests).
    static void ResetForTests();

private:
    static void Apply(const LunvioRemoteJSONConfig& config);
};

}  // namespace LunvioSpace

/*
 * Loads the game's remote settings in two stages and publishes them through static fields.
 * RemoteConfigRoutine first applies a local copy, then asks the backend for an index answer, and
 * follows the address in it to the configuration itself. A configuration that parses is applied
 * and cached under a name tied to the game id and application version; if a step fails, the local
 * values stay in force. `initialized` turns true at each exit of the routine, after any new values
 * are in place, so it means that the attempt is over and not that it succeeded.
 */
#include "services/lunvio/LunvioRemoteConfig.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <stdexcept>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/io/File.h"
#include "engine/io/TextResources.h"
#include "engine/io/WebUrl.h"
#include "engine/serial/json/JsonSerializer.h"
#include "services/lunvio/LunvioConfig.h"
#include "services/lunvio/LunvioLocalization.h"
#include "services/lunvio/LunvioManager.h"
#include "services/lunvio/RemoteConfigResponse.h"

namespace LunvioSpace {

LunvioRemoteJSONConfig LunvioRemoteConfig::remoteJsonConfig;
LunvioGameSettings LunvioRemoteConfig::gameSettings;
LunvioGameInternals LunvioRemoteConfig::gameInternalSettings;
LunvioAdsConfig LunvioRemoteConfig::adsConfig;
LunvioAdsInternals LunvioRemoteConfig::adsInternalSettings;
std::vector<LunvioAdsPlacments> LunvioRemoteConfig::adsPlacmentSettings;
// Filled from a fetched configuration only; loading the local copy leaves it empty.
std::string LunvioRemoteConfig::version = "";
bool LunvioRemoteConfig::debug = false;
bool LunvioRemoteConfig::gdpr = false;
bool LunvioRemoteConfig::initialized = false;
// Each request gets this limit for itself, so the index and the configuration, fetched one after
// the other, can take about 20 seconds together at the default of 10.
int LunvioRemoteConfig::requestTimeoutSeconds = 10;
bool LunvioRemoteConfig::lateAnswerOnly = false;

namespace {

// "true" or "false" in any letter case, white space around it ignored.
bool ParseBoolean(const std::string& text) {
    auto first = text.find_first_not_of(" \t\r\n");
    auto last = text.find_last_not_of(" \t\r\n");
    // For " True\n" first is 1 and last is 4, which gives the four letters "True". Text made up of
    // white space becomes an empty word and is rejected below.
    std::string word = first == std::string::npos ? "" : text.substr(first, last - first + 1);
    // The lambda takes unsigned char because std::tolower is undefined for negative char values.
    std::transform(word.begin(), word.end(), word.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (word == "true") return true;
    if (word == "false") return false;
    throw std::invalid_argument("String '" + text + "' was not recognized as a valid Boolean.");
}

// The request, or the reason it could not be made.
std::shared_ptr<eng::WebRequest> MakeRequest(const std::string& url, bool useAuth, std::size_t maxBytes,
                                             std::string& error) {
    // Limit, header and timeout are set before Send so that they apply to this request. An
    // exception becomes a null result with its message in `error`, which lets the coroutine report
    // it like a network failure.
    try {
        auto request = eng::WebRequest::Get(url);
        request->SetMaxBytes(maxBytes);
        if (useAuth) request->SetRequestHeader("Authorization", "Bearer " + LunvioManager::Sdk().appToken);
        request->SetTimeout(LunvioRemoteConfig::requestTimeoutSeconds);
        request->Send();
        return request;
    } catch (const std::exception& e) {
        error = e.what();
        return nullptr;
    }
}

}  // namespace

// The version is part of the name, so an updated application does not pick up the cache of the
// previous one. Game id "abc" at version "1.2" gives "GameConfig_abc_1.2".
std::string LunvioRemoteConfig::LocalConfigName(const std::string& gameId) {
    return "GameConfig_" + gameId + "_" + eng::Application::Version();
}

// Replaces every settings group at once, so nothing from an earlier configuration is mixed in.
// version, debug and gdpr are left to the callers, because local and fetched configurations take
// them from different places.
void LunvioRemoteConfig::Apply(const LunvioRemoteJSONConfig& config) {
    remoteJsonConfig = config;
    LunvioLocalization::Setup(config.localization);
    LunvioManager::Sdk().remoteConfig = config.game_config;
    gameSettings = config.game_settings;
    gameInternalSettings = config.internals;
    adsConfig = config.ad_config;
    adsInternalSettings = config.ad_internals;
    adsPlacmentSettings = config.ads_placements;
}

eng::Routine LunvioRemoteConfig::RemoteConfigRoutine() {
    // Runs before any request, so the game has settings during the wait and keeps them if the
    // backend fails.
    LoadLocalGameConfig();
    if (const std::string problem = LunvioConfig::BackendProblem(); !problem.empty()) {
        // Nothing is asked of a backend that is missing, or that would see the token in clear.
        if (LunvioConfig::backendBaseUrl.empty()) {
            eng::Log::Info("[REMOTECONFIG] " + problem + ": the game runs offline");
        } else {
            eng::Log::Warning("[REMOTECONFIG] " + problem + ": the game runs offline");
        }
        initialized = true;
        co_return;
    }

    // The handlers capture this by reference; it lives in this routine's frame, which outlasts the
    // nested request.
    std::string indexText;
    // Routines and handlers are named: temporaries of a co_yield expression are not safe with
    // this compiler.
    eng::Routine index = GetRemoteConfig(
        GetRemoteConfigUrl(), true, [&indexText](const std::string& text) { indexText = text; },
        [&indexText](const std::string& message) {
            indexText.clear();
            eng::Log::Error("[REMOTECONFIG] 1st remote config error: " + message);
        },
        INDEX_MAX_BYTES);
    co_yield index;
    RemoteConfigResponse response;
    bool indexRead = false;
    // Empty text covers both a failed request and an empty body. A parse error leaves indexRead
    // false and ends in the same branch.
    if (!indexText.empty()) {
        try {
            response = eng::JsonSerializer::FromJson<RemoteConfigResponse>(indexText);
            indexRead = true;
        } catch (const std::exception&) {
        }
    }
    if (!indexRead) {
        initialized = true;
        eng::Log::Error("Problem with getting 1st remote config.");
        co_return;
    }

    std::string configText;
    // The index answer names the address; only a verified one is followed.
    if (eng::WebUrl::IsSecureOrLoopback(response.url)) {
        // The token is not sent here, since the address comes from the answer and may belong to
        // another host. The size limit is the default CONFIG_MAX_BYTES.
        eng::Routine configuration = GetRemoteConfig(
            response.url, false, [&configText](const std::string& text) { configText = text; },
            [&configText](const std::string& message) {
                configText.clear();
                eng::Log::Error("[REMOTECONFIG] 2nd remote config error: " + message);
            });
        co_yield configuration;
    } else {
        eng::Log::Error("[REMOTECONFIG] 2nd remote config error: Error while fetching remote config from " +
                        eng::WebUrl::WithoutQuery(response.url) + ": the address is not HTTPS");
    }
    LunvioRemoteJSONConfig config;
    bool configRead = false;
    if (!configText.empty()) {
        try {
            config = eng::JsonSerializer::FromJson<LunvioRemoteJSONConfig>(configText);
            configRead = true;
        } catch (const std::exception&) {
        }
    }
    if (!configRead) {
        initialized = true;
        eng::Log::Error("Problem with getting 2nd remote config from URL: " +
                        eng::WebUrl::WithoutQuery(response.url));
        co_return;
    }

    // The parsed settings are discarded and only the text is stored, so values do not change under
    // a game that is already running.
    if (lateAnswerOnly) {
        EmbedConfig(configText, LunvioConfig::gameId);
        eng::Log::Info(
            "[REMOTECONFIG] The remote config came after start-up; it is kept for the next launch");
        initialized = true;
        co_return;
    }
    Apply(config);
    version = config.version;
    // These two come from the index answer, not from the configuration's own fields, which are
    // used when a local copy is loaded.
    debug = response.debug;
    gdpr = response.gdpr;
    // Reached only after the text has parsed, so a broken answer does not replace a good cache
    // file.
    EmbedConfig(configText, LunvioConfig::gameId);
    initialized = true;
}

// Empty text is the signal to try the shipped resource: a missing, oversized or unreadable cache
// file all lead there. With neither source the current values stay as they are.
void LunvioRemoteConfig::LoadLocalGameConfig() {
    const std::string name = LocalConfigName(LunvioConfig::gameId);
    const std::string path = eng::Application::PersistentDataPath().string() + "/" + name;
    std::string text;
    try {
        if (eng::File::Exists(path) && std::filesystem::file_size(path) > CONFIG_MAX_BYTES) {
            // No fetch caches one this big; reading it would only stall every start.
            eng::Log::Error("LoadLocalGameConfig exception: the cached config is larger than " +
                            std::to_string(CONFIG_MAX_BYTES) + " bytes; it is ignored");
        } else if (eng::File::Exists(path)) {
            text = eng::File::ReadAllText(path);
        } else {
            eng::Log::Info("Local GameConfig for version " + eng::Application::Version() + " not found");
        }
    } catch (const std::exception& e) {
        eng::Log::Error(std::string("LoadLocalGameConfig exception: ") + e.what());
        text.clear();
    }
    try {
        if (text.empty()) {
            if (auto resource = eng::TextResources::Load(name)) text = *resource;
        }
        if (text.empty()) return;
        auto config = eng::JsonSerializer::FromJson<LunvioRemoteJSONConfig>(text);
        // Parsing is complete before anything is applied, so malformed JSON leaves the earlier
        // settings untouched. A gdpr text that ParseBoolean rejects is noticed later: the settings
        // and debug are then already in place and gdpr keeps its previous value.
        Apply(config);
        debug = config.debug;
        gdpr = ParseBoolean(config.gdpr);
    } catch (const std::exception& e) {
        eng::Log::Error(std::string("LoadLocalGameConfig Resources exception: ") + e.what());
    }
}

void LunvioRemoteConfig::EmbedConfig(const std::string& jsonString, const std::string& gameId) {
    try {
        // The atomic write is meant to leave either the old or the new file. A failure is logged
        // and costs only the cache; the settings in memory are unaffected.
        eng::File::WriteAtomic(
            eng::Application::PersistentDataPath().string() + "/" + LocalConfigName(gameId), jsonString);
    } catch (const std::exception& e) {
        eng::Log::Error(std::string("Save exception: ") + e.what());
    }
}

std::string LunvioRemoteConfig::BuildRemoteConfigUrl() {
    // Each value is percent-encoded, so none can change the address's shape.
    using eng::WebUrl;
    return LunvioConfig::backendBaseUrl + "/configs/version/" + WebUrl::Escape(LunvioConfig::gameId) + "/" +
           WebUrl::Escape(eng::Application::Version()) +
           "?request_id=" + std::to_string(eng::Random::Range(100000000, 900000000)) +
           "&device_idfa=" + WebUrl::Escape(LunvioManager::Sdk().deviceIDFA) +
           "&device_id=" + WebUrl::Escape(LunvioManager::Sdk().deviceId);
}

std::string LunvioRemoteConfig::GetRemoteConfigUrl() {
    return BuildRemoteConfigUrl();
}

// The address and handlers are taken by value because the coroutine suspends and may outlive the
// caller's temporaries, such as the string from GetRemoteConfigUrl.
eng::Routine LunvioRemoteConfig::GetRemoteConfig(std::string url, bool useAuth,
                                                 std::function<void(const std::string&)> onSuccess,
                                                 std::function<void(const std::string&)> onError,
                                                 std::size_t maxBytes) {
    std::string error;
    // A null request skips the waiting loop and goes straight to onError with the text left in
    // `error`.
    auto request = MakeRequest(url, useAuth, maxBytes, error);
    while (request && !request->IsDone()) co_yield nullptr;
    if (request && request->Result() == eng::WebRequestResult::Success) {
        if (onSuccess) onSuccess(request->Text());
    } else if (onError) {
        // The query carries device identifiers: it stays out of the log.
        onError("Error while fetching remote config from " + eng::WebUrl::WithoutQuery(url) + ": " +
                (request ? request->Error() : error));
    }
    // Frees the request and its body now; the finished routine object can stay alive much longer
    // in the caller's frame.
    request.reset();
}

bool LunvioRemoteConfig::IsWebRequestError(const eng::WebRequest& request) {
    return request.Result() != eng::WebRequestResult::Success;
}

bool LunvioRemoteConfig::IsGdprEnabled() {
    return gameInternalSettings.gdpr_enabled;
}

bool LunvioRemoteConfig::IsGdprForEurope() {
    return gdpr;
}

// Looks at no stored consent: it is true when the internal settings enable GDPR and the gdpr flag
// is set as well.
bool LunvioRemoteConfig::IsNotUserConsentSet() {
    return IsGdprEnabled() && gdpr;
}

// Repeats the starting values from the top of the file, so a changed default has to be changed in
// both places. The cache file on disk is not removed.
void LunvioRemoteConfig::ResetForTests() {
    remoteJsonConfig = {};
    gameSettings = {};
    gameInternalSettings = {};
    adsConfig = {};
    adsInternalSettings = {};
    adsPlacmentSettings.clear();
    version = "";
    debug = false;
    gdpr = false;
    initialized = false;
    requestTimeoutSeconds = 10;
    lateAnswerOnly = false;
    LunvioLocalization::localizationTexts.clear();
    LunvioLocalization::currentLanguage = LunvioLanguages::English;
    LunvioLocalization::keyNotFound = false;
}

}  // namespace LunvioSpace

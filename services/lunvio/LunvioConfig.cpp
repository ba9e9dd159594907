/*
 * Gathers what the SDK needs before it starts. Register hooks init in ahead of the first scene,
 * and init loads the settings before it calls Lunvio::Init, so the SDK starts with the id, address
 * and token in place. The id and the address stay in this class's statics, while the token goes
 * into the manager's Sdk object. BackendProblem then judges the loaded address and answers with a
 * text, not an exception.
 */
#include "services/lunvio/LunvioConfig.h"

#include <cstdlib>
#include <filesystem>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/io/File.h"
#include "engine/io/WebUrl.h"
#include "engine/serial/json/ContentLoader.h"
#include "services/lunvio/Lunvio.h"
#include "services/lunvio/LunvioManager.h"

std::string LunvioConfig::gameId;
std::string LunvioConfig::backendBaseUrl;

namespace {

// The "lunvio" section of the build settings.
struct LunvioBuildSettings {
    std::string gameId = "";
    std::string backendBaseUrl = "";
    template <typename F>
    static void DescribeFields(F& field) {
        field("gameId", &LunvioBuildSettings::gameId);
        field("backendBaseUrl", &LunvioBuildSettings::backendBaseUrl);
    }
};

std::string Trimmed(std::string text) {
    auto first = text.find_first_not_of(" \t\r\n");
    auto last = text.find_last_not_of(" \t\r\n");
    // Text made up of blanks has no first character to keep and gives "". For " abc\n", first is 1
    // and last is 3, so three characters remain: "abc".
    return first == std::string::npos ? "" : text.substr(first, last - first + 1);
}

// A variable that is set but empty counts as unset. With neither variable usable the path is
// empty, which ReadToken takes as no token file.
std::filesystem::path DefaultTokenFile() {
    if (const char* config = std::getenv("XDG_CONFIG_HOME"); config && *config) {
        return std::filesystem::path(config) / "wallwatch" / "lunvio_token";
    }
    if (const char* home = std::getenv("HOME"); home && *home) {
        return std::filesystem::path(home) / ".config" / "wallwatch" / "lunvio_token";
    }
    return {};
}

std::string ReadToken() {
    // The first source found decides: a non-empty variable ends the search, even if trimming
    // leaves nothing of it.
    if (const char* token = std::getenv(LunvioConfig::TOKEN_ENVIRONMENT_VARIABLE); token && *token) {
        return Trimmed(token);
    }
    std::filesystem::path file;
    // A named file replaces the default one. If it does not exist the token is empty, and the
    // default file is not tried.
    if (const char* named = std::getenv(LunvioConfig::TOKEN_FILE_ENVIRONMENT_VARIABLE); named && *named) {
        file = named;
    } else {
        file = DefaultTokenFile();
    }
    if (file.empty() || !eng::File::Exists(file)) return "";
    try {
        return Trimmed(eng::File::ReadAllText(file));
    } catch (const std::exception&) {
        // The message could name the token file's contents; only the path is told.
        eng::Log::Warning("Studio analytics token file could not be read: " + file.string());
        return "";
    }
}

}  // namespace

void LunvioConfig::LoadBuildSettings() {
    auto path = eng::Application::ContentPath() / "build_settings.json";
    if (eng::File::Exists(path)) {
        const auto settings = eng::ContentLoader::LoadSection<LunvioBuildSettings>(path, "lunvio");
        gameId = settings->gameId;
        // The loop below removes all trailing slashes, so "host/api//" becomes "host/api" and a
        // path that begins with a slash can be appended directly.
        backendBaseUrl = settings->backendBaseUrl;
        while (!backendBaseUrl.empty() && backendBaseUrl.back() == '/') backendBaseUrl.pop_back();
    } else {
        // A missing file is no error: the statics keep their values, and with an empty address
        // BackendProblem gives the reason.
        eng::Log::Warning("Build settings not found: " + path.string());
    }
    // Done in both cases, because the token does not come from the build settings.
    LunvioSpace::LunvioManager::Sdk().appToken = ReadToken();
}

std::string LunvioConfig::BackendProblem() {
    // Tested first so that a missing address gets its own message and is not reported as lacking
    // HTTPS.
    if (backendBaseUrl.empty()) return "no studio backend address is set";
    if (!eng::WebUrl::IsSecureOrLoopback(backendBaseUrl)) {
        return "the studio backend address " + eng::WebUrl::WithoutQuery(backendBaseUrl) + " is not HTTPS";
    }
    return "";
}

void LunvioConfig::init() {
    LoadBuildSettings();
    Lunvio::Init();
}

void LunvioConfig::Register(eng::Application& application) {
    application.AddStartupHook(eng::StartupStage::BeforeFirstSceneLoad, &LunvioConfig::init);
}

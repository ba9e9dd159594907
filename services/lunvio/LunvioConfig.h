#pragma once

#include <string>

namespace eng {
class Application;
}

/// The studio SDK's build settings and its start-up hook.
class LunvioConfig {
public:
    /// The studio's id of this game (a GUID); from content/build_settings.json.
    static std::string gameId;
    /// The backend's HTTPS base address without a trailing slash; from content/build_settings.json.
    static std::string backendBaseUrl;

    /// Environment variable holding the backend's bearer token.
    static constexpr const char* TOKEN_ENVIRONMENT_VARIABLE = "WW_LUNVIO_TOKEN";
    /// Environment variable naming a file that holds the token (outside the repository).
    static constexpr const char* TOKEN_FILE_ENVIRONMENT_VARIABLE = "WW_LUNVIO_TOKEN_FILE";

    /// The start-up hook: reads the build settings and the token, then starts the SDK.
    static void init();
    /// Registers init to run once before the first scene loads.
    static void Register(eng::Application& application);
    /// Reads the "lunvio" section of content/build_settings.json and the bearer token (from the
    /// environment variable, else the file it names, else $XDG_CONFIG_HOME/wallwatch/lunvio_token);
    /// the token is never logged.
    static void LoadBuildSettings();
    /// Why the backend cannot be asked ("" when it can): no base address, or one that is neither
    /// https nor http on loopback (the bearer token would travel in clear).
    static std::string BackendProblem();
};

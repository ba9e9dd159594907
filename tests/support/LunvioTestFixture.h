#pragma once

// A fresh studio SDK on a headless application per test: its own data and content folders, a
// fresh plugin stand-in, the token in the environment and the test certificate trusted.

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

#include "engine/core/Application.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Time.h"
#include "engine/io/WebRequest.h"
#include "engine/sdk/AdMediationCallbacks.h"
#include "engine/sdk/AndroidJavaClass.h"
#include "engine/sdk/CallRecorder.h"
#include "engine/sdk/DeviceInfo.h"
#include "engine/sdk/LunvioJavaStandIn.h"
#include "nlohmann/json.hpp"
#include "services/lunvio/LunvioAdsCallBacks.h"
#include "services/lunvio/LunvioAdsCallBacksSecondary.h"
#include "services/lunvio/LunvioConfig.h"
#include "services/lunvio/LunvioDebug.h"
#include "services/lunvio/LunvioManager.h"
#include "services/lunvio/LunvioOfflineManager.h"
#include "services/lunvio/LunvioRemoteConfig.h"
#include "support/TempFolder.h"
#include "support/TestHttpServer.h"

namespace lunviotest {

inline constexpr const char* GAME_ID = "7b31e0a2-9c54-4d1f-b6e8-2f0d93a4c715";
inline constexpr const char* TOKEN = "eyJhbGciOiJIUzI1NiJ9.eyJ0ZXN0IjoxfQ.c2lnbmF0dXJl";
inline constexpr const char* DEVICE_ID = "0123456789abcdef0123456789abcdef";

inline void ResetSdk() {
    LunvioSpace::LunvioManager::ResetForTests();
    LunvioSpace::LunvioRemoteConfig::ResetForTests();
    LunvioSpace::LunvioOfflineManager::ResetForTests();
    LunvioAdsCallBacks::ResetForTests();
    LunvioAdsCallBacksSecondary::InterstitialPlacement.reset();
    LunvioAdsCallBacksSecondary::RewardedPlacement.reset();
    LunvioDebug::_lastEventTimestamp = 0;
    LunvioConfig::gameId.clear();
    LunvioConfig::backendBaseUrl.clear();
    eng::AdMediationCallbacks::ClearAll();
}

class LunvioTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        certificates = std::make_unique<TempFolder>();
        trusted = testsupport::TestCertificate::Make(certificates->Path(), "trusted");
        untrusted = testsupport::TestCertificate::Make(certificates->Path(), "untrusted");
    }
    static void TearDownTestSuite() { certificates.reset(); }

    void SetUp() override {
        std::filesystem::create_directories(dir / "content" / "text");
        std::filesystem::create_directories(dir / "data");
        ResetSdk();
        plugin = std::make_shared<eng::LunvioJavaStandIn>();
        eng::AndroidJavaClass::Register(eng::LunvioJavaStandIn::CLASS_NAME, plugin);
        eng::DeviceInfo::OverrideDeviceUniqueIdentifier(DEVICE_ID);
        eng::DeviceInfo::OverrideLanguage(eng::SystemLanguage::English);
        ::setenv(LunvioConfig::TOKEN_ENVIRONMENT_VARIABLE, TOKEN, 1);
        eng::WebRequest::SetDefaultCaFile(trusted.CertFile);
        eng::CallRecorder::Clear();
    }

    void TearDown() override {
        app.reset();
        ResetSdk();
        eng::AndroidJavaClass::RestoreDefaults();
        eng::DeviceInfo::OverrideDeviceUniqueIdentifier(std::nullopt);
        eng::DeviceInfo::OverrideLanguage(std::nullopt);
        eng::DeviceInfo::OverrideDefaultLocaleLanguage(std::nullopt);
        ::unsetenv(LunvioConfig::TOKEN_ENVIRONMENT_VARIABLE);
        eng::WebRequest::SetDefaultCaFile("");
    }

    /// Writes the build settings, makes a headless application and boots it (the SDK starts in
    /// its start-up hook, before the first scene).
    void StartApp(const std::string& baseUrl, const std::string& version = "1.0") {
        std::ofstream(dir / "content" / "build_settings.json")
            << nlohmann::json{{"lunvio", {{"gameId", GAME_ID}, {"backendBaseUrl", baseUrl}}}}.dump();
        app.reset();
        ResetSdk();
        // A stand-in that served an earlier launch gives way to a fresh one (an absent one stays absent).
        if (plugin->LookupCount() > 0 &&
            eng::AndroidJavaClass::Find(eng::LunvioJavaStandIn::CLASS_NAME) == plugin) {
            plugin = std::make_shared<eng::LunvioJavaStandIn>();
            eng::AndroidJavaClass::Register(eng::LunvioJavaStandIn::CLASS_NAME, plugin);
        }
        eng::LaunchOptions options = eng::Application::HeadlessOptions();
        options.DataDir = (dir / "data").string();
        options.ContentDir = (dir / "content").string();
        app = std::make_unique<eng::Application>(options);
        eng::Application::SetVersion(version);
        LunvioConfig::Register(*app);
        app->Boot();
    }

    /// Runs frames until `done` holds (a short real pause per frame lets the network move on).
    bool RunUntil(const std::function<bool()>& done, int maxFrames = 20000) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            app->RunFrame();
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return done();
    }

    bool RunUntilReady() {
        return RunUntil([] { return LunvioSpace::LunvioManager::Sdk().initialized; });
    }

    /// The events handed to the plugin under `name`, as parsed records.
    std::vector<nlohmann::ordered_json> EventsNamed(const std::string& name) const {
        std::vector<nlohmann::ordered_json> out;
        for (const auto& e : plugin->Events()) {
            if (e.EventName == name) out.push_back(nlohmann::ordered_json::parse(e.EventJson));
        }
        return out;
    }

    std::filesystem::path DataFile(const std::string& name) const { return dir / "data" / name; }
    static std::string CacheName(const std::string& version = "1.0") {
        return std::string("GameConfig_") + GAME_ID + "_" + version;
    }

    static std::string Read(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), {});
    }

    static inline std::unique_ptr<TempFolder> certificates;
    static inline testsupport::TestCertificate trusted;
    static inline testsupport::TestCertificate untrusted;
    TempFolder folder;
    std::filesystem::path dir = folder.Path();
    std::shared_ptr<eng::LunvioJavaStandIn> plugin;
    std::unique_ptr<eng::Application> app;
};

}  // namespace lunviotest

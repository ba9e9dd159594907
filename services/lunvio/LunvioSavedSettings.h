/*
 * Keeps the values that have to survive a restart, with DescribeFields giving the serializer the
 * key of each one. Because the object is shared, a save by the offline tracker writes the other
 * fields' current values too.
 */
#pragma once

#include <string>

namespace LunvioSpace {

/// The studio SDK's settings file record ("LunvioSettings.json"); one object shared by the manager
/// and the offline-time tracker.
struct LunvioSavedSettings {
    std::string deviceId = "";
    std::string source = "";
    std::string campaign = "";
    std::string creative = "";
    std::string tracker = "";
    std::string externalDeviceId = "";
    std::string sourceAppId = "";
    // Seconds not yet reported. The tracker adds to it while the server is unreachable and zeroes
    // it after sending: 24.6 goes out as "25".
    float offlineTime = 0;
    int level = 0;
    int stage = 0;
    bool trackingPopupShown = false;
    bool registeredSKAD = false;

    // The keys are the file's format, so a renamed key no longer matches values saved earlier.
    template <typename F>
    static void DescribeFields(F& field) {
        field("deviceId", &LunvioSavedSettings::deviceId);
        field("source", &LunvioSavedSettings::source);
        field("campaign", &LunvioSavedSettings::campaign);
        field("creative", &LunvioSavedSettings::creative);
        field("tracker", &LunvioSavedSettings::tracker);
        field("externalDeviceId", &LunvioSavedSettings::externalDeviceId);
        field("sourceAppId", &LunvioSavedSettings::sourceAppId);
        field("offlineTime", &LunvioSavedSettings::offlineTime);
        field("level", &LunvioSavedSettings::level);
        field("stage", &LunvioSavedSettings::stage);
        field("trackingPopupShown", &LunvioSavedSettings::trackingPopupShown);
        field("registeredSKAD", &LunvioSavedSettings::registeredSKAD);
    }
};

}  // namespace LunvioSpace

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
    float offlineTime = 0;
    int level = 0;
    int stage = 0;
    bool trackingPopupShown = false;
    bool registeredSKAD = false;

    template <class V>
    void VisitFields(V& v) {
        v("deviceId", deviceId);
        v("source", source);
        v("campaign", campaign);
        v("creative", creative);
        v("tracker", tracker);
        v("externalDeviceId", externalDeviceId);
        v("sourceAppId", sourceAppId);
        v("offlineTime", offlineTime);
        v("level", level);
        v("stage", stage);
        v("trackingPopupShown", trackingPopupShown);
        v("registeredSKAD", registeredSKAD);
    }
};

}  // namespace LunvioSpace

/*
 * Passes start-up and analytics events from C++ to the Android plugin through static Java calls.
 * SendEvent checks that the SDK is ready, merges the caller's values with the device and
 * attribution data held by LunvioManager::Sdk(), turns the record into JSON and gives it to
 * SendEventAndroid. Failures of the Java calls that derive from std::exception are logged and go
 * no further, so callers get no sign of them.
 */
#include "services/lunvio/LunvioPlatformManager.h"

#include "engine/core/Log.h"
#include "engine/serial/json/JsonSerializer.h"
#include "services/lunvio/LunvioManager.h"
#include "services/lunvio/LunvioSendEventJson.h"

namespace LunvioSpace {

eng::AndroidJavaClass LunvioPlatformManager::LunvioJava("com.Lunvio.LunvioJava");

void LunvioPlatformManager::Init(const std::string& appToken, const std::string& gameId) {
    // An absent plugin must not stop the start-up that waits on this call.
    try {
        LunvioJava.CallStatic("Init", appToken, gameId);
    } catch (const std::exception& e) {
        eng::Log::Info(e.what());
    }
}

void LunvioPlatformManager::SendEvent(const std::string& eventName, int level, int stage,
                                      const std::string& context, const std::string& fps,
                                      const std::string& placement, const std::string& adNetwork,
                                      const std::string& networkPlacementID, double revenue, bool batchMode) {
    // A rejected event is dropped, not queued, so events raised before initialization are lost to
    // the plugin.
    if (!LunvioManager::Sdk().initialized || eventName.empty()) return;
    LunvioSendEventJson record;
    record.level = level;
    record.stage = stage;
    record.context = context;
    record.placement = placement;
    record.ad_network = adNetwork;
    record.network_placement_id = networkPlacementID;
    // Values of -1 or less mean that there is no revenue and leave the field at its default; 0 is
    // a real amount and is copied.
    if (revenue > -1) record.revenue = revenue;
    record.batch_mode = batchMode;
    // Identity and attribution are read at the moment of sending, so a later change affects later
    // events only.
    record.app_ver = LunvioManager::Sdk().appVersion;
    record.device = LunvioManager::Sdk().device;
    record.device_id = LunvioManager::Sdk().deviceId;
    record.device_idfa = LunvioManager::Sdk().deviceIDFA;
    record.device_os = LunvioManager::Sdk().deviceOS;
    record.source = LunvioManager::Sdk().source;
    record.campaign = LunvioManager::Sdk().campaign;
    record.creative = LunvioManager::Sdk().creative;
    record.tracker = LunvioManager::Sdk().tracker;
    record.external_device_id = LunvioManager::Sdk().externalDeviceId;
    record.source_app_id = LunvioManager::Sdk().sourceAppId;
    // The frame-rate text travels as a separate argument and is not part of the JSON.
    SendEventAndroid(eventName, eng::JsonSerializer::ToJson(record), fps);
}

void LunvioPlatformManager::SendEventAndroid(const std::string& eventName,
                                             const std::string& sendEventJsonString, const std::string& fps) {
    try {
        LunvioJava.CallStatic("SendEvent", eventName, sendEventJsonString, fps);
    } catch (const std::exception& e) {
        // The event is not kept for another try after a failed call.
        eng::Log::Info(e.what());
    }
}

bool LunvioPlatformManager::IsEmptyEventName(const std::string& eventName) {
    return eventName.empty();
}

}  // namespace LunvioSpace

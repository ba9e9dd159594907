#pragma once

#include <string>

#include "engine/sdk/AndroidJavaClass.h"

namespace LunvioSpace {

/// The bridge to the studio plugin's Android class "com.Lunvio.LunvioJava".
class LunvioPlatformManager {
public:
    static eng::AndroidJavaClass LunvioJava;

    /// The plugin's "Init" with the application token and the game id.
    static void Init(const std::string& appToken, const std::string& gameId);
    /// The event gate: drops the event before the SDK is ready or without a name, else builds its
    /// record and hands it to the plugin.
    static void SendEvent(const std::string& eventName, int level, int stage, const std::string& context,
                          const std::string& fps, const std::string& placement, const std::string& adNetwork,
                          const std::string& networkPlacementID, double revenue, bool batchMode);
    /// The plugin's "SendEvent" with the three texts.
    static void SendEventAndroid(const std::string& eventName, const std::string& sendEventJsonString,
                                 const std::string& fps);
    /// True for an empty name.
    static bool IsEmptyEventName(const std::string& eventName);
};

}  // namespace LunvioSpace

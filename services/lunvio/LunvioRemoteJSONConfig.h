#pragma once

#include <string>
#include <vector>

#include "services/lunvio/LocalizationData.h"
#include "services/lunvio/LunvioAdsConfig.h"
#include "services/lunvio/LunvioAdsInternals.h"
#include "services/lunvio/LunvioAdsPlacments.h"
#include "services/lunvio/LunvioGameInternals.h"
#include "services/lunvio/LunvioGameSettings.h"
#include "services/lunvio/RemoteGameConfig.h"

namespace LunvioSpace {

/// The remote configuration itself.
struct LunvioRemoteJSONConfig {
    RemoteGameConfig game_config;
    LunvioGameSettings game_settings;
    LunvioGameInternals internals;
    LunvioAdsConfig ad_config;
    LunvioAdsInternals ad_internals;
    std::vector<LunvioAdsPlacments> ads_placements;
    std::vector<LocalizationData> localization;
    std::string version = "";
    bool debug = false;
    std::string gdpr = "false";  // "true" or "false" in any letter case; absent counts as false

    template <class V>
    void VisitFields(V& v) {
        v("game_config", game_config);
        v("game_settings", game_settings);
        v("internals", internals);
        v("ad_config", ad_config);
        v("ad_internals", ad_internals);
        v("ads_placements", ads_placements);
        v("localization", localization);
        v("version", version);
        v("debug", debug);
        v("gdpr", gdpr);
    }
};

}  // namespace LunvioSpace

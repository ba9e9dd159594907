/*
 * Holds one complete configuration as it is read from JSON, whether it was fetched, cached or
 * shipped with the game. DescribeFields pairs each JSON key with its member for the serializer,
 * and LunvioRemoteConfig then copies the groups to where the game reads them.
 */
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
    // Used when a local copy is loaded; after a fetch the index answer's flag is used instead.
    bool debug = false;
    std::string gdpr = "false";  // "true" or "false" in any letter case; absent counts as false

    // A new member needs an entry here to take part in reading. The keys are shared with the
    // backend, cached files and shipped resources, so renaming one stops existing data from
    // matching.
    template <typename F>
    static void DescribeFields(F& field) {
        field("game_config", &LunvioRemoteJSONConfig::game_config);
        field("game_settings", &LunvioRemoteJSONConfig::game_settings);
        field("internals", &LunvioRemoteJSONConfig::internals);
        field("ad_config", &LunvioRemoteJSONConfig::ad_config);
        field("ad_internals", &LunvioRemoteJSONConfig::ad_internals);
        field("ads_placements", &LunvioRemoteJSONConfig::ads_placements);
        field("localization", &LunvioRemoteJSONConfig::localization);
        field("version", &LunvioRemoteJSONConfig::version);
        field("debug", &LunvioRemoteJSONConfig::debug);
        field("gdpr", &LunvioRemoteJSONConfig::gdpr);
    }
};

}  // namespace LunvioSpace

#pragma once

#include <string>

namespace LunvioSpace {

/// The payload every event carries to the plugin.
struct LunvioSendEventJson {
    int level = 0;
    int stage = 0;
    std::string context = "";
    std::string app_ver = "";
    std::string device = "";
    std::string device_id = "";
    std::string device_idfa = "";
    std::string device_os = "";
    std::string source = "";
    std::string campaign = "";
    std::string creative = "";
    std::string tracker = "";
    std::string external_device_id = "";
    std::string source_app_id = "";
    std::string placement = "";
    std::string ad_network = "";
    std::string network_placement_id = "";
    double revenue = 0;
    bool batch_mode = false;

    template <class V>
    void VisitFields(V& v) {
        v("level", level);
        v("stage", stage);
        v("context", context);
        v("app_ver", app_ver);
        v("device", device);
        v("device_id", device_id);
        v("device_idfa", device_idfa);
        v("device_os", device_os);
        v("source", source);
        v("campaign", campaign);
        v("creative", creative);
        v("tracker", tracker);
        v("external_device_id", external_device_id);
        v("source_app_id", source_app_id);
        v("placement", placement);
        v("ad_network", ad_network);
        v("network_placement_id", network_placement_id);
        v("revenue", revenue);
        v("batch_mode", batch_mode);
    }
};

}  // namespace LunvioSpace

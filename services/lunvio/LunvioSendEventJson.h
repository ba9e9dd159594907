/*
 * Carries one event's data as plain values and lists its own fields for a serializer.
 * DescribeFields hands a visitor a text key and a pointer to member for one field after another,
 * so the visitor can read from or write to an instance that it holds itself. The list names
 * members, not values, which is why the function is static and needs no record. A record that
 * nobody has filled is still complete, with zeros, empty texts and false.
 */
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

    // F must be callable with pointers to int, std::string, double and bool members. A member
    // added to the struct but not listed here stays unknown to the visitor.
    template <typename F>
    static void DescribeFields(F& field) {
        field("level", &LunvioSendEventJson::level);
        field("stage", &LunvioSendEventJson::stage);
        field("context", &LunvioSendEventJson::context);
        field("app_ver", &LunvioSendEventJson::app_ver);
        field("device", &LunvioSendEventJson::device);
        field("device_id", &LunvioSendEventJson::device_id);
        field("device_idfa", &LunvioSendEventJson::device_idfa);
        field("device_os", &LunvioSendEventJson::device_os);
        field("source", &LunvioSendEventJson::source);
        field("campaign", &LunvioSendEventJson::campaign);
        field("creative", &LunvioSendEventJson::creative);
        field("tracker", &LunvioSendEventJson::tracker);
        field("external_device_id", &LunvioSendEventJson::external_device_id);
        field("source_app_id", &LunvioSendEventJson::source_app_id);
        field("placement", &LunvioSendEventJson::placement);
        field("ad_network", &LunvioSendEventJson::ad_network);
        field("network_placement_id", &LunvioSendEventJson::network_placement_id);
        field("revenue", &LunvioSendEventJson::revenue);
        field("batch_mode", &LunvioSendEventJson::batch_mode);
    }
};

}  // namespace LunvioSpace

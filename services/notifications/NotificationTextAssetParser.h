#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "services/notifications/NotificationData.h"

namespace Nordvik::Features::Notifications {

// The notifications of each category, categories in the order they first appear.
using NotificationsByCategory = std::vector<std::pair<std::string, std::vector<NotificationData>>>;

// Reads the "Notifications" text: one notification per line, seven comma-separated fields
// (id, title, body, hours, minutes, seconds, category).
class NotificationTextAssetParser {
public:
    static constexpr char lineSeperator = 13;
    static constexpr char fieldSeperator = 44;

    // Lines end with CR, CRLF or LF; blank lines are skipped. A line with fewer than seven fields is
    // logged and skipped, so one bad line does not cost every notification. Empty result when nothing
    // is usable.
    static NotificationsByCategory Parse(const std::string& input);
};

}  // namespace Nordvik::Features::Notifications

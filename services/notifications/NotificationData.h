#pragma once

#include <string>

namespace Nordvik::Features::Notifications {

// One local notification of the "Notifications" text: fires once, its delay after scheduling.
class NotificationData {
public:
    int id = 0;
    std::string title;
    std::string body;
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
    std::string category;

    // "Scheduled Notification: Id: ..." with title, body, fire time and category on lines of their own.
    std::string ToString() const;
};

}  // namespace Nordvik::Features::Notifications

/*
 * Describes a notification as text, turning its delay into a local clock time counted from the
 * moment of the call, not from when it was scheduled.
 */
#include "services/notifications/NotificationData.h"

#include <chrono>
#include <ctime>

namespace Nordvik::Features::Notifications {

std::string NotificationData::ToString() const {
    const std::time_t fire = std::time(nullptr) + hours * 3600 + minutes * 60 + seconds;
    std::tm local{};
    localtime_r(&fire, &local);
    // A four-digit year needs 19 characters plus the terminator.
    char when[64];
    std::strftime(when, sizeof when, "%Y-%m-%d %H:%M:%S", &local);
    return "Scheduled Notification: Id: " + std::to_string(id) + "\n Title: " + title + "\n Body: " + body +
           "\n FireTime: " + when + "\n Category: " + category;
}

}  // namespace Nordvik::Features::Notifications

#pragma once

#include <memory>

#include "services/notifications/INotificationsProvider.h"

namespace Nordvik::Features::Notifications {

// Reschedules the local notifications on every launch: one random notification per category.
class NotificationsController {
public:
    static inline std::shared_ptr<INotificationsProvider> notificationsProvider;

    // After the first scene has loaded.
    static void Initialize();
    static void ScheduleDailyNotifications();
};

}  // namespace Nordvik::Features::Notifications

#pragma once

#include "services/notifications/NotificationData.h"

namespace Nordvik::Features::Notifications {

// The platform side of the local notifications.
class INotificationsProvider {
public:
    virtual ~INotificationsProvider() = default;
    virtual void Init() = 0;
    virtual void ScheduleNotification(const NotificationData& notificationData) = 0;
    virtual void CancelAllScheduledNotifications() = 0;
};

}  // namespace Nordvik::Features::Notifications

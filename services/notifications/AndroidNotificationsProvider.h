#pragma once

#include "services/notifications/INotificationsProvider.h"

namespace Nordvik::Features::Notifications {

// Local notifications on the platform's service, on one channel.
class AndroidNotificationsProvider : public INotificationsProvider {
public:
    static constexpr const char* SCHEDULE_CHANNEL_ID = "schedule_channel_id";

    void Init() override;
    void ScheduleNotification(const NotificationData& notificationData) override;
    void CancelAllScheduledNotifications() override;
    void SetChannel();
    // Takes the notification that opened the game off the status bar.
    void RemoveNotificationFromStatusBar();
    void CancelDeliveredNotification(int notificationId);
};

}  // namespace Nordvik::Features::Notifications

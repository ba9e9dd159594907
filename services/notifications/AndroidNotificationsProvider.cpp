/*
 * Maps the game's notifications onto the platform service and clears those already delivered. Init
 * registers the channel that ScheduleNotification later names, cancels the notification behind the
 * last intent, and then listens for new arrivals. Both clearing paths end in
 * CancelDeliveredNotification, which checks the status first.
 */
#include "services/notifications/AndroidNotificationsProvider.h"

#include <ctime>

#include "engine/core/Log.h"
#include "engine/sdk/LocalNotificationsStandIn.h"

namespace Nordvik::Features::Notifications {

using eng::LocalNotificationsStandIn;

void AndroidNotificationsProvider::Init() {
    SetChannel();
    RemoveNotificationFromStatusBar();
    // The callback keeps a bare this pointer, so the provider must live for as long as the
    // callback stays registered.
    LocalNotificationsStandIn::SetNotificationReceived(
        [this](const eng::LocalNotification& received) { CancelDeliveredNotification(received.Id); });
}

void AndroidNotificationsProvider::SetChannel() {
    LocalNotificationsStandIn::RegisterChannel(SCHEDULE_CHANNEL_ID, "Default Channel",
                                               "Generic notifications", 3);
}

void AndroidNotificationsProvider::RemoveNotificationFromStatusBar() {
    const auto intent = LocalNotificationsStandIn::GetLastNotificationIntent();
    if (!intent) return;
    eng::Log::Info("Last Received Notification: " + std::to_string(intent->Id) +
                   "\n - Notification received: " + "\n - .Channel ID: " + intent->ChannelId +
                   "\n - .Title: " + intent->Title + "\n - .Text: " + intent->Text);
    CancelDeliveredNotification(intent->Id);
}

void AndroidNotificationsProvider::ScheduleNotification(const NotificationData& notificationData) {
    eng::LocalNotification notification;
    notification.Id = notificationData.id;
    notification.ChannelId = SCHEDULE_CHANNEL_ID;
    notification.Title = notificationData.title;
    notification.Text = notificationData.body;
    // The delay becomes an absolute time in seconds: 1 hour, 30 minutes and 5 seconds give now +
    // 3600 + 1800 + 5 = now + 5405. The LL factors make the products 64-bit.
    notification.FireTime = static_cast<std::int64_t>(std::time(nullptr)) + notificationData.hours * 3600LL +
                            notificationData.minutes * 60LL + notificationData.seconds;
    LocalNotificationsStandIn::SendNotification(notification);
}

void AndroidNotificationsProvider::CancelAllScheduledNotifications() {
    LocalNotificationsStandIn::CancelAllScheduledNotifications();
}

void AndroidNotificationsProvider::CancelDeliveredNotification(int notificationId) {
    // A notification in another state, such as one still waiting to fire, is left alone.
    if (LocalNotificationsStandIn::CheckScheduledNotificationStatus(notificationId) ==
        eng::NotificationStatus::Delivered) {
        LocalNotificationsStandIn::CancelNotification(notificationId);
    }
}

}  // namespace Nordvik::Features::Notifications

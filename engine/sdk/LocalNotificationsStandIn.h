#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace eng {

/// A notification as the platform's local-notification service holds it.
struct LocalNotification {
    int Id = 0;
    std::string ChannelId;
    std::string Title;
    std::string Text;
    /// Fire time, in seconds since the Unix epoch (local wall clock).
    std::int64_t FireTime = 0;
};

/// Where the service has a notification.
enum class NotificationStatus { Unknown, Scheduled, Delivered };

/// Stand-in of the platform's local-notification service. Scheduled notifications whose fire time passes
/// while the game runs are delivered: their status becomes Delivered and OnNotificationReceived is raised
/// (call Poll once a frame; the service registers itself on the frame loop when an Application runs).
class LocalNotificationsStandIn {
public:
    /// Registers a channel.
    static void RegisterChannel(const std::string& id, const std::string& name,
                                const std::string& description, int importance);
    /// Schedules `notification` under its explicit identifier (replacing one with the same identifier).
    static void SendNotification(const LocalNotification& notification);
    /// Cancels every scheduled (not yet delivered) notification.
    static void CancelAllScheduledNotifications();
    /// The notification that opened the application, if any.
    static std::optional<LocalNotification> GetLastNotificationIntent();
    /// Sets the notification that opened the application (tests).
    static void SetLastNotificationIntent(std::optional<LocalNotification> intent);
    /// The status of the notification `id`.
    static NotificationStatus CheckScheduledNotificationStatus(int id);
    /// Cancels the notification `id`, also taking a delivered one off the status bar.
    static void CancelNotification(int id);
    /// Listeners of notifications received while the application runs.
    static void SetNotificationReceived(std::function<void(const LocalNotification&)> handler);
    /// Delivers the notifications whose fire time is at or before `now` (seconds since the epoch).
    static void Poll(std::int64_t now);
    /// Scheduled notifications, in identifier order of scheduling.
    static const std::vector<LocalNotification>& Scheduled();
    /// Delivered notifications still on the status bar.
    static const std::vector<LocalNotification>& Delivered();
    /// Forgets everything (tests).
    static void Reset();
};

}  // namespace eng

#include "services/notifications/NotificationsController.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/io/TextResources.h"
#include "services/notifications/AndroidNotificationsProvider.h"
#include "services/notifications/NotificationTextAssetParser.h"

namespace Nordvik::Features::Notifications {

void NotificationsController::Initialize() {
    notificationsProvider = std::make_shared<AndroidNotificationsProvider>();
    notificationsProvider->Init();
    // Read the text before cancelling, so a missing or unusable text keeps what was scheduled.
    const auto text = eng::TextResources::Load("Notifications");
    if (!text) {
        eng::Log::Error("Notifications: text resource \"Notifications\" not found; nothing scheduled");
        return;
    }
    if (NotificationTextAssetParser::Parse(*text).empty()) {
        eng::Log::Error("Notifications: no usable notification in \"Notifications\"; schedule kept");
        return;
    }
    notificationsProvider->CancelAllScheduledNotifications();
    ScheduleDailyNotifications();
}

void NotificationsController::ScheduleDailyNotifications() {
    const auto text = eng::TextResources::Load("Notifications");
    if (!text) {
        eng::Log::Error("Notifications: text resource \"Notifications\" not found; nothing scheduled");
        return;
    }
    for (const auto& [category, notifications] : NotificationTextAssetParser::Parse(*text)) {
        if (notifications.empty()) continue;
        const int index = eng::Random::Range(0, static_cast<int>(notifications.size()));
        notificationsProvider->ScheduleNotification(notifications[static_cast<std::size_t>(index)]);
    }
}

}  // namespace Nordvik::Features::Notifications

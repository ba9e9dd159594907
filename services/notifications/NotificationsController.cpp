/*
 * Picks and schedules local notifications from a text resource. Initialize creates the provider,
 * loads the text, and replaces the pending schedule once it knows there is something to put in its
 * place. Schedule then draws one notification at random from each category.
 * ScheduleDailyNotifications goes through the same loading and drawing with the provider that
 * Initialize left in the shared static pointer.
 */
#include "services/notifications/NotificationsController.h"

#include <optional>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/io/TextResources.h"
#include "services/notifications/AndroidNotificationsProvider.h"
#include "services/notifications/NotificationTextAssetParser.h"

namespace Nordvik::Features::Notifications {

namespace {

// The parsed "Notifications" text; nullopt (and logged) when the resource is missing.
std::optional<NotificationsByCategory> LoadNotifications() {
    const auto text = eng::TextResources::Load("Notifications");
    if (!text) {
        eng::Log::Error("Notifications: text resource \"Notifications\" not found; nothing scheduled");
        return std::nullopt;
    }
    return NotificationTextAssetParser::Parse(*text);
}

void Schedule(INotificationsProvider& provider, const NotificationsByCategory& byCategory) {
    for (const auto& [category, notifications] : byCategory) {
        if (notifications.empty()) continue;
        // The draw relies on Range leaving out its upper bound: with 3 notifications the index
        // must be 0, 1 or 2. The check above keeps an empty range from being asked for.
        const int index = eng::Random::Range(0, static_cast<int>(notifications.size()));
        provider.ScheduleNotification(notifications[static_cast<std::size_t>(index)]);
    }
}

}  // namespace

void NotificationsController::Initialize() {
    notificationsProvider = std::make_shared<AndroidNotificationsProvider>();
    notificationsProvider->Init();
    // Read the text once, before cancelling, so a missing or unusable text keeps what was scheduled.
    const auto notifications = LoadNotifications();
    if (!notifications) return;
    if (notifications->empty()) {
        eng::Log::Error("Notifications: no usable notification in \"Notifications\"; schedule kept");
        return;
    }
    // Cancelling must come before scheduling, or the new notifications would be cancelled too.
    notificationsProvider->CancelAllScheduledNotifications();
    Schedule(*notificationsProvider, *notifications);
}

// Initialize must have run first, since the provider is used without a null check. Nothing is
// cancelled here, so the draws are added to what is pending.
void NotificationsController::ScheduleDailyNotifications() {
    if (const auto notifications = LoadNotifications()) Schedule(*notificationsProvider, *notifications);
}

}  // namespace Nordvik::Features::Notifications

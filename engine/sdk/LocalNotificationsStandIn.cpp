#include "engine/sdk/LocalNotificationsStandIn.h"

#include <algorithm>
#include <ctime>

#include "engine/core/Application.h"
#include "engine/sdk/CallRecorder.h"

namespace eng {

namespace {
constexpr const char* SERVICE = "notifications";
std::vector<LocalNotification> scheduled;
std::vector<LocalNotification> delivered;
std::optional<LocalNotification> lastIntent;
std::function<void(const LocalNotification&)> received;

void Erase(std::vector<LocalNotification>& list, int id) {
    list.erase(
        std::remove_if(list.begin(), list.end(), [id](const LocalNotification& n) { return n.Id == id; }),
        list.end());
}
}  // namespace

void LocalNotificationsStandIn::RegisterChannel(const std::string& id, const std::string& name,
                                                const std::string& description, int importance) {
    CallRecorder::Record(SERVICE, "RegisterChannel", {id, name, description, importance});
}

void LocalNotificationsStandIn::SendNotification(const LocalNotification& notification) {
    CallRecorder::Record(SERVICE, "SendNotification",
                         {notification.Id, notification.ChannelId, notification.Title, notification.Text,
                          notification.FireTime});
    Erase(scheduled, notification.Id);
    scheduled.push_back(notification);
}

void LocalNotificationsStandIn::CancelAllScheduledNotifications() {
    CallRecorder::Record(SERVICE, "CancelAllScheduledNotifications");
    scheduled.clear();
}

std::optional<LocalNotification> LocalNotificationsStandIn::GetLastNotificationIntent() {
    return lastIntent;
}

void LocalNotificationsStandIn::SetLastNotificationIntent(std::optional<LocalNotification> intent) {
    lastIntent = std::move(intent);
    if (lastIntent) delivered.push_back(*lastIntent);
}

NotificationStatus LocalNotificationsStandIn::CheckScheduledNotificationStatus(int id) {
    auto has = [id](const std::vector<LocalNotification>& list) {
        return std::any_of(list.begin(), list.end(), [id](const LocalNotification& n) { return n.Id == id; });
    };
    if (has(delivered)) return NotificationStatus::Delivered;
    if (has(scheduled)) return NotificationStatus::Scheduled;
    return NotificationStatus::Unknown;
}

void LocalNotificationsStandIn::CancelNotification(int id) {
    CallRecorder::Record(SERVICE, "CancelNotification", {id});
    Erase(scheduled, id);
    Erase(delivered, id);
}

void LocalNotificationsStandIn::SetNotificationReceived(
    std::function<void(const LocalNotification&)> handler) {
    received = std::move(handler);
    // Deliver due notifications on the running application's frames. A hook per call, since an
    // application made later may sit at a finished one's address; polling twice delivers nothing twice.
    if (Application::Exists()) {
        Application::Current().AddPhaseHook(FramePhase::PlatformEvents,
                                            [] { Poll(static_cast<std::int64_t>(std::time(nullptr))); });
    }
}

void LocalNotificationsStandIn::Poll(std::int64_t now) {
    std::vector<LocalNotification> due;
    for (const auto& n : scheduled) {
        if (n.FireTime <= now) due.push_back(n);
    }
    for (const auto& n : due) {
        Erase(scheduled, n.Id);
        delivered.push_back(n);
        CallRecorder::Record(SERVICE, "Delivered", {n.Id});
        if (received) received(n);
    }
}

const std::vector<LocalNotification>& LocalNotificationsStandIn::Scheduled() {
    return scheduled;
}
const std::vector<LocalNotification>& LocalNotificationsStandIn::Delivered() {
    return delivered;
}

void LocalNotificationsStandIn::Reset() {
    scheduled.clear();
    delivered.clear();
    lastIntent.reset();
    received = nullptr;
}

}  // namespace eng

/*
 * Keeps local notifications in memory and moves them from scheduled to delivered as their time
 * comes. Sending puts one in the scheduled list; a poll, run from an application frame hook, moves
 * those that are due, records them and tells the handler. Registering a handler is what adds that
 * hook, so it should happen while an application exists. All state belongs to the current
 * application.
 */
#include "engine/sdk/LocalNotificationsStandIn.h"

#include <algorithm>
#include <ctime>

#include "engine/core/Application.h"
#include "engine/sdk/CallRecorder.h"

namespace eng {

namespace {
constexpr const char* SERVICE = "notifications";
// The stand-in's state: the current application's (a new run starts fresh).
struct NotificationsState {
    std::vector<LocalNotification> Scheduled;
    std::vector<LocalNotification> Delivered;
    std::optional<LocalNotification> LastIntent;
    std::function<void(const LocalNotification&)> Received;
};

NotificationsState& St() {
    return Application::System<NotificationsState>();
}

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
    // Removing the same id first makes a repeat send replace the earlier one, so the scheduled
    // list holds each id at most once.
    Erase(St().Scheduled, notification.Id);
    St().Scheduled.push_back(notification);
}

void LocalNotificationsStandIn::CancelAllScheduledNotifications() {
    CallRecorder::Record(SERVICE, "CancelAllScheduledNotifications");
    St().Scheduled.clear();
}

std::optional<LocalNotification> LocalNotificationsStandIn::GetLastNotificationIntent() {
    return St().LastIntent;
}

// A notification that opened the game has been delivered, so it joins that list too. Passing
// nullopt clears the intent but leaves the delivered list alone.
void LocalNotificationsStandIn::SetLastNotificationIntent(std::optional<LocalNotification> intent) {
    auto& state = St();
    state.LastIntent = std::move(intent);
    if (state.LastIntent) state.Delivered.push_back(*state.LastIntent);
}

NotificationStatus LocalNotificationsStandIn::CheckScheduledNotificationStatus(int id) {
    auto has = [id](const std::vector<LocalNotification>& list) {
        return std::any_of(list.begin(), list.end(), [id](const LocalNotification& n) { return n.Id == id; });
    };
    // Delivered is tested first, so an id that was delivered and then scheduled again still
    // reports Delivered.
    if (has(St().Delivered)) return NotificationStatus::Delivered;
    if (has(St().Scheduled)) return NotificationStatus::Scheduled;
    return NotificationStatus::Unknown;
}

// Forgets the id in both lists, so its status becomes Unknown.
void LocalNotificationsStandIn::CancelNotification(int id) {
    CallRecorder::Record(SERVICE, "CancelNotification", {id});
    Erase(St().Scheduled, id);
    Erase(St().Delivered, id);
}

void LocalNotificationsStandIn::SetNotificationReceived(
    std::function<void(const LocalNotification&)> handler) {
    // An empty handler is allowed: due notifications still move to the delivered list, with nobody
    // told.
    St().Received = std::move(handler);
    // Deliver due notifications on the running application's frames. A hook per call, since an
    // application made later may sit at a finished one's address; polling twice delivers nothing twice.
    if (Application::Exists()) {
        Application::Current().AddPhaseHook(FramePhase::PlatformEvents, PhaseOrder::Notifications,
                                            [] { Poll(static_cast<std::int64_t>(std::time(nullptr))); });
    }
}

void LocalNotificationsStandIn::Poll(std::int64_t now) {
    // Due items are copied out first, because delivery erases from the scheduled list and a
    // handler may schedule more while it runs.
    std::vector<LocalNotification> due;
    for (const auto& n : St().Scheduled) {
        // The bound is inclusive: a fire time of 100 is due when now is 100.
        if (n.FireTime <= now) due.push_back(n);
    }
    for (const auto& n : due) {
        // Both lists are updated before the handler runs, so it sees the status as Delivered, and
        // sending the same id again from inside it is kept for a later poll.
        Erase(St().Scheduled, n.Id);
        St().Delivered.push_back(n);
        CallRecorder::Record(SERVICE, "Delivered", {n.Id});
        if (St().Received) St().Received(n);
    }
}

const std::vector<LocalNotification>& LocalNotificationsStandIn::Scheduled() {
    return St().Scheduled;
}
const std::vector<LocalNotification>& LocalNotificationsStandIn::Delivered() {
    return St().Delivered;
}

// Drops the handler too, but not a frame hook already added, which then polls an empty list.
void LocalNotificationsStandIn::Reset() {
    St().Scheduled.clear();
    St().Delivered.clear();
    St().LastIntent.reset();
    St().Received = nullptr;
}

}  // namespace eng

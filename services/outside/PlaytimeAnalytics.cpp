/*
 * Measures total playtime and reports it minute by minute. Initialize creates an object that
 * survives scene changes, Start launches the counting routine, and the routine resumes from the
 * stored total, saving after each second so that a later launch can continue.
 */
#include "services/outside/PlaytimeAnalytics.h"

#include <string>

#include "engine/async/RoutineWaits.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/io/Preferences.h"
#include "engine/sdk/GameAnalyticsStandIn.h"

namespace Nordvik::Analytics {

void PlaytimeAnalytics::Initialize() {
    // Counting ends at 601, one past the benchmark, and that stored value makes later launches
    // return here. A stored 600 still runs one more second, without repeating the tenth event.
    if (GetPlaytime() > BenchmarkTimeInSeconds) return;
    eng::GameObject* object = eng::GameObject::Create("PlaytimeAnalytics");
    object->AddComponent<PlaytimeAnalytics>();
    eng::SceneManager::DontDestroyOnLoad(object);
}

int PlaytimeAnalytics::GetPlaytime() {
    return eng::Preferences::GetInt(PlaytimeKey, 0);
}

void PlaytimeAnalytics::SavePlaytime(int newTime) {
    eng::Preferences::SetInt(PlaytimeKey, newTime);
    eng::Preferences::Save();
}

void PlaytimeAnalytics::Start() {
    StartRoutine(Count());
}

eng::Routine PlaytimeAnalytics::Count() {
    playtimeInSeconds = GetPlaytime();
    while (playtimeInSeconds <= BenchmarkTimeInSeconds) {
        // Each wait counts one second, however long it really took (the game may sleep in the background).
        co_yield eng::WaitForSecondsRealtime{1.0f};
        playtimeInSeconds += 1;
        SavePlaytime(playtimeInSeconds);
        // A total of 120 sends "Playtime:2", while 121 sends nothing.
        if (playtimeInSeconds % SecondsInMinute == 0) {
            eng::GameAnalyticsStandIn::NewDesignEvent("Playtime:" +
                                                      std::to_string(playtimeInSeconds / SecondsInMinute));
        }
    }
}

}  // namespace Nordvik::Analytics

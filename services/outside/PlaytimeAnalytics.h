#pragma once

#include "engine/async/Routine.h"
#include "engine/core/Component.h"

namespace Nordvik::Analytics {

// Counts the seconds the game has run across launches, up to ten minutes, and sends one design event
// per full minute.
class PlaytimeAnalytics : public eng::Component {
public:
    static constexpr const char* PlaytimeKey = "Playtime";
    static constexpr int SecondsInMinute = 60;
    static constexpr int BenchmarkTimeInSeconds = 600;

    static void Initialize();
    static int GetPlaytime();
    static void SavePlaytime(int newTime);

    int playtimeInSeconds = 0;

protected:
    void Start() override;

private:
    eng::Routine Count();
};

}  // namespace Nordvik::Analytics

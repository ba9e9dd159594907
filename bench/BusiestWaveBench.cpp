// The shipped content's busiest wave played headless in the real game scene: the wave of every area's
// levels that can put the most enemies on the field (its fixed spawns, plus its gangs' budgets at the
// cheapest member's cost, plus its catapults) is played alone, from the game scene's start to the wave's
// end or the hero's fall, the hero shooting by itself and the card pop-ups taking their free card.
// Reported: the simulation time of each unpaused frame (mean and 99th percentile, in milliseconds) and
// the most enemies alive at once. Targets: under 2 ms mean and 4 ms at the 99th percentile on one core
// (run it under `taskset -c 0`).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>

#include "BusiestWave.h"
#include "FrameTimes.h"
#include "app/GameMain.h"
#include "engine/core/Log.h"
#include "frame/startup/ProjectContext.h"

namespace {

void BM_BusiestContentWave(benchmark::State& state) {
    char folder[] = "/tmp/ww-wave-bench-XXXXXX";
    if (!mkdtemp(folder)) {
        state.SkipWithError("no temporary folder");
        return;
    }
    {
        eng::LaunchOptions options = eng::Application::HeadlessOptions();
        options.DataDir = folder;
        options.Seed = 7;
        eng::Application app{options};
        GameMain::Register(app);
        app.Boot();
        eng::Log::SetStderrEnabled(false);
        const bool menu = busiest::OpenMainMenu(app, 600);
        auto areas = ProjectContext::Current().TryResolve<GameAreaConfigContainer>();
        auto record = ProjectContext::Current().TryResolve<GameSceneTransferingData>();
        if (!menu || !areas || !record) {
            state.SkipWithError("the main menu did not open");
        } else {
            const busiest::Wave busiest = busiest::FindBusiestWave(*areas);
            busiest::WaveLog log;
            busiest::PlayWaveAlone(*areas, *record, busiest.Area, busiest.Level,
                                   areas->GameAreasConfig[static_cast<std::size_t>(busiest.Area)]
                                       ->AreaLevelsConfig[static_cast<std::size_t>(busiest.Level)]
                                       ->EnemiesWavesConfig[static_cast<std::size_t>(busiest.Wave)]);
            FrameTimes frames;
            int mostAlive = 0;
            for (auto _ : state) {
                // Five minutes of play at most; the wave's end or the hero's fall ends it sooner.
                for (int frame = 0; frame < 60 * 300; ++frame) {
                    if (log.Paused())
                        app.RunFrame();
                    else
                        frames.Time([&] { app.RunFrame(); });
                    if (log.Read()) break;
                    busiest::AnswerCards();
                    mostAlive = std::max(mostAlive, busiest::EnemiesAlive());
                }
            }
            frames.Report(state);
            state.counters["most_alive"] = mostAlive;
            state.counters["area"] = busiest.Area;
            state.counters["level"] = busiest.Level;
            state.counters["wave"] = busiest.Wave;
        }
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_BusiestContentWave)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();

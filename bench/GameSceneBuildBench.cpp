// Cost of building the game scene for a level, as the lobby's hand-over opens it: the scene's objects (field,
// wall, hero, area look, display, pop-ups), the field's navigation mesh bake, the content the installer binds
// (card plan, enemy catalogue, gang table) and the level controller's start. Target: under 150 ms headless.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "app/GameMain.h"
#include "engine/core/Application.h"
#include "engine/core/SceneManager.h"

namespace {

void BM_BuildGameSceneForALevel(benchmark::State& state) {
    char folder[] = "/tmp/ww-scene-bench-XXXXXX";
    if (!mkdtemp(folder)) {
        state.SkipWithError("no temporary folder");
        return;
    }
    {
        eng::LaunchOptions options = eng::Application::HeadlessOptions();
        options.DataDir = folder;
        eng::Application app{options};
        GameMain::Register(app);
        app.Boot();
        for (int frame = 0; frame < 600 && eng::SceneManager::GetActiveScene().GetBuildIndex() != 1; ++frame)
            app.RunFrame();
        if (eng::SceneManager::GetActiveScene().GetBuildIndex() != 1) {
            state.SkipWithError("the main menu did not open");
        } else {
            for (auto _ : state) {
                eng::SceneManager::LoadSceneImmediate(2);
                state.PauseTiming();
                app.RunFrame();  // the scene's first frame; its deferred work is not the build's
                state.ResumeTiming();
            }
        }
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_BuildGameSceneForALevel)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

BENCHMARK_MAIN();

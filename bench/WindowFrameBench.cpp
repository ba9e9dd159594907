// The busiest wave drawn in the game's real window (run with SDL_VIDEODRIVER=offscreen where there is no
// display): the shipped content's busiest wave and a synthetic wave of 200 melee enemies, each played
// alone in the real game scene at 1080x1920 (WW_BENCH_SCREEN=WxH changes it), the hero shooting by itself
// and the card pop-ups taking their free card.
//
// `quality:-1` leaves the choice to adaptive quality as a player's first start does (automatic, from the
// highest preset): the wave plays until the controller has made its first three checks or has reached
// the lowest preset, then the frames are measured at the level it picked. `quality:0..2` switch adaptive
// quality off and measure one preset (Low, Medium, High).
//
// Reported: the renderer (label), the quality level measured, when adaptive quality settled (seconds
// after start-up), the draw calls per frame (mean and most; target at most 60) with those of the mesh,
// shadow and UI passes (mean, and in the frame with the most calls), the most enemies alive,
// and the frame's wall time without the frame-rate limiter's wait (mean and 99th percentile; on a phone
// the budget at 60 frames a second is 16.7 ms). The synthetic wave's enemies cannot be targeted and deal
// no damage, so the field fills; only its frames with at least 180 enemies alive are measured (until
// 20 s are measured or the field thins out). The first second after each scene load is not measured.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "BusiestWave.h"
#include "app/GameMain.h"
#include "combat/enemies/EnemyConfigContainer.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/InputModule.h"
#include "engine/render/GlesRenderBackend.h"
#include "engine/render/QualityResolution.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UiSystem.h"
#include "frame/quality/AdaptivePerformanceController.h"
#include "frame/startup/ProjectContext.h"

namespace {

using Controller = Nordvik::Perfomance::AdaptivePerformanceController;
using Clock = std::chrono::steady_clock;

constexpr int ADAPTIVE = -1;
// Adaptive quality's first three checks come 10, 30 and 90 s after start-up.
constexpr int SETTLING_CHECKS = 3;
constexpr double MEASURED_SECONDS = 20.0;
constexpr double MOST_SECONDS = 300.0;
constexpr int SYNTHETIC_SIZE = 200;
constexpr int SYNTHETIC_MEASURED_ALIVE = 180;
constexpr double SCENE_START_SECONDS = 1.0;

// Wall times of frames, without the wait for the frame-rate limit.
class WallTimes {
public:
    void Add(double ms) { _ms.push_back(ms); }
    std::size_t Count() const { return _ms.size(); }
    double Mean() const {
        return _ms.empty() ? 0.0
                           : std::accumulate(_ms.begin(), _ms.end(), 0.0) / static_cast<double>(_ms.size());
    }
    double Most() const { return _ms.empty() ? 0.0 : *std::max_element(_ms.begin(), _ms.end()); }
    // The nearest-rank percentile (`fraction` 0.99 for the 99th).
    double Percentile(double fraction) const {
        if (_ms.empty()) return 0.0;
        std::vector<double> sorted = _ms;
        std::sort(sorted.begin(), sorted.end());
        const auto rank = static_cast<std::size_t>(fraction * static_cast<double>(sorted.size()) + 0.999999);
        return sorted[std::clamp<std::size_t>(rank, 1, sorted.size()) - 1];
    }

private:
    std::vector<double> _ms;
};

eng::LaunchOptions WindowOptions(const std::string& folder) {
    eng::LaunchOptions options;
    options.DataDir = folder;
    options.Seed = 7;
    options.ScreenWidth = 1080;
    options.ScreenHeight = 1920;
    if (const char* screen = std::getenv("WW_BENCH_SCREEN")) {
        int width = 0, height = 0;
        if (std::sscanf(screen, "%dx%d", &width, &height) == 2 && width > 0 && height > 0) {
            options.ScreenWidth = width;
            options.ScreenHeight = height;
        }
    }
    return options;
}

Controller* FindController() {
    if (auto resolved = ProjectContext::Current().TryResolve<Controller>()) return resolved.get();
    return eng::SceneManager::FindObjectOfType<Controller>(true);
}

// Two hundred melee enemies from random spawn points, one every tenth of a second.
std::shared_ptr<EnemyWaveConfig> SyntheticWave() {
    auto wave = std::make_shared<EnemyWaveConfig>();
    const EnemyType kinds[] = {EnemyType::SwordsMan, EnemyType::Robot, EnemyType::Assasin,
                               EnemyType::Robot_With_Shield, EnemyType::Robot_With_Axe};
    for (const EnemyType kind : kinds) {
        auto step = std::make_shared<WaveStepConfig>();
        step->EnemyStepSpawnType = EnemyStepSpawnType::Classic;
        step->RespawnPosition = EnemySpawnPosition::Random;
        step->EnemyToSpawn = kind;
        step->AmountToSpawn = SYNTHETIC_SIZE / static_cast<int>(std::size(kinds));
        wave->WaveConfig->StepsList.push_back(step);
    }
    return wave;
}

void BM_WaveInWindow(benchmark::State& state, bool synthetic) {
    const int quality = static_cast<int>(state.range(0));
    char folder[] = "/tmp/ww-window-bench-XXXXXX";
    if (!mkdtemp(folder)) {
        state.SkipWithError("no temporary folder");
        return;
    }
    {
        eng::Application app{WindowOptions(folder)};
        eng::RenderSystem::Install(app);
        eng::InputModule::Install(app);
        eng::UiSystem::Install(app);
        GameMain::Register(app);
        app.Boot();
        eng::Log::SetStderrEnabled(false);
        eng::RenderSystem* render = eng::RenderSystem::Instance();
        auto* gles = render ? dynamic_cast<eng::GlesRenderBackend*>(&render->Backend()) : nullptr;
        const bool menu = gles && busiest::OpenMainMenu(app, 6000);
        auto areas = ProjectContext::Current().TryResolve<GameAreaConfigContainer>();
        auto record = ProjectContext::Current().TryResolve<GameSceneTransferingData>();
        Controller* controller = FindController();
        if (!gles) {
            state.SkipWithError("no window (set SDL_VIDEODRIVER=offscreen where there is no display)");
        } else if (!menu || !areas || !record || !controller) {
            state.SkipWithError("the main menu did not open");
        } else {
            state.SetLabel(gles->Renderer());
            if (quality != ADAPTIVE) {
                controller->DisableAutoSettings();
                controller->autoQualityEnabled = false;
                if (Controller::PresetSettings* preset = controller->NearestPreset(quality))
                    preset->startPresetAction();
            }
            const busiest::Wave busiest = busiest::FindBusiestWave(*areas);
            std::shared_ptr<EnemyWaveConfig> wave =
                synthetic ? SyntheticWave()
                          : areas->GameAreasConfig[static_cast<std::size_t>(busiest.Area)]
                                ->AreaLevelsConfig[static_cast<std::size_t>(busiest.Level)]
                                ->EnemiesWavesConfig[static_cast<std::size_t>(busiest.Wave)];
            if (synthetic) {
                if (auto catalogue = ProjectContext::Current().TryResolve<EnemyConfigContainer>())
                    for (auto& kind : catalogue->_allEnemiesConfigCollect)
                        kind->_enemyUnitStats.AttackPoints = 0;
            }
            busiest::WaveLog log;
            busiest::PlayWaveAlone(*areas, *record, busiest.Area, busiest.Level, wave);

            WallTimes frames;
            std::vector<int> drawCalls;
            // The passes of the frame with the most draw calls, and their sums over the measured frames.
            eng::GlesRenderBackend::PassCalls busiestFrame, passSums;
            int mostAlive = 0;
            double settledAt = -1.0;
            double startedAt = eng::Time::UnscaledTime();
            double measuredSeconds = 0.0;
            Clock::time_point frameStart;
            const auto stamp =
                app.AddPhaseHook(eng::FramePhase::PlatformEvents, static_cast<eng::PhaseOrder>(0),
                                 [&frameStart] { frameStart = Clock::now(); });
            for (auto _ : state) {
                while (measuredSeconds < MEASURED_SECONDS && eng::Time::UnscaledTime() < MOST_SECONDS) {
                    app.RunFrame();
                    const double ms =
                        std::chrono::duration<double, std::milli>(Clock::now() - frameStart).count();
                    const bool paused = log.Paused();
                    if (log.Read()) {
                        log.Restart();
                        busiest::PlayWaveAlone(*areas, *record, busiest.Area, busiest.Level, wave);
                        startedAt = eng::Time::UnscaledTime();
                        continue;
                    }
                    busiest::AnswerCards();
                    const int alive = busiest::EnemiesAlive();
                    mostAlive = std::max(mostAlive, alive);
                    if (synthetic)
                        for (BasicEnemy* enemy : eng::SceneManager::FindObjectsOfType<BasicEnemy>())
                            enemy->SetCanBeTarget(false);
                    if (settledAt < 0.0 &&
                        (quality != ADAPTIVE || controller->curCheckFPSIndex >= SETTLING_CHECKS ||
                         eng::QualitySettings::GetQualityLevel() == 0))
                        settledAt = eng::Time::UnscaledTime();
                    // The scene's first frames build it (navigation mesh, templates): not part of play.
                    if (settledAt < 0.0 || paused ||
                        eng::Time::UnscaledTime() < startedAt + SCENE_START_SECONDS)
                        continue;
                    if (synthetic && alive < SYNTHETIC_MEASURED_ALIVE) {
                        if (frames.Count() > 0) break;  // the field has thinned out
                        continue;
                    }
                    frames.Add(ms);
                    const auto& passes = gles->DrawCallsByPass();
                    if (drawCalls.empty() ||
                        render->LastDrawCalls() > *std::max_element(drawCalls.begin(), drawCalls.end()))
                        busiestFrame = passes;
                    passSums.Meshes += passes.Meshes;
                    passSums.Shadows += passes.Shadows;
                    passSums.Ui += passes.Ui;
                    drawCalls.push_back(render->LastDrawCalls());
                    measuredSeconds += eng::Time::UnscaledDeltaTime();
                }
            }
            app.RemovePhaseHook(stamp);
            if (frames.Count() == 0) state.SkipWithError("no frame was measured");
            state.counters["quality"] = eng::QualitySettings::GetQualityLevel();
            state.counters["settled_s"] = settledAt;
            state.counters["frames"] = static_cast<double>(frames.Count());
            state.counters["mean_ms"] = frames.Mean();
            state.counters["p99_ms"] = frames.Percentile(0.99);
            state.counters["max_ms"] = frames.Most();
            state.counters["draws_mean"] = drawCalls.empty()
                                               ? 0.0
                                               : std::accumulate(drawCalls.begin(), drawCalls.end(), 0.0) /
                                                     static_cast<double>(drawCalls.size());
            state.counters["draws_max"] =
                drawCalls.empty() ? 0.0 : *std::max_element(drawCalls.begin(), drawCalls.end());
            const double measured = std::max<double>(1.0, static_cast<double>(drawCalls.size()));
            state.counters["mesh_mean"] = passSums.Meshes / measured;
            state.counters["shadow_mean"] = passSums.Shadows / measured;
            state.counters["ui_mean"] = passSums.Ui / measured;
            state.counters["max_mesh"] = busiestFrame.Meshes;
            state.counters["max_shadow"] = busiestFrame.Shadows;
            state.counters["max_ui"] = busiestFrame.Ui;
            state.counters["most_alive"] = mostAlive;
            state.counters["width"] = eng::QualityResolution::Width();
        }
    }
    std::filesystem::remove_all(folder);
}

void BM_BusiestContentWaveInWindow(benchmark::State& state) {
    BM_WaveInWindow(state, false);
}
void BM_SyntheticWaveOf200InWindow(benchmark::State& state) {
    BM_WaveInWindow(state, true);
}
BENCHMARK(BM_BusiestContentWaveInWindow)
    ->ArgName("quality")
    ->DenseRange(ADAPTIVE, 2)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK(BM_SyntheticWaveOf200InWindow)
    ->ArgName("quality")
    ->DenseRange(ADAPTIVE, 2)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace

BENCHMARK_MAIN();

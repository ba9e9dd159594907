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
#include <memory>
#include <string>

#include "FrameTimes.h"
#include "app/GameMain.h"
#include "combat/areas/GameAreaConfigContainer.h"
#include "combat/units/BasicEnemy.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/LogCapture.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "frame/startup/ProjectContext.h"
#include "level/GameSceneTransferingData.h"
#include "level/cards/CardSelectionWidget.h"
#include "level/cards/CardsSelectionPopUp.h"

namespace {

// The cheapest gang member costs 2: a gang's budget buys at most half its weight in units.
constexpr int CHEAPEST_GANG_COST = 2;

int WaveSize(const EnemyWaveConfig& wave) {
    int size = static_cast<int>(wave.CatapultsSpawnConfig.size());
    for (const auto& step : wave.WaveConfig->StepsList)
        size += step->EnemyStepSpawnType == EnemyStepSpawnType::Gang ? step->GangWeight / CHEAPEST_GANG_COST
                                                                     : step->AmountToSpawn;
    return size;
}

struct BusiestWave {
    int Area = 0;
    int Level = 0;
    int Wave = 0;
    int Size = -1;
};

BusiestWave FindBusiestWave(const GameAreaConfigContainer& areas) {
    BusiestWave best;
    for (std::size_t a = 0; a < areas.GameAreasConfig.size(); ++a) {
        const auto& levels = areas.GameAreasConfig[a]->AreaLevelsConfig;
        for (std::size_t l = 0; l < levels.size(); ++l) {
            const auto& waves = levels[l]->EnemiesWavesConfig;
            for (std::size_t w = 0; w < waves.size(); ++w) {
                const int size = WaveSize(*waves[w]);
                if (size > best.Size)
                    best = {static_cast<int>(a), static_cast<int>(l), static_cast<int>(w), size};
            }
        }
    }
    return best;
}

bool Shown(const eng::Component* component) {
    return component && component->GetGameObject().ActiveInHierarchy();
}

// A press and release on the middle of `button`, as a finger would.
void Tap(const BasicButton* button) {
    auto* rect = dynamic_cast<eng::RectTransform*>(&button->GetGameObject().GetTransform());
    const auto corners = rect->GetWorldCorners();
    const glm::vec2 middle = (glm::vec2(corners[0]) + glm::vec2(corners[2])) * 0.5f;
    eng::Canvas::ForceUpdateCanvases();
    eng::Input::InjectPointerDown(0, middle);
    eng::EventSystem::Instance().Process();
    eng::Input::InjectPointerUp(0, middle);
    eng::EventSystem::Instance().Process();
    eng::Input::BeginFrame(0.0f);
}

// The card pop-up's free card, then its continue button.
void AnswerCards() {
    auto* cards = eng::SceneManager::FindObjectOfType<CardsSelectionPopUp>();
    if (!Shown(cards)) return;
    if (!cards->IsFreeClaimed() && !cards->_availableCardsWidgets.empty() &&
        Shown(cards->_availableCardsWidgets.front()->_widgetButton.Get()))
        Tap(cards->_availableCardsWidgets.front()->_widgetButton.Get());
    else if (cards->IsFreeClaimed() && Shown(cards->_continueButton.Get()))
        Tap(cards->_continueButton.Get());
}

int EnemiesAlive() {
    int alive = 0;
    for (const BasicEnemy* enemy : eng::SceneManager::FindObjectsOfType<BasicEnemy>())
        if (!enemy->IsDead()) ++alive;
    return alive;
}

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
        for (int frame = 0; frame < 600 && eng::SceneManager::GetActiveScene().GetBuildIndex() != 1; ++frame)
            app.RunFrame();
        auto areas = ProjectContext::Current().TryResolve<GameAreaConfigContainer>();
        auto record = ProjectContext::Current().TryResolve<GameSceneTransferingData>();
        if (eng::SceneManager::GetActiveScene().GetBuildIndex() != 1 || !areas || !record) {
            state.SkipWithError("the main menu did not open");
        } else {
            const BusiestWave busiest = FindBusiestWave(*areas);
            const auto& source = areas->GameAreasConfig[static_cast<std::size_t>(busiest.Area)]
                                     ->AreaLevelsConfig[static_cast<std::size_t>(busiest.Level)];
            // The level with that wave alone, so it starts at once.
            auto level = std::make_shared<AreaLevelConfig>(*source);
            level->EnemiesWavesConfig = {source->EnemiesWavesConfig[static_cast<std::size_t>(busiest.Wave)]};
            record->AreaIndex = busiest.Area;
            record->AreaLevelIndex = busiest.Level;
            record->ThisAreaConfig = areas->GameAreasConfig[static_cast<std::size_t>(busiest.Area)];
            record->ThisAreaSaveData = nullptr;
            record->CurrentLevelConfig = level;
            eng::LogCapture capture;
            eng::SceneManager::LoadSceneImmediate(2);
            FrameTimes frames;
            int mostAlive = 0;
            bool paused = false;
            std::size_t read = 0;
            for (auto _ : state) {
                // Five minutes of play at most; the wave's end or the hero's fall ends it sooner.
                for (int frame = 0; frame < 60 * 300; ++frame) {
                    if (paused)
                        app.RunFrame();
                    else
                        frames.Time([&] { app.RunFrame(); });
                    bool over = false;
                    for (; read < capture.Entries().size(); ++read) {
                        const std::string& message = capture.Entries()[read].Message;
                        if (message.find("PAUSE THE GAME") != std::string::npos) paused = true;
                        if (message.find("RESUME THE GAME") != std::string::npos) paused = false;
                        if (message.find("Level-WaveComplete") != std::string::npos ||
                            message.find("Level-LastChance-Open") != std::string::npos ||
                            message.find("Level-Fail") != std::string::npos)
                            over = true;
                    }
                    if (over) break;
                    AnswerCards();
                    mostAlive = std::max(mostAlive, EnemiesAlive());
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

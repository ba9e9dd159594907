// What the busiest-wave benchmarks share: finding the shipped content's busiest wave, playing one wave
// alone in the real game scene from the main menu, answering the card pop-ups as a finger would, and
// reading from the log when the wave is paused or over.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "combat/areas/GameAreaConfigContainer.h"
#include "combat/units/BasicEnemy.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "level/GameSceneTransferingData.h"
#include "level/cards/CardSelectionWidget.h"
#include "level/cards/CardsSelectionPopUp.h"

namespace busiest {

// The cheapest gang member costs 2: a gang's budget buys at most half its weight in units.
constexpr int CHEAPEST_GANG_COST = 2;
constexpr int MAIN_MENU_SCENE = 1;
constexpr int GAME_SCENE = 2;

inline int WaveSize(const EnemyWaveConfig& wave) {
    int size = static_cast<int>(wave.CatapultsSpawnConfig.size());
    for (const auto& step : wave.WaveConfig->StepsList)
        size += step->EnemyStepSpawnType == EnemyStepSpawnType::Gang ? step->GangWeight / CHEAPEST_GANG_COST
                                                                     : step->AmountToSpawn;
    return size;
}

struct Wave {
    int Area = 0;
    int Level = 0;
    int Wave = 0;
    int Size = -1;
};

// The wave of every area's levels that can put the most enemies on the field: its fixed spawns, plus
// its gangs' budgets at the cheapest member's cost, plus its catapults.
inline Wave FindBusiestWave(const GameAreaConfigContainer& areas) {
    Wave best;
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

inline bool Shown(const eng::Component* component) {
    return component && component->GetGameObject().ActiveInHierarchy();
}

// A press and release on the middle of `button`, as a finger would.
inline void Tap(const BasicButton* button) {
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
inline void AnswerCards() {
    auto* cards = eng::SceneManager::FindObjectOfType<CardsSelectionPopUp>();
    if (!Shown(cards)) return;
    if (!cards->IsFreeClaimed() && !cards->_availableCardsWidgets.empty() &&
        Shown(cards->_availableCardsWidgets.front()->_widgetButton.Get()))
        Tap(cards->_availableCardsWidgets.front()->_widgetButton.Get());
    else if (cards->IsFreeClaimed() && Shown(cards->_continueButton.Get()))
        Tap(cards->_continueButton.Get());
}

inline int EnemiesAlive() {
    int alive = 0;
    for (const BasicEnemy* enemy : eng::SceneManager::FindObjectsOfType<BasicEnemy>())
        if (!enemy->IsDead()) ++alive;
    return alive;
}

// Runs frames until the main menu is open (a fresh save's first start goes there); false if it never
// opens.
inline bool OpenMainMenu(eng::Application& app, int maxFrames) {
    for (int frame = 0;
         frame < maxFrames && eng::SceneManager::GetActiveScene().GetBuildIndex() != MAIN_MENU_SCENE; ++frame)
        app.RunFrame();
    return eng::SceneManager::GetActiveScene().GetBuildIndex() == MAIN_MENU_SCENE;
}

// Opens the game scene on `wave` alone (so it starts at once), in the place of the level at `area`,
// `level` of the content.
inline void PlayWaveAlone(const GameAreaConfigContainer& areas, GameSceneTransferingData& record, int area,
                          int level, std::shared_ptr<EnemyWaveConfig> wave) {
    const auto& areaConfig = areas.GameAreasConfig[static_cast<std::size_t>(area)];
    auto alone =
        std::make_shared<AreaLevelConfig>(*areaConfig->AreaLevelsConfig[static_cast<std::size_t>(level)]);
    alone->EnemiesWavesConfig = {std::move(wave)};
    record.AreaIndex = area;
    record.AreaLevelIndex = level;
    record.ThisAreaConfig = areaConfig;
    record.ThisAreaSaveData = nullptr;
    record.CurrentLevelConfig = alone;
    eng::SceneManager::LoadSceneImmediate(GAME_SCENE);
}

// Follows the log of a wave's play: paused while a pop-up holds the game, over at the wave's end or the
// hero's fall.
class WaveLog {
public:
    // Reads the lines logged since the last call; true when the wave is over.
    bool Read() {
        bool over = false;
        for (; _read < _capture.Entries().size(); ++_read) {
            const std::string& message = _capture.Entries()[_read].Message;
            if (message.find("PAUSE THE GAME") != std::string::npos) _paused = true;
            if (message.find("RESUME THE GAME") != std::string::npos) _paused = false;
            if (message.find("Level-WaveComplete") != std::string::npos ||
                message.find("Level-LastChance-Open") != std::string::npos ||
                message.find("Level-Fail") != std::string::npos)
                over = true;
        }
        return over;
    }
    bool Paused() const { return _paused; }
    // A new wave starts unpaused.
    void Restart() { _paused = false; }

private:
    eng::LogCapture _capture;
    std::size_t _read = 0;
    bool _paused = false;
};

}  // namespace busiest

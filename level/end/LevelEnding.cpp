/*
 * Connects the level controller to LevelEndController: each task takes a snapshot through Prepare
 * and then awaits the matching ending. The snapshot is kept in members because the awaited
 * coroutine holds a reference to the run and a pointer to the abilities while it is suspended.
 * This object must therefore outlive a running ending.
 */
#include "level/end/LevelEnding.h"

#include "level/GameSceneController.h"
#include "level/parts/ILevelHero.h"
#include "level/popups/result/LevelLosePopUp.h"
#include "level/popups/result/LevelWinPopUp.h"

LevelEnding::LevelEnding(LevelWinPopUp* winPopUp, LevelLosePopUp* losePopUp)
    : _winPopUp(winPopUp), _losePopUp(losePopUp) {}

LevelEndHero LevelEnding::Prepare(GameSceneController& level) {
    const GameSceneController::Dependencies& parts = level.Parts();
    // Made once and kept, because it remembers that an ending has started; a new one per call
    // would accept a second ending. The lambda holds a plain pointer, so the level must outlive
    // it.
    if (!_controller) {
        GameSceneController* controller = &level;
        _controller = std::make_unique<LevelEndController>(LevelEndController::Links{
            parts.DataService, parts.TalentsXR_ProgressionController, parts.GameXP_LevelProgressionController,
            parts.GameSoundsConfig, _winPopUp, _losePopUp,
            [controller] { controller->HandleTriggerLeaveToLobby(); }});
    }
    // An ending already under way keeps the run it read (the controller refuses the second one).
    if (_controller->HasEnded()) return LevelEndHero{};
    // Starts from an empty run, so nothing from an earlier snapshot is counted again.
    _run = LevelRunResults{};
    for (const auto& income : level.CompletedWavesIncomes()) {
        if (income) _run.CompletedWavesIncomes.push_back(*income);
    }
    _run.RuntimeCoins = level.RuntimeCoins();
    _run.RuntimeScrollsDataClaimed = level.RuntimeScrollsDataClaimed();
    _run.ItemsTuntimeGot = level.ItemsRuntimeGot();
    _run.FortuneWheelsSpinnedOnStart = level.FortuneWheelsSpinnedOnStart();
    _run.RuntimeWheelsSpinned = level.RuntimeWheelsSpinned();
    _run.CurrentWaveNumber = level.CurrentWaveNumber();

    // Without a player controller the multipliers stay 1 and the ability pointer stays null.
    LevelEndHero hero;
    if (parts.PlayerController) {
        hero.CoinsMultiplyer = parts.PlayerController->GetMultiplyer_Coins();
        hero.TalentsXPMultiplyer = parts.PlayerController->GetMultiplyer_TalentsXP();
        _heroAbilities = parts.PlayerController->PlayerAbilities();
        hero.PlayerAbilities = &_heroAbilities;
    }
    return hero;
}

eng::Task<> LevelEnding::HandleLevelWinTask(GameSceneController& level) {
    const LevelEndHero hero = Prepare(level);
    co_await _controller->HandleLevelWinTask(_run, hero);
}

eng::Task<> LevelEnding::LaunchLevelLoseTask(GameSceneController& level) {
    const LevelEndHero hero = Prepare(level);
    co_await _controller->LaunchLevelLoseTask(_run, hero);
}

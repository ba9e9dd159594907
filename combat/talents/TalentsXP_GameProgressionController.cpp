/*
 * Carries the player's talents rank and points from the save through a level-end payout and back
 * into the save. Initialize has to succeed first: it copies the saved values and the rank's target
 * into this object and opens the gate that TryToAddLevelEndIncome checks. The payout then adds
 * coins and crystals, works out the new rank and points, and hands both to the save helper.
 */
#include "combat/talents/TalentsXP_GameProgressionController.h"

#include "combat/areas/LevelIncomeResultData.h"
#include "combat/talents/TalentsXP_ConfigsContainer.h"
#include "frame/logging/CustomLogger.h"
#include "frame/save/GameSaveDataHelper.h"
#include "frame/save/TalentsXP_SaveDatar.h"

TalentsXP_GameProgressionController::TalentsXP_GameProgressionController(
    std::shared_ptr<GameResourcesController> currenciesController,
    std::shared_ptr<TalentsXP_ConfigsContainer> talentsXP_ConfigsContainer)
    : _currenciesController(std::move(currenciesController)),
      _talentsXP_ConfigsContainer(std::move(talentsXP_ConfigsContainer)) {}

void TalentsXP_GameProgressionController::Initialize() {
    // A missing save helper, container or saved record ends the setup without a log entry; the
    // later payout is then refused with one.
    if (GameSaveDataHelper::Instance == nullptr || _talentsXP_ConfigsContainer == nullptr) return;
    const std::shared_ptr<TalentsXP_SaveDatar> saved =
        GameSaveDataHelper::Instance->GetPlayerTalentsXPSaveData();
    if (saved == nullptr) return;
    CacheDataForTalentsXP(*saved, *_talentsXP_ConfigsContainer);
}

void TalentsXP_GameProgressionController::CacheDataForTalentsXP(const TalentsXP_SaveDatar& saveData,
                                                                TalentsXP_ConfigsContainer& configs) {
    // The lookup comes before any field is written, so a rank without configuration leaves the
    // earlier state and the gate untouched.
    const std::shared_ptr<TalentsXP_LevelConfig> config =
        configs.GetXPLevelConfigByLevelNumber(saveData.TalentsXP_Level);
    if (config == nullptr) {
        CustomLogger::LogError("TALENTS-XP-CONTROLLER -> NO CONFIG FOR LEVEL");
        return;
    }
    _currenttalentsXP_level = saveData.TalentsXP_Level;
    _currenttalentsXP_points = saveData.TalentsXP_Points;
    _currenttalentsXP_targetToReach = config->MaxXPToReach;
    _isInitializaed = true;
}

void TalentsXP_GameProgressionController::TryToAddLevelEndIncome(const LevelIncomeResultData& income) {
    if (!_isInitializaed) {
        CustomLogger::LogError("LEVEL FINISH INCOME SKIP");
        return;
    }
    GameSaveDataHelper::Instance->AddCoinsAmount(income.CoinsIncome);
    GameSaveDataHelper::Instance->AddCrystalsAmount(income.CrystalsIncome);
    HandleTalentsXPIncrement(income.LevelXPIncome);
}

void TalentsXP_GameProgressionController::HandleTalentsXPIncrement(int xpIncome) {
    // With a target of 100, 80 points and an income of 50, the total is 130: the rank rises by one
    // and 30 points remain. An income of 20 gives exactly 100, which also completes the rank and
    // leaves 0.
    int total = xpIncome + _currenttalentsXP_points;
    if (total >= _currenttalentsXP_targetToReach) {
        if (_talentsXP_ConfigsContainer->HasLevelConfig(_currenttalentsXP_level + 1)) {
            // At most one rank per level end; a larger surplus stays in the points.
            _currenttalentsXP_level += 1;
            total -= _currenttalentsXP_targetToReach;
        } else {
            // On the last rank the points stop at the target, so 130 of 100 is stored as 100 and
            // the surplus is dropped.
            total = _currenttalentsXP_targetToReach;
        }
    }
    _currenttalentsXP_points = total;
    UpdateTalentsData();
}

void TalentsXP_GameProgressionController::UpdateTalentsData() {
    if (GameSaveDataHelper::Instance == nullptr) return;
    GameSaveDataHelper::Instance->UpdateTalentsXPData(_currenttalentsXP_level, _currenttalentsXP_points);
}

#pragma once

#include <memory>

class GameResourcesController;
class LevelIncomeResultData;
class TalentsXP_ConfigsContainer;
class TalentsXP_SaveDatar;

// The player's talents experience during one game scene: the level-end income adds coins, crystals
// and talents experience, raising at most one talents rank.
class TalentsXP_GameProgressionController {
public:
    TalentsXP_GameProgressionController(
        std::shared_ptr<GameResourcesController> currenciesController,
        std::shared_ptr<TalentsXP_ConfigsContainer> talentsXP_ConfigsContainer);

    // Reads the saved rank and points; without configuration for the saved rank the controller
    // stays uninitialised and pays no level-end income.
    void Initialize();
    void CacheDataForTalentsXP(const TalentsXP_SaveDatar& saveData, TalentsXP_ConfigsContainer& configs);
    // Pays the income into the loaded save (the caller writes the file).
    void TryToAddLevelEndIncome(const LevelIncomeResultData& income);
    void HandleTalentsXPIncrement(int xpIncome);
    void UpdateTalentsData();

private:
    std::shared_ptr<GameResourcesController> _currenciesController;  // kept for the scene, not used
    std::shared_ptr<TalentsXP_ConfigsContainer> _talentsXP_ConfigsContainer;
    int _currenttalentsXP_level = 0;
    int _currenttalentsXP_points = 0;
    int _currenttalentsXP_targetToReach = 0;
    bool _isInitializaed = false;
};

/*
 * Declares the facade that joins the save system, the per-section controllers and the area rules.
 * Construction only stores the rules; Initialize connects the loaded save, and nearly every other
 * method relies on that. The returned records are shared and live, so changing one changes the
 * save in memory.
 */
#pragma once

#include <memory>

#include "engine/event/Event.h"
#include "frame/save/CurrencyPrice.h"
#include "frame/save/GameCurrenciesController.h"
#include "frame/save/GameFTUEDataController.h"
#include "frame/save/GameProgressionDataController.h"
#include "frame/save/HeroType.h"
#include "frame/save/IGameAreaProgressRules.h"
#include "frame/save/ISaveLoadSystem.h"
#include "frame/save/ItemCategory.h"
#include "frame/save/PlayerHeroSaveDataController.h"
#include "frame/save/ScrollPrice.h"
#include "frame/save/ScrollType.h"
#include "frame/save/TalentsSaveDataController.h"

// The one place through which the game reads and edits the loaded game save. Edits stay in memory
// until SaveGame (or one of the three operations that save by themselves).
class GameSaveDataHelper {
public:
    // The published facade; null until Initialize.
    static inline GameSaveDataHelper* Instance = nullptr;

    // Does not publish the object; Instance is set in Initialize.
    explicit GameSaveDataHelper(std::shared_ptr<IGameAreaProgressRules> gameAreaProgressRules);
    ~GameSaveDataHelper();
    // Instance and the destructor identify the facade by its address, so copies are ruled out.
    GameSaveDataHelper(const GameSaveDataHelper&) = delete;
    GameSaveDataHelper& operator=(const GameSaveDataHelper&) = delete;

    // `sls` must not be null, and its data must already be available, because the sections are
    // read during this call.
    void Initialize(std::shared_ptr<SaveLoadSystem::ISaveLoadSystem> sls);
    void SaveGame();

    std::shared_ptr<PlayerHeroSaveData> HeroSaveData() const;
    // The reference points into an object owned by this facade. It must not be taken before
    // Initialize or kept across another Initialize, which replaces the controller.
    GameFTUEDataController& FtueDataController() const { return *ftueDataController; }
    GameProgressionDataController& ProgressionDataController() const { return *_progreessionProcessor; }

    // This method and the next one save by themselves.
    void SetNewSelectedHeroType(HeroType selectedHeroType);
    void AddNewHeroAsPurchased(HeroType type);

    // The scroll methods change or read counts in the hero record only; call SaveGame after a
    // group of edits.
    int GetAmountOfScrollsInPocket(ScrollType type);
    void RemoveScrollAmount(ScrollType type, int amountToRemove);
    bool CanAffordScrolls(const std::shared_ptr<ScrollPrice>& scrollPrice);
    void RemoveScrollPrice(const std::shared_ptr<ScrollPrice>& scrollPrice);
    void AddItemToInventory(const std::shared_ptr<ScrollPrice>& data);

    std::shared_ptr<TalentsXP_SaveDatar> GetPlayerTalentsXPSaveData() const;
    std::shared_ptr<TalentLevelPurchasedTalentsData> GetSaveDataForTalentLevel(int levelIndex);
    void UpdateTalentsXPData(int newLevel, int newPoints);

    // The event belongs to the current currency controller, so a second Initialize drops its
    // subscribers and they must subscribe again.
    eng::Event<>& OnCurrenciesUpdated() const { return _currenciesController->OnCurrenciesUpdated; }
    // Throws std::invalid_argument on a null price, as IsEnoughResources does.
    void RemoveCurrencyPrice(const std::shared_ptr<CurrencyPrice>& currencyPrice);
    bool IsEnoughResources(const std::shared_ptr<CurrencyPrice>& currencyPrice) const;
    int GetCoinsAmount() const;
    void AddCoinsAmount(int coinsIncome);
    void RemoveCoins(int coinsRemove);
    int GetCrystalsAmount() const;
    void AddCrystalsAmount(int crystalsIncome);
    void RemoveCrystalsAmount(int crystalsRemove);

    std::shared_ptr<OrvelleSaveData> SaveData() const;
    std::shared_ptr<GameAreaSaveDataByAreaIndex> GetThisGameArea_SaveData_ByIndex(int index);
    // Can change and save data, because it runs IsGameAreaCurrentlyComplete on the required area.
    bool IsGameAreaUnlocked(int index);
    bool IsGameAreaCurrentlyComplete(int index);

    void RemoveItemFromInventory_Universal(const std::shared_ptr<UniversalItemInPocket>& data);
    void AddItemToInventory_Universal(const std::shared_ptr<UniversalItemInPocket>& data);
    void TryMoveFromSlotToInventory_Universal(ItemCategory category);
    // A category without a slot is ignored silently, and a null item empties the slot.
    void TryToPutIOtemToSlot_Universal(ItemCategory category,
                                       const std::shared_ptr<UniversalItemInPocket>& itemData);
    void SetToNullItemFromSlot(ItemCategory category);

private:
    // The equipment slot of `category`, or null for a category without one.
    std::shared_ptr<UniversalItemInPocket>* Slot(ItemCategory category);
    std::optional<IGameAreaProgressRules::AreaProgressRules> AreaRules(int index) const;

    // Shared with the caller and kept after Initialize because SaveGame goes through it.
    std::shared_ptr<SaveLoadSystem::ISaveLoadSystem> _saveLoadSystem;
    // The controllers are empty until Initialize, and the methods that use them do not test for
    // that.
    std::unique_ptr<TalentsSaveDataController> _talentsProcessor;
    std::unique_ptr<GameCurrenciesController> _currenciesController;
    std::unique_ptr<GameProgressionDataController> _progreessionProcessor;
    std::unique_ptr<PlayerHeroSaveDataController> _heroSaveDataProcessor;
    std::unique_ptr<GameFTUEDataController> ftueDataController;
    // May be null; AreaRules then logs an error and gives no rules.
    std::shared_ptr<IGameAreaProgressRules> _gameAreaProgressRules;
};

/*
 * Passes the game's reads and edits on to small controllers, each built over one section of the
 * loaded save. Initialize must run first, because it creates those controllers and publishes the
 * facade. Hero, scroll and equipment edits go straight to the live hero record, while currency,
 * talent and area calls are forwarded. Refused operations are mostly logged and leave the data as
 * it was, but several methods throw on a null argument.
 */
#include "frame/save/GameSaveDataHelper.h"

#include <stdexcept>

#include "frame/logging/CustomLogger.h"

GameSaveDataHelper::GameSaveDataHelper(std::shared_ptr<IGameAreaProgressRules> gameAreaProgressRules)
    : _gameAreaProgressRules(std::move(gameAreaProgressRules)) {}

GameSaveDataHelper::~GameSaveDataHelper() {
    // Another facade may have been initialised since and taken over Instance; in that case its
    // pointer must stay.
    if (Instance == this) {
        Instance = nullptr;
    }
}

// Each controller receives its section's shared pointer as it is at this moment, and the currency
// controller also copies the amounts. If the save system later offers other section objects, the
// controllers keep using these until Initialize runs again.
void GameSaveDataHelper::Initialize(std::shared_ptr<SaveLoadSystem::ISaveLoadSystem> sls) {
    Instance = this;
    _saveLoadSystem = std::move(sls);
    auto data = _saveLoadSystem->Data();
    _talentsProcessor = std::make_unique<TalentsSaveDataController>(data->TalentsXP_SaveData);
    _currenciesController = std::make_unique<GameCurrenciesController>(data->Resources);
    _progreessionProcessor = std::make_unique<GameProgressionDataController>(data->OrvelleSaveData);
    _heroSaveDataProcessor = std::make_unique<PlayerHeroSaveDataController>(data->PlayerHeroSaveData);
    ftueDataController = std::make_unique<GameFTUEDataController>(data->FtueProgressionSaveData);
}

void GameSaveDataHelper::SaveGame() {
    _saveLoadSystem->SaveGame();
}

std::shared_ptr<PlayerHeroSaveData> GameSaveDataHelper::HeroSaveData() const {
    return _heroSaveDataProcessor->SaveData();
}

// Writes the choice and saves at once. It does not check whether the hero is among the purchased
// ones.
void GameSaveDataHelper::SetNewSelectedHeroType(HeroType selectedHeroType) {
    HeroSaveData()->HeroType = selectedHeroType;
    SaveGame();
}

void GameSaveDataHelper::AddNewHeroAsPurchased(HeroType type) {
    auto& purchased = HeroSaveData()->PurchasedHeroes;
    // Keeps the list free of duplicates; a repeated purchase is logged and causes no save.
    if (purchased.Contains(type)) {
        CustomLogger::LogError("Try to save already unlocked hero type");
        return;
    }
    purchased.Add(type);
    SaveGame();
}

// A scroll type without an entry is logged as an error and counts as 0, whereas an entry holding 0
// returns 0 without a log line.
int GameSaveDataHelper::GetAmountOfScrollsInPocket(ScrollType type) {
    int amount = 0;
    if (!HeroSaveData()->ScrollsInPocket.TryGetValue(type, amount)) {
        CustomLogger::LogError("Try to get scroll that are not in inventory");
        return 0;
    }
    return amount;
}

// Takes all or nothing: with 3 held, removing 5 logs an error and leaves 3, while removing 2
// stores 1. The change is not saved here.
void GameSaveDataHelper::RemoveScrollAmount(ScrollType type, int amountToRemove) {
    auto& scrolls = HeroSaveData()->ScrollsInPocket;
    int amount = 0;
    if (!scrolls.TryGetValue(type, amount)) {
        CustomLogger::LogError("Try to remove scroll that are not in inventory");
        return;
    }
    if (amount < amountToRemove) {
        CustomLogger::LogError("Try to remove scroll failed. Not enough amount");
        return;
    }
    // A count that reaches 0 is stored as 0, so the type still has its entry.
    scrolls.Set(type,
                static_cast<int>(static_cast<unsigned>(amount) - static_cast<unsigned>(amountToRemove)));
}

// A null price or one of type None costs nothing and is affordable. Otherwise the count is looked
// up, which logs an error if the player has no entry for that type.
bool GameSaveDataHelper::CanAffordScrolls(const std::shared_ptr<ScrollPrice>& scrollPrice) {
    if (!scrollPrice || scrollPrice->ScrollToUpgrade == ScrollType::None) {
        return true;
    }
    return GetAmountOfScrollsInPocket(scrollPrice->ScrollToUpgrade) >= scrollPrice->Amount;
}

// The free prices that CanAffordScrolls accepts are refused here with an error, so callers should
// skip this call for them.
void GameSaveDataHelper::RemoveScrollPrice(const std::shared_ptr<ScrollPrice>& scrollPrice) {
    if (!scrollPrice || scrollPrice->ScrollToUpgrade == ScrollType::None) {
        CustomLogger::LogError("Try to remove null scroll-price");
        return;
    }
    RemoveScrollAmount(scrollPrice->ScrollToUpgrade, scrollPrice->Amount);
}

void GameSaveDataHelper::AddItemToInventory(const std::shared_ptr<ScrollPrice>& data) {
    if (!data) {
        throw std::invalid_argument("AddItemToInventory: null scroll price");
    }
    // An existing entry is raised by the amount, and a type not yet held gets a new entry. With 4
    // held, adding 3 stores 7; with no entry, it stores 3.
    auto& scrolls = HeroSaveData()->ScrollsInPocket;
    int amount = 0;
    if (scrolls.TryGetValue(data->ScrollToUpgrade, amount)) {
        scrolls.Set(data->ScrollToUpgrade,
                    static_cast<int>(static_cast<unsigned>(amount) + static_cast<unsigned>(data->Amount)));
    } else {
        scrolls.Add(data->ScrollToUpgrade, data->Amount);
    }
}

std::shared_ptr<TalentsXP_SaveDatar> GameSaveDataHelper::GetPlayerTalentsXPSaveData() const {
    return _talentsProcessor->GetPlayerTalentsXPSaveData();
}

std::shared_ptr<TalentLevelPurchasedTalentsData> GameSaveDataHelper::GetSaveDataForTalentLevel(
    int levelIndex) {
    return _talentsProcessor->GetSaveDataForTalentLevel(levelIndex);
}

void GameSaveDataHelper::UpdateTalentsXPData(int newLevel, int newPoints) {
    _talentsProcessor->UpdateTalentsXPData(newLevel, newPoints);
}

// Routes the price to the matching currency without comparing it with the amount held; ask
// IsEnoughResources beforehand.
void GameSaveDataHelper::RemoveCurrencyPrice(const std::shared_ptr<CurrencyPrice>& currencyPrice) {
    if (!currencyPrice) {
        throw std::invalid_argument("RemoveCurrencyPrice: null price");
    }
    switch (currencyPrice->CurrencyType) {
        case CurrencyType::Crystals:
            RemoveCrystalsAmount(currencyPrice->CurrencyAmount);
            return;
        case CurrencyType::Coins:
            RemoveCoins(currencyPrice->CurrencyAmount);
            return;
    }
    // Both enumerators return above, so only a number outside the enum gets here, and nothing is
    // deducted.
    CustomLogger::LogError("Try to remove unknown currency");
}

bool GameSaveDataHelper::IsEnoughResources(const std::shared_ptr<CurrencyPrice>& currencyPrice) const {
    if (!currencyPrice) {
        throw std::invalid_argument("IsEnoughResources: null price");
    }
    return _currenciesController->IsEnoughResources(*currencyPrice);
}

int GameSaveDataHelper::GetCoinsAmount() const {
    return _currenciesController->Coins();
}

void GameSaveDataHelper::AddCoinsAmount(int coinsIncome) {
    _currenciesController->AddCoins(coinsIncome);
}

void GameSaveDataHelper::RemoveCoins(int coinsRemove) {
    // Removal is an addition of the negated amount, so it raises the same event and updates the
    // record in the same way. Negating as unsigned avoids overflow for the smallest int. With 100
    // held, removing 30 adds -30 and leaves 70.
    _currenciesController->AddCoins(static_cast<int>(0u - static_cast<unsigned>(coinsRemove)));
}

int GameSaveDataHelper::GetCrystalsAmount() const {
    return _currenciesController->Crystals();
}

void GameSaveDataHelper::AddCrystalsAmount(int crystalsIncome) {
    _currenciesController->AddCrystals(crystalsIncome);
}

void GameSaveDataHelper::RemoveCrystalsAmount(int crystalsRemove) {
    _currenciesController->AddCrystals(static_cast<int>(0u - static_cast<unsigned>(crystalsRemove)));
}

std::shared_ptr<OrvelleSaveData> GameSaveDataHelper::SaveData() const {
    return _progreessionProcessor->SaveData();
}

std::shared_ptr<GameAreaSaveDataByAreaIndex> GameSaveDataHelper::GetThisGameArea_SaveData_ByIndex(int index) {
    return _progreessionProcessor->GetThisGameArea_SaveData_ByIndex(index);
}

// Gives no value when the rules object is absent, which makes both area checks below answer false.
std::optional<IGameAreaProgressRules::AreaProgressRules> GameSaveDataHelper::AreaRules(int index) const {
    // An index without configuration is logged (by the container) and answered false.
    if (!_gameAreaProgressRules) {
        CustomLogger::LogError("ERROR! Unsupported game-area-config");
        return std::nullopt;
    }
    return _gameAreaProgressRules->GetAreaProgressRules(index);
}

// More than a query: it appends a progress entry if the area has none, and a complete area is
// marked and the game saved on each call that returns true.
bool GameSaveDataHelper::IsGameAreaCurrentlyComplete(int index) {
    auto entry = GetThisGameArea_SaveData_ByIndex(index);
    auto config = AreaRules(index);
    if (!config) {
        return false;
    }
    // Widened to 64 bits so that subtracting 1 cannot overflow. With 5 levels the indexes run from
    // 0 to 4, so NextLevelIndex 4 is not complete and 5 is.
    auto count = static_cast<long long>(config->LevelCount);
    if (entry->AreaSaveData->NextLevelIndex > count - 1) {
        entry->AreaSaveData->WasEverComplete = true;
        SaveGame();
        return true;
    }
    return false;
}

bool GameSaveDataHelper::IsGameAreaUnlocked(int index) {
    auto config = AreaRules(index);
    if (!config) {
        return false;
    }
    // Areas without this limit are open from the start, and no other area's progress is looked at.
    if (!config->IsLimitByAreaProgress) {
        return true;
    }
    // The area tested is the required one, not `index`. This call can itself set the flag and save
    // the game.
    if (IsGameAreaCurrentlyComplete(config->CompleteAreaIndexToUnlock)) {
        return true;
    }
    // The required area may have been finished earlier and then had its level index lowered; the
    // lasting flag still counts.
    return GetThisGameArea_SaveData_ByIndex(config->CompleteAreaIndexToUnlock)->AreaSaveData->WasEverComplete;
}

// Matches by type, rarity and level, so `data` need not be the stored object itself. Of several
// equal items only the first is removed.
void GameSaveDataHelper::RemoveItemFromInventory_Universal(
    const std::shared_ptr<UniversalItemInPocket>& data) {
    if (!data) {
        throw std::invalid_argument("RemoveItemFromInventory_Universal: null item");
    }
    auto& pockets = HeroSaveData()->ItemsInPockets;
    for (int i = 0; i < pockets.Count(); ++i) {
        const auto& item = pockets[i];
        if (item && item->ItemType == data->ItemType && item->RarityType == data->RarityType &&
            item->Level == data->Level) {
            pockets.RemoveAt(i);
            // Leaving right after the removal also avoids going on with an index that no longer
            // fits the shortened list.
            return;
        }
    }
    CustomLogger::LogError("Try to remove from inventory item that was not found");
}

void GameSaveDataHelper::AddItemToInventory_Universal(const std::shared_ptr<UniversalItemInPocket>& data) {
    HeroSaveData()->ItemsInPockets.Add(data);
}

// Returns the address of the slot's pointer inside the live hero record, so callers can read or
// replace the equipped item in place.
std::shared_ptr<UniversalItemInPocket>* GameSaveDataHelper::Slot(ItemCategory category) {
    auto& hero = *HeroSaveData();
    switch (category) {
        case ItemCategory::Armour:
            return &hero.EquippedUniversal_Armour;
        case ItemCategory::Weapon:
            return &hero.EquippedUniversal_Weapon;
        case ItemCategory::Boots:
            return &hero.EquippedUniversal_Boots;
        // Ring items are kept in the field named EquippedUniversal_Amulet.
        case ItemCategory::Ring:
            return &hero.EquippedUniversal_Amulet;
    }
    return nullptr;
}

// Adds the equipped item to the pockets and does nothing for an empty slot or a category without
// one. The slot keeps its item until SetToNullItemFromSlot or TryToPutIOtemToSlot_Universal
// changes it.
void GameSaveDataHelper::TryMoveFromSlotToInventory_Universal(ItemCategory category) {
    auto* slot = Slot(category);
    if (slot == nullptr || !*slot) {
        return;
    }
    // The pockets get a new object with the same values, so a later edit of one does not alter the
    // other.
    const UniversalItemInPocket& item = **slot;
    HeroSaveData()->ItemsInPockets.Add(std::make_shared<UniversalItemInPocket>(
        UniversalItemInPocket{item.ItemType, item.Level, item.RarityType}));
}

// Replaces whatever the slot holds without returning it to the pockets, so call
// TryMoveFromSlotToInventory_Universal first to keep the old item.
void GameSaveDataHelper::TryToPutIOtemToSlot_Universal(
    ItemCategory category, const std::shared_ptr<UniversalItemInPocket>& itemData) {
    if (auto* slot = Slot(category)) {
        *slot = itemData;
    }
}

void GameSaveDataHelper::SetToNullItemFromSlot(ItemCategory category) {
    if (auto* slot = Slot(category)) {
        *slot = nullptr;
    }
}

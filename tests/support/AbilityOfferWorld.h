#pragma once

#include <memory>
#include <vector>

#include "combat/abilities/AbilitiesValidatorController.h"
#include "combat/areas/GameAreaConfigContainer.h"
#include "combat/talents/TalentsXP_ConfigsContainer.h"
#include "frame/save/AbilityInPocketData.h"
#include "frame/save/GameSaveDataHelper.h"
#include "frame/save/ISaveLoadSystem.h"
#include "support/AbilityTestData.h"

namespace ability_test {

class MemorySaveStore : public SaveLoadSystem::ISaveLoadSystem {
public:
    std::shared_ptr<SaveLoadSystem::SaveData> Data() const override { return _data; }
    std::shared_ptr<SaveLoadSystem::SettingsData> SettingsData() const override { return nullptr; }
    void Initialize() override {}
    void SaveGame() override {}
    void SaveSettings() override {}
    std::int32_t GetSessionNumber() override { return 1; }

private:
    std::shared_ptr<SaveLoadSystem::SaveData> _data = std::make_shared<SaveLoadSystem::SaveData>();
};

inline AbilityInPocketData Card(AbilityCardType type, int level) {
    AbilityInPocketData card;
    card.AbilityType = type;
    card.AbilityLevelIndex = level;
    return card;
}

// Offer building's world: the validator with data for `kinds` (`levels` each), a loaded save and
// talents ranks whose super talents the test may buy.
struct OfferWorld {
    OfferWorld(const std::vector<AbilityCardType>& kinds, int levels)
        : Store(std::make_shared<MemorySaveStore>()),
          Facade(std::make_shared<GameAreaConfigContainer>()),
          Talents(std::make_shared<TalentsXP_ConfigsContainer>()) {
        Facade.Initialize(Store);
        AbilitiesValidatorController::Instance()->Initialize(Buffs(levels), TreesFor(kinds, levels));
    }

    // Adds a talents rank with `type` as its super talent, bought or not, and refreshes the rank cache.
    void AddRank(SuperTalentType type, bool bought) {
        auto rank = std::make_shared<TalentsXP_LevelConfig>();
        rank->SuperTalent = std::make_shared<SuperTalentConfig>();
        rank->SuperTalent->SuperTalentType = type;
        const int index = static_cast<int>(Talents->_availableXPLevelConfigs.size());
        Talents->_availableXPLevelConfigs.push_back(rank);
        Talents->BuildLevelsCache();
        Facade.GetSaveDataForTalentLevel(index)->IsSUperTalentBought = bought;
    }

    std::shared_ptr<MemorySaveStore> Store;
    GameSaveDataHelper Facade;
    std::shared_ptr<TalentsXP_ConfigsContainer> Talents;
};

}  // namespace ability_test

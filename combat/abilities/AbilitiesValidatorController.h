#pragma once

#include <map>
#include <memory>
#include <vector>

#include "combat/abilities/AbilitiesTreesConfig.h"
#include "combat/abilities/AbilityCardType.h"
#include "combat/abilities/PlayerBuffConfigDataCollection.h"
#include "frame/singletons/PersistantSingleton.h"

class AbilityInPocketData;

// Turns the ability configuration into validated per-kind level data, and repairs saved abilities
// that the data does not cover.
class AbilitiesValidatorController : public PersistantSingleton<AbilitiesValidatorController> {
public:
    // Keeps both assets and validates every ability kind they describe.
    void Initialize(std::shared_ptr<PlayerBuffConfigDataCollection> playerBuffsConfig,
                    std::shared_ptr<AbilitiesTreesConfig> abilityTreesConfig);

    // Clamps the owned abilities of the loaded save to the validated data, in memory only.
    void ValidatePlayerSaveData();

    // The kinds that got validated level data, in validation order.
    const std::vector<AbilityCardType>& ValidatedAbilities() const { return _validatedAbilities; }

private:
    void ValidateAbility(AbilityCardType kind);
    void ShrinkAbilitySaveData(AbilityInPocketData& saveData) const;

    std::vector<AbilityCardType> _validatedAbilities;
    // Highest level index with data, per validated kind.
    std::map<AbilityCardType, int> _maxLevelIndexProvided;
    std::shared_ptr<AbilitiesTreesConfig> _abilityTreesConfig;
    std::shared_ptr<PlayerBuffConfigDataCollection> _playerBuffsConfig;
};

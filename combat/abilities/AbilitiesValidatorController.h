#pragma once

#include <memory>

#include "combat/abilities/AbilitiesTreesConfig.h"
#include "combat/abilities/PlayerBuffConfigDataCollection.h"
#include "frame/singletons/PersistantSingleton.h"

// Turns the ability configuration into validated per-kind level data, and repairs saved abilities
// that the data does not cover.
class AbilitiesValidatorController : public PersistantSingleton<AbilitiesValidatorController> {
public:
    // Keeps both assets and validates every ability kind they describe.
    void Initialize(std::shared_ptr<PlayerBuffConfigDataCollection> playerBuffsConfig,
                    std::shared_ptr<AbilitiesTreesConfig> abilityTreesConfig);

private:
    std::shared_ptr<AbilitiesTreesConfig> _abilityTreesConfig;
    std::shared_ptr<PlayerBuffConfigDataCollection> _playerBuffsConfig;
};

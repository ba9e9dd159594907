#include "combat/abilities/AbilitiesValidatorController.h"

void AbilitiesValidatorController::Initialize(std::shared_ptr<PlayerBuffConfigDataCollection> playerBuffsConfig,
                                              std::shared_ptr<AbilitiesTreesConfig> abilityTreesConfig) {
    _playerBuffsConfig = std::move(playerBuffsConfig);
    _abilityTreesConfig = std::move(abilityTreesConfig);
}

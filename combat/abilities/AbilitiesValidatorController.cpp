#include "combat/abilities/AbilitiesValidatorController.h"

#include <string>

#include "combat/abilities/AbilityInPocketData.h"
#include "frame/logging/CustomLogger.h"
#include "frame/save/GameAreaSaveData.h"
#include "frame/save/GameAreaSaveDataByAreaIndex.h"
#include "frame/save/GameSaveDataHelper.h"
#include "frame/save/OrvelleSaveData.h"

namespace {

// The order in which the kinds are validated; it is the order of every list built from the result.
constexpr AbilityCardType VALIDATION_ORDER[] = {
    AbilityCardType::IncreasePlayerMaxHP,
    AbilityCardType::IncreaseFireSpeed,
    AbilityCardType::IncreasePlayerDamage,
    AbilityCardType::IncreaseCriticalHitChance,
    AbilityCardType::MoveSpeed,
    AbilityCardType::Ricochet,
    AbilityCardType::MultipleArrows,
    AbilityCardType::PlayerShield,
    AbilityCardType::WallsImprovement,
    AbilityCardType::Barricade,
    AbilityCardType::LifeDrain,
    AbilityCardType::CoinsIncome,
    AbilityCardType::CircleBlade,
    AbilityCardType::ToxicArrow,
    AbilityCardType::FrostArrow,
    AbilityCardType::FireArrow,
    AbilityCardType::ElectricPushBack,
    AbilityCardType::ExplosionShot,
    AbilityCardType::Headshot,
};

}  // namespace

void AbilitiesValidatorController::Initialize(
    std::shared_ptr<PlayerBuffConfigDataCollection> playerBuffsConfig,
    std::shared_ptr<AbilitiesTreesConfig> abilityTreesConfig) {
    _playerBuffsConfig = std::move(playerBuffsConfig);
    _abilityTreesConfig = std::move(abilityTreesConfig);
    for (AbilityCardType kind : VALIDATION_ORDER) {
        ValidateAbility(kind);
    }
}

void AbilitiesValidatorController::ValidateAbility(AbilityCardType kind) {
    // The card texts of a kind come first; the ability configuration carries no card tree for any kind yet,
    // so no kind gets level data and every kind stays out of the game.
    CustomLogger::LogValidator("ERROR! [0] ABILITY LEVELS-CONFIG IS MISSING: " + ToString(kind));
}

void AbilitiesValidatorController::ValidatePlayerSaveData() {
    // A start-up whose save step failed goes on without a facade; there is nothing to repair then.
    if (GameSaveDataHelper::Instance == nullptr || GameSaveDataHelper::Instance->SaveData() == nullptr) {
        CustomLogger::LogValidator("No loaded save data to validate");
        return;
    }
    for (const auto& area : GameSaveDataHelper::Instance->SaveData()->GameAreaSaveData) {
        if (area == nullptr || area->AreaSaveData == nullptr) {
            continue;
        }
        for (const auto& ability : area->AreaSaveData->AvailableAbilities) {
            if (ability != nullptr) {
                ShrinkAbilitySaveData(*ability);
            }
        }
    }
}

void AbilitiesValidatorController::ShrinkAbilitySaveData(AbilityInPocketData& saveData) const {
    const auto found = _maxLevelIndexProvided.find(saveData.AbilityType);
    if (found == _maxLevelIndexProvided.end()) {
        CustomLogger::LogValidator("--------[ABILITY-VALIDATOR]--------");
        CustomLogger::LogValidator("PLAYER HAVE ABILITY THAT IS NOT VALIDATED");
        CustomLogger::LogValidator("FORCE SET TO NULL ABILITY: " + ToString(saveData.AbilityType));
        CustomLogger::LogValidator(std::string(35, '-'));
        saveData.AbilityType = AbilityCardType::None;
        saveData.AbilityLevelIndex = 0;
        return;
    }
    if (saveData.AbilityLevelIndex <= found->second) {
        return;
    }
    CustomLogger::LogValidator("--------[VALIDATOR]--------");
    CustomLogger::LogValidator("SHRINK SAVE DATA FOR: " + ToString(saveData.AbilityType));
    CustomLogger::LogValidator(std::string(27, '-'));
    saveData.AbilityLevelIndex = found->second;
}

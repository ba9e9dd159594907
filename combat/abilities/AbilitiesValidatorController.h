#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "combat/abilities/AbilitiesTreesConfig.h"
#include "combat/abilities/PlayerBuffConfigDataCollection.h"
#include "combat/abilities/validated/ValidatedPackages.h"
#include "frame/save/AbilityCardType.h"
#include "frame/singletons/PersistantSingleton.h"

class AbilityInPocketData;

// Turns the ability configuration into validated per-kind packages, answers which levels may be
// offered and what their cards say, and repairs saved abilities that the data does not cover.
class AbilitiesValidatorController : public PersistantSingleton<AbilitiesValidatorController> {
public:
    // Packages of the kinds that validated; null for a kind whose data is missing. Readers ask only
    // for levels 0 to the package's MaxLevelIndexProvided.
    std::shared_ptr<::ValidatedPackage_IncreseHP> ValidatedPackage_IncreaseHP;
    std::shared_ptr<::ValidatedPackage_FireSpeed> ValidatedPackage_IncreaseFireSpeed;
    std::shared_ptr<::ValidatedPackage_IncreaseDamage> ValidatedPackage_IncreaseFireDamage;
    std::shared_ptr<::ValidatedPackage_CriticalHitChance> ValidatedPackage_CritialHitChance;
    std::shared_ptr<::ValidatedPackage_MoveSpeed> ValidatedPackage_MoveSpeed;
    std::shared_ptr<::ValidatedPackage_Ricochet> ValidatedPackage_Ricochet;
    std::shared_ptr<::ValidatedPackage_MultipleArrows> ValidatedPackage_MultipleArrows;
    std::shared_ptr<::ValidatedPackage_Shield> ValidatedPackage_PlayerShield;
    std::shared_ptr<::ValidatedPackage_Walls> ValidatedPackage_Walls;
    std::shared_ptr<::ValidatedPackage_Barricade> ValidatedPackage_Barricade;
    std::shared_ptr<::ValidatedPackage_LifeDrain> ValidatedPackage_LifeDrain;
    std::shared_ptr<::ValidatedPackage_CoinsIncome> ValidatedPackage_CoinsIncome;
    std::shared_ptr<::ValidatedPackage_CircelBlade> ValidatedPackage_CircleBlade;
    std::shared_ptr<::ValidatedPackage_ElectricPushBack> ValidatedPackage_ElectricPushBack;
    std::shared_ptr<::ValidatedPackage_ToxicArrow> ValidatedPackage_ToxicArrow;
    std::shared_ptr<::ValidatedPackage_FrostArrow> ValidatedPackage_FrostArrow;
    std::shared_ptr<::ValidatedPackage_FireArrow> ValidatedPackage_FireArrow;
    std::shared_ptr<::ValidatedPackage_ExplosionShot> ValidatedPackage_ExplosionShot;
    std::shared_ptr<::ValidatedPackage_HeadShot> ValidatedPackage_HeadShot;

    // Kinds that come only from bought super talents, never from the ordinary candidates.
    std::vector<AbilityCardType> AbilitiesFromTalents{AbilityCardType::Barricade};

    // Keeps both assets and validates every kind, in the fixed order of the candidate lists.
    void Initialize(std::shared_ptr<PlayerBuffConfigDataCollection> playerBuffsConfig,
                    std::shared_ptr<AbilitiesTreesConfig> abilityTreesConfig);

    // Repairs the owned abilities of the loaded save in memory; the next save writes them.
    void ValidatePlayerSaveData();
    // Clamps one saved entry to the validated data (edited in place).
    void ShrinkAbilitySaveData(AbilityInPocketData& saveData) const;

    // True when `type` validated and has data for `levelIndexToCheck`.
    bool CheckIfAbilityIsAvailableToOfferForPlayer(AbilityCardType type, int levelIndexToCheck) const;
    // The card of level `levelIndex` of `type`; null (after a message) for a value outside the kinds.
    const AbilityInfoConfig* GetAbilityCardInfo(AbilityCardType type, int levelIndex) const;
    // The validated kinds without those that come only from super talents, in validation order.
    std::vector<AbilityCardType> GetOnlyValidatedOriginalAbilitiesTypes() const;

    // The kinds that validated, in validation order.
    const std::vector<AbilityCardType>& ValidatedAbilities() const { return _validatedAbilities; }

private:
    void ValidateAbility_IncreaseHP();
    void ValidateAbility_IncreaseFireSpeed();
    void ValidateAbility_IncreaseDamage();
    void ValidateAbility_CriticalHit();
    void ValidateAbility_MoveSpeed();
    void ValidateAbility_Ricochet();
    void ValidateAbility_MultipleArrows();
    void ValidateAbility_PlayerShield();
    void ValidateAbility_WallImprovement();
    void ValidateAbility_Barricade();
    void ValidateAbility_LifeDrain();
    void ValidateAbility_CoinsIncome();
    void ValidateAbility_CircleBlade();
    void ValidateAbility_ToxicArrow();
    void ValidateAbility_FrostArrow();
    void ValidateAbility_FireArrow();
    void ValidateAbility_ElectricPushBack();
    void ValidateAbility_ExplosionShot();
    void ValidateAbility_HeadShot();

    // The highest level with data of a validated kind; none for a kind without a package.
    std::optional<int> MaxLevelIndexOf(AbilityCardType type) const;
    bool IsValidated(AbilityCardType type) const;

    std::vector<AbilityCardType> _validatedAbilities;
    std::shared_ptr<AbilitiesTreesConfig> _abilityTreesConfig;
    std::shared_ptr<PlayerBuffConfigDataCollection> _playerBuffsConfig;
};

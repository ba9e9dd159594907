/*
 * Matches the card tree of each ability kind with its list of buff steps and keeps a package of
 * the levels that both cover. Initialize stores the two configs and runs one builder per kind; a
 * kind with complete data gets a package and joins _validatedAbilities. Offers, card lookups and
 * the repair of saves then read these results. Initialize must therefore come before
 * ValidatePlayerSaveData: with an empty list every saved ability would be taken out. The packages
 * point into the configs, which the shared pointers held here keep alive.
 */
#include "combat/abilities/AbilitiesValidatorController.h"

#include <algorithm>
#include <string>
#include <utility>

#include "frame/logging/CustomLogger.h"
#include "frame/save/AbilityInPocketData.h"
#include "frame/save/GameAreaSaveData.h"
#include "frame/save/GameAreaSaveDataByAreaIndex.h"
#include "frame/save/GameSaveDataHelper.h"
#include "frame/save/OrvelleSaveData.h"

namespace {

// The messages a builder logs when the kind's entry or its step list is missing.
struct MissingDataMessages {
    // Both texts end in a separator because BuildPackage appends the kind's name directly.
    const char* Entry;
    const char* Steps;
};

// Codes 0 and 1 are written in BuildPackage itself and are common to all kinds; from code 2 on
// they depend on the set passed in.
constexpr MissingDataMessages ABILITY_MESSAGES{"ERROR! [2] ABILITY CONFIG-DATA IS MISSING: ",
                                               "ERROR! [3] ABILITY CONFIG-DATA IS MISSING: "};
// The three arrow kinds report their data with codes of their own.
constexpr MissingDataMessages ARROW_MESSAGES{"ERROR! [4] CONFIG-DATA IS MISSING: ",
                                             "ERROR! [5] CONFIG-DATA IS MISSING: "};

// Pairs the kind's cards with its steps, level by level, as far as both lists go. `fill` sets the
// level record's value from the step. Null (after the first message that applies) when data is missing.
template <typename Package, typename Buff, typename Step, typename Fill>
std::shared_ptr<Package> BuildPackage(AbilityCardType kind, const AbilitiesTreesConfig* trees,
                                      const Buff* buff, const std::vector<Step> Buff::*steps,
                                      MissingDataMessages messages, Fill fill) {
    // The checks run from the outside in: tree, cards, entry, steps. Each one makes the access
    // after it valid, so their order matters, and only the first gap is reported.
    const std::string name = ToString(kind);
    const AbilityTree_Config* tree = trees != nullptr ? trees->GetAbilityTreeByType(kind) : nullptr;
    if (tree == nullptr) {
        CustomLogger::LogValidator("ERROR! [0] ABILITY LEVELS-CONFIG IS MISSING: " + name);
        return nullptr;
    }
    if (tree->AbilityCardTree.empty()) {
        CustomLogger::LogValidator("ERROR! [1] ABILITY TREE IS MISSING: " + name);
        return nullptr;
    }
    if (buff == nullptr) {
        CustomLogger::LogValidator(messages.Entry + name);
        return nullptr;
    }
    // `steps` is a pointer to a member, which lets one template read a differently named list in
    // each buff type. The list is bound by reference, so addresses taken from it point into the
    // config and not into a copy.
    const std::vector<Step>& list = buff->*steps;
    if (list.empty()) {
        CustomLogger::LogValidator(messages.Steps + name);
        return nullptr;
    }
    // The shorter list decides: 5 cards and 3 steps give a highest index of 2, so levels 0 to 2
    // are built. Both lists hold something by now, so the index is at least 0 and the package has
    // at least one level.
    auto package = std::make_shared<Package>();
    package->MaxLevelIndexProvided =
        static_cast<int>(std::min(tree->AbilityCardTree.size(), list.size())) - 1;
    for (int level = 0; level <= package->MaxLevelIndexProvided; ++level) {
        typename Package::Data data;
        // Points at the card inside the tree's vector. Adding to or replacing that vector later
        // would leave this pointer dangling.
        data.LevelCardData = &tree->AbilityCardTree[static_cast<std::size_t>(level)];
        // Hands over the list element itself, since some of the `fill` functions store its
        // address.
        fill(data, list[static_cast<std::size_t>(level)]);
        package->LevelIndexToConfigData.emplace(level, std::move(data));
    }
    return package;
}

template <typename Package>
std::optional<int> MaxLevelOf(const std::shared_ptr<Package>& package) {
    // An empty optional means no package. It can't be mixed up with 0, which is the answer for a
    // kind that has one level.
    return package != nullptr ? std::optional<int>(package->MaxLevelIndexProvided) : std::nullopt;
}

template <typename Package>
const AbilityInfoConfig* CardOf(const std::shared_ptr<Package>& package, int levelIndex) {
    if (package == nullptr) {
        return nullptr;
    }
    // find leaves the map unchanged for an unknown level. With levels 0 to 2, asking for 3 or -1
    // gives null.
    const auto found = package->LevelIndexToConfigData.find(levelIndex);
    return found != package->LevelIndexToConfigData.end() ? found->second.LevelCardData : nullptr;
}

// The kind's entry of the buff collection; null when the collection or the entry is missing.
template <typename Buff>
const Buff* EntryOf(const std::shared_ptr<PlayerBuffConfigDataCollection>& buffs,
                    std::shared_ptr<Buff> PlayerBuffConfigDataCollection::*entry) {
    // The raw pointer does not own the entry; the collection has to outlive its use.
    return buffs != nullptr ? ((*buffs).*entry).get() : nullptr;
}

void LogCardInfoGetterMissing(AbilityCardType type) {
    CustomLogger::LogValidator("--------[VALIDATOR]--------");
    CustomLogger::LogValidator("ABILITY TYPE IS VALIDATED BUT NO GETTER FOR CARD INFO: " + ToString(type));
    // 27 dashes, as wide as the heading line above.
    CustomLogger::LogValidator(std::string(27, '-'));
}

}  // namespace

// May be called again with other configs: the list is emptied and each builder overwrites its
// package, with null where data is now missing.
void AbilitiesValidatorController::Initialize(
    std::shared_ptr<PlayerBuffConfigDataCollection> playerBuffsConfig,
    std::shared_ptr<AbilitiesTreesConfig> abilityTreesConfig) {
    // The builders read the configs from these members, so they are set first. Replacing them can
    // free the old configs, so card pointers handed out earlier must not be used after this.
    _playerBuffsConfig = std::move(playerBuffsConfig);
    _abilityTreesConfig = std::move(abilityTreesConfig);
    // Without this a second call would list kinds twice and keep those whose data has gone.
    _validatedAbilities.clear();
    // The order of these calls is the order of _validatedAbilities, and so of the list that
    // GetOnlyValidatedOriginalAbilitiesTypes returns.
    ValidateAbility_IncreaseHP();
    ValidateAbility_IncreaseFireSpeed();
    ValidateAbility_IncreaseDamage();
    ValidateAbility_CriticalHit();
    ValidateAbility_MoveSpeed();
    ValidateAbility_Ricochet();
    ValidateAbility_MultipleArrows();
    ValidateAbility_PlayerShield();
    ValidateAbility_WallImprovement();
    ValidateAbility_Barricade();
    ValidateAbility_LifeDrain();
    ValidateAbility_CoinsIncome();
    ValidateAbility_CircleBlade();
    ValidateAbility_ToxicArrow();
    ValidateAbility_FrostArrow();
    ValidateAbility_FireArrow();
    ValidateAbility_ElectricPushBack();
    ValidateAbility_ExplosionShot();
    ValidateAbility_HeadShot();
}

// Each builder names the kind's entry of the buff collection, its step list and how a step becomes
// the level's value. A kind that validates joins the list of validated kinds.

void AbilitiesValidatorController::ValidateAbility_IncreaseHP() {
    // The package member is assigned even when the build fails, so a package from an earlier
    // Initialize does not stay behind.
    ValidatedPackage_IncreaseHP = BuildPackage<::ValidatedPackage_IncreseHP>(
        AbilityCardType::IncreasePlayerMaxHP, _abilityTreesConfig.get(),
        EntryOf(_playerBuffsConfig, &PlayerBuffConfigDataCollection::IncreasePlayerHPBuffConfig),
        &BuffData_IncreasePlayerHP::OriginalHealthMultiplyer_Steos, ABILITY_MESSAGES,
        [](ValidatedData_IncreaseHP& data, float step) { data.LevelHPMultiplyer = step; });
    // Null means BuildPackage has already logged the reason; the kind is simply left out of the
    // list.
    if (ValidatedPackage_IncreaseHP != nullptr) {
        _validatedAbilities.push_back(AbilityCardType::IncreasePlayerMaxHP);
    }
}

void AbilitiesValidatorController::ValidateAbility_IncreaseFireSpeed() {
    // The step goes into the level record unchanged; no conversion between multiplier and
    // percentage takes place here.
    ValidatedPackage_IncreaseFireSpeed = BuildPackage<::ValidatedPackage_FireSpeed>(
        AbilityCardType::IncreaseFireSpeed, _abilityTreesConfig.get(),
        EntryOf(_playerBuffsConfig, &PlayerBuffConfigDataCollection::IncreasePlayerFireSpeedConfig),
        &BuffData_IncreasePlayerFireSpeed::OriginalCoolDownMultiplyer_Steps, ABILITY_MESSAGES,
        [](ValidatedData_FireSpeed& data, float step) { data.SpeedIncreasePercentage = step; });
    if (ValidatedPackage_IncreaseFireSpeed != nullptr) {
        _validatedAbilities.push_back(AbilityCardType::IncreaseFireSpeed);
    }
}

void AbilitiesValidatorController::ValidateAbility_IncreaseDamage() {
    // As with fire speed, the step value is taken over as it stands, without scaling.
    ValidatedPackage_IncreaseFireDamage = BuildPackage<::ValidatedPackage_IncreaseDamage>(
        AbilityCardType::IncreasePlayerDamage, _abilityTreesConfig.get(),
        EntryOf(_playerBuffsConfig, &PlayerBuffConfigDataCollection::IncreasePlayerDamageConfig),
        &BuffData_IncreasePlayerAttackDamage::OriginalDamageMultiplyer_Steps, ABILITY_MESSAGES,
        [](ValidatedData_IncreaseDamage& data, float step) { data.DamageIncreasePercentage = step; });
    if (ValidatedPackage_IncreaseFireDamage != nullptr) {
        _validatedAbilities.push_back(AbilityCardType::IncreasePlayerDamage);
    }
}

void AbilitiesValidatorController::ValidateAbility_CriticalHit() {
    // The step is stored as the level's new chance and is not added to the one of the level
    // before.
    ValidatedPackage_CritialHitChance = BuildPackage<::ValidatedPackage_CriticalHitChance>(
        AbilityCardType::IncreaseCriticalHitChance, _abilityTreesConfig.get(),
        EntryOf(_playerBuffsConfig, &PlayerBuffConfigDataCollection::IncreaseCriticalChanceHitConfig),
        &BuffData_CriticalChanceHit::NewCriticalChanceValue_Steps, ABILITY_MESSAGES,
        [](ValidatedData_CriticalHitChance& data, float step) { data.CriticalChanceNewPercentage = step; });
    if (ValidatedPackage_CritialHitChance != nullptr) {
        _validatedAbilities.push_back(AbilityCardType::IncreaseCriticalHitChance);
    }
}

void AbilitiesValidatorController::ValidateAbility_MoveSpeed() {
    // The leading `::` picks the package type. Inside this class the bare name means the member
    // that is being assigned.
    ValidatedPackage_MoveSpeed = BuildPackage<::ValidatedPackage_MoveSpeed>(
        AbilityCardType::MoveSpeed, _abilityTreesConfig.get(),
        EntryOf(_playerBuffsConfig, &PlayerBuffConfigDataCollection::MoveSPeedConfigData),
        &BuffData_PlayerMoveSpeed::MoveSpeedmultiplyer_Steps, ABILITY_MESSAGES,
        [](ValidatedData_MoveSpeed& data, float step) { data.MoveSpeedMultiplyer = step; });
    if (ValidatedPackage_MoveSpeed != nullptr) {
        _validatedAbilities.push_back(AbilityCardType::MoveSpeed);
    }
}

void AbilitiesValidatorController::ValidateAbility_Ricochet() {
    ValidatedPackage_Ricochet = BuildPackage<::ValidatedPackage_Ricochet>(
        AbilityCardType::Ricochet, _abilityTreesConfig.get(),
        EntryOf(_playerBuffsConfig, &PlayerBuffConfigDataCollection::RicochetConfigData),
        &RicochetConfigData::RicochetMultiplicators, ABILITY_MESSAGES,
        [](ValidatedData_Ricochet& data, const RicochetMultiplicatorData& step) {
            // Keeps the address of the step in the config list. The parameter has to stay a
            // reference: taken by value, the pointer would refer to a copy that ends with the
            // call.
            data.NewRicochetConfig = &step;
        });
    if (ValidatedPackage_Ricochet != nullptr) {
        _validatedAbilities.push_back(AbilityCardType::Ricochet);
    }
}

void AbilitiesValidatorController::ValidateAbility_MultipleArrows() {
    ValidatedPackage_MultipleArrows = BuildPackage<::ValidatedPackage_MultipleArrows>(
        AbilityCardType::MultipleArrows, _abilityTreesConfig.get(),
        EntryOf(_playerBuffsConfig, &PlayerBuffConfigDataCollection::MultipleArrowsConfigData),
        &MultipleArrowsConfigData::NewAmountOfArrowsFromOneShot, ABILITY_MESSAGES,
        [](ValidatedData_MultipleArrows& data, const MultipleArrowShootConfig& step) {
            // Points into the config list, as for Ricochet, so the level sees the shoot config
            // itself.
            data.NewShootConfig = &step;
        });
    if (ValidatedPackage_MultipleArrows != nullptr) {
        _validatedAbilities.push_back(AbilityCardType::MultipleArrows);
    }
}

void AbilitiesValidatorController::ValidateAbility_PlayerShield() {
    ValidatedPackage_PlayerShield = BuildPackage<::ValidatedPackage_Shield>(
        AbilityCardType::PlayerShield, _abilityTreesConfig.get(),
        EntryOf(_playerBuffsConfig, &PlayerBuffConfigDataCollection::BuffDataPlayerShield),
        &BuffData_PlayerShield::ShieldConfig_Steps, ABILITY_MESSAGES,
        [](ValidatedData_Shield& data, const ShieldAbilityConfig& step) {
            // The level refers to the whole shield step, so a field added to ShieldAbilityConfig
            // is reachable without a change here.
            data.ShieldLevelConfigData = &step;
        });
    if (ValidatedPackage_PlayerShield != nullptr) {
        _validatedAbilities.push_back(AbilityCardType::PlayerShield);
    }
}

void AbilitiesValidatorController::ValidateAbility_WallImprovement() {
    ValidatedPackage_Walls = BuildPackage<::ValidatedPackage_Walls>(
        AbilityCardType::WallsImprovement, _abilityTreesConfig.get(),
        EntryOf(_playerBuffsConfig, &PlayerBuffConfigDataCollection::WallImprovementConfig),
        &BuffData_WallImprovement::WallConfigSteps, ABILITY_MESSAGES,
        [](ValidatedData_Walls& data, const WallImprovementConfigData& step) {
            // Only the climb time multiplier is taken from the step. Another field of the wall
            // step would need its own member in the level record and a line here.
            data.ClimbTimeMultiplyer = step.ClimbTimeMultiplyer;
        });
    if (ValidatedPackage_Walls != nullptr) {
        _validatedAbilities.push_back(AbilityCardType::WallsImprovement);
    }
}

void AbilitiesValidatorController::ValidateAbility_Barricade() {
    // The steps of this kind are strings, where the others use numbers or config records.
    ValidatedPackage_Barricade = BuildPackage<::ValidatedPackage_Barricade>(
        AbilityCardType::Barricade, _abilityTreesConfig.get(),
        EntryOf(_playerBuffsConfig, &PlayerBuffConfigDataCollection::BarricadeConfig),
        &BuffData_Barricade::BarricadeObjects, ABILITY_MESSAGES,
        [](ValidatedData_Barricade& data, const std::string& step) { data.BarricadeObject = step; });
    if (ValidatedPackage_Barricade != nullptr) {
        _validatedAbilities.push_back(AbilityCardType::Barricade);
    }
}

void AbilitiesValidatorController::ValidateAbility_LifeDrain() {
    // LifeDrainConfig names three things here: the entry in the buff collection, the step list
    // inside that entry, and the type of one step.
    ValidatedPackage_LifeDrain = BuildPackage<::ValidatedPackage_LifeDrain>(
        AbilityCardType::LifeDrain, _abilityTreesConfig.get(),
        EntryOf(_playerBuffsConfig, &PlayerBuffConfigDataCollection::LifeDrainConfig),
        &BuffData_LifeDrain::LifeDrainConfig, ABILITY_MESSAGES,
        [](ValidatedData_LifeDrain& data, const LifeDrainConfig& step) { data.LifeDrainData = &step; });
    if (ValidatedPackage_LifeDrain != nullptr) {
        _validatedAbilities.push_back(AbilityCardType::LifeDrain);
    }
}

void AbilitiesValidatorController::ValidateAbility_CoinsIncome() {
    // The steps are whole numbers, one income value per level.
    ValidatedPackage_CoinsIncome = BuildPackage<::ValidatedPackage_CoinsIncome>(
        AbilityCardType::CoinsIncome, _abilityTreesConfig.get(),
        EntryOf(_playerBuffsConfig, &PlayerBuffConfigDataCollection::CoinsConfig),
        &AbilityConfigData_Coins::CoinsIncomeSteps, ABILITY_MESSAGES,
        [](ValidatedData_CoinsIncome& data, int step) { data.CoinsIncome = step; });
    if (ValidatedPackage_CoinsIncome != nullptr) {
        _validatedAbilities.push_back(AbilityCardType::CoinsIncome);
    }
}

void AbilitiesValidatorController::ValidateAbility_CircleBlade() {
    // CircleBladeConfig is likewise the collection's entry, the step list and the step type; `::`
    // in the lambda marks the type.
    ValidatedPackage_CircleBlade = BuildPackage<::ValidatedPackage_CircelBlade>(
        AbilityCardType::CircleBlade, _abilityTreesConfig.get(),
        EntryOf(_playerBuffsConfig, &PlayerBuffConfigDataCollection::CircleBladeConfig),
        &AbilityConfigData_CircleBlade::CircleBladeConfig, ABILITY_MESSAGES,
        [](ValidatedData_CircelBlade& data, const ::CircleBladeConfig& step) {
            data.CircleBladeConfig = &step;
        });
    if (ValidatedPackage_CircleBlade != nullptr) {
        _validatedAbilities.push_back(AbilityCardType::CircleBlade);
    }
}

void AbilitiesValidatorController::ValidateAbility_ToxicArrow() {
    // Fetched ahead of the build because it is needed twice: for its step list and, afterwards, as
    // the general data of the package.
    const ::BuffData_Poison* buff =
        EntryOf(_playerBuffsConfig, &PlayerBuffConfigDataCollection::BuffData_Poison);
    // The buff may still be null at this point; BuildPackage checks it and logs code 4, or code 5
    // when its step list is empty.
    ValidatedPackage_ToxicArrow = BuildPackage<::ValidatedPackage_ToxicArrow>(
        AbilityCardType::ToxicArrow, _abilityTreesConfig.get(), buff,
        &BuffData_Poison::BuffData_Poison_LevelRelateds, ARROW_MESSAGES,
        [](ValidatedData_ToxicArrow& data, const BuffData_Poison_LevelRelated& step) {
            data.LevelConfigData = &step;
        });
    if (ValidatedPackage_ToxicArrow != nullptr) {
        // Set after the null test because a failed build leaves no package to write to. A package
        // exists only if `buff` was not null, so BuffGeneralData is never null in a validated
        // package.
        ValidatedPackage_ToxicArrow->BuffGeneralData = buff;
        _validatedAbilities.push_back(AbilityCardType::ToxicArrow);
    }
}

void AbilitiesValidatorController::ValidateAbility_FrostArrow() {
    const ::BuffData_Frost* buff =
        EntryOf(_playerBuffsConfig, &PlayerBuffConfigDataCollection::BuffData_Frost);
    // Built like ToxicArrow: level values come from the step list, and what holds for the whole
    // kind is reached through BuffGeneralData.
    ValidatedPackage_FrostArrow = BuildPackage<::ValidatedPackage_FrostArrow>(
        AbilityCardType::FrostArrow, _abilityTreesConfig.get(), buff,
        &BuffData_Frost::BuffData_Frost_LevelRelateds, ARROW_MESSAGES,
        [](ValidatedData_FrostArrow& data, const BuffData_Frost_LevelRelated& step) {
            data.LevelConfigData = &step;
        });
    if (ValidatedPackage_FrostArrow != nullptr) {
        // A plain pointer into the buff collection, which _playerBuffsConfig keeps alive.
        ValidatedPackage_FrostArrow->BuffGeneralData = buff;
        _validatedAbilities.push_back(AbilityCardType::FrostArrow);
    }
}

void AbilitiesValidatorController::ValidateAbility_FireArrow() {
    const ::BuffData_Fire* buff = EntryOf(_playerBuffsConfig, &PlayerBuffConfigDataCollection::BuffData_Fire);
    // Reports missing data with codes 4 and 5, like the toxic and frost arrows.
    ValidatedPackage_FireArrow = BuildPackage<::ValidatedPackage_FireArrow>(
        AbilityCardType::FireArrow, _abilityTreesConfig.get(), buff, &BuffData_Fire::LevelRelatedConfigData,
        ARROW_MESSAGES, [](ValidatedData_FireArrow& data, const BuffData_Fire_LevelRelated& step) {
            data.LevelConfigData = &step;
        });
    if (ValidatedPackage_FireArrow != nullptr) {
        // BuildPackage fills in levels and cards only, so the general data has to be added here.
        ValidatedPackage_FireArrow->BuffGeneralData = buff;
        _validatedAbilities.push_back(AbilityCardType::FireArrow);
    }
}

void AbilitiesValidatorController::ValidateAbility_ElectricPushBack() {
    const VisualsAbilityConfig_ElectricShot* buff =
        EntryOf(_playerBuffsConfig, &PlayerBuffConfigDataCollection::ElectricShotConfig);
    // Has general data like the arrow kinds but reports missing data with the common codes 2 and
    // 3.
    ValidatedPackage_ElectricPushBack = BuildPackage<::ValidatedPackage_ElectricPushBack>(
        AbilityCardType::ElectricPushBack, _abilityTreesConfig.get(), buff,
        &VisualsAbilityConfig_ElectricShot::ElectricShotConfigs, ABILITY_MESSAGES,
        [](ValidatedData_ElectricPushBack& data, const ::ElectrickShotConfig& step) {
            // The field and its type share a name; `::` in the parameter list refers to the type.
            data.ElectrickShotConfig = &step;
        });
    if (ValidatedPackage_ElectricPushBack != nullptr) {
        ValidatedPackage_ElectricPushBack->BuffGeneralData = buff;
        _validatedAbilities.push_back(AbilityCardType::ElectricPushBack);
    }
}

void AbilitiesValidatorController::ValidateAbility_ExplosionShot() {
    const ::BuffData_ExplosionShot* buff =
        EntryOf(_playerBuffsConfig, &PlayerBuffConfigDataCollection::BuffData_ExplosionShot);
    // The step list has the same field name as the one for fire arrows, but its elements are of
    // another type, which is why the lambda differs.
    ValidatedPackage_ExplosionShot = BuildPackage<::ValidatedPackage_ExplosionShot>(
        AbilityCardType::ExplosionShot, _abilityTreesConfig.get(), buff,
        &BuffData_ExplosionShot::LevelRelatedConfigData, ABILITY_MESSAGES,
        [](ValidatedData_ExplosionShot& data, const BuffData_ExplosionShot_LevelRelated& step) {
            data.LevelConfigData = &step;
        });
    if (ValidatedPackage_ExplosionShot != nullptr) {
        ValidatedPackage_ExplosionShot->BuffGeneralData = buff;
        _validatedAbilities.push_back(AbilityCardType::ExplosionShot);
    }
}

void AbilitiesValidatorController::ValidateAbility_HeadShot() {
    const ::BuffData_HeadShot* buff =
        EntryOf(_playerBuffsConfig, &PlayerBuffConfigDataCollection::BuffData_HeadShot);
    // The enum value is spelled Headshot, while the package and the buff entry are spelled
    // HeadShot.
    ValidatedPackage_HeadShot = BuildPackage<::ValidatedPackage_HeadShot>(
        AbilityCardType::Headshot, _abilityTreesConfig.get(), buff,
        &BuffData_HeadShot::LevelRelatedConfigData, ABILITY_MESSAGES,
        [](ValidatedData_HeadShot& data, const BuffData_HeadShot_LevelRelated& step) {
            data.LevelConfigData = &step;
        });
    if (ValidatedPackage_HeadShot != nullptr) {
        ValidatedPackage_HeadShot->BuffGeneralData = buff;
        _validatedAbilities.push_back(AbilityCardType::Headshot);
    }
}

// Repairs the loaded save in two passes. The first lowers levels that are too high and sets
// unknown kinds to None; the second removes the None entries. With a top level of 2, a saved level
// 5 becomes 2, while an ability whose config is missing disappears from its area.
void AbilitiesValidatorController::ValidatePlayerSaveData() {
    // A start-up whose save step failed goes on without a facade; there is nothing to repair then.
    if (GameSaveDataHelper::Instance == nullptr || GameSaveDataHelper::Instance->SaveData() == nullptr) {
        CustomLogger::LogValidator("No loaded save data to validate");
        return;
    }
    // A reference, so the repairs reach the loaded save data itself.
    const auto& areas = GameSaveDataHelper::Instance->SaveData()->GameAreaSaveData;
    for (const auto& area : areas) {
        if (area == nullptr || area->AreaSaveData == nullptr) {
            continue;
        }
        for (const auto& ability : area->AreaSaveData->AvailableAbilities) {
            if (ability != nullptr) {
                // Edits the record in place and removes nothing, so the list being walked keeps
                // its size.
                ShrinkAbilitySaveData(*ability);
            }
        }
    }
    // Comes after the first pass so that kinds just set to None are removed along with those that
    // were saved as None.
    for (const auto& area : areas) {
        if (area == nullptr || area->AreaSaveData == nullptr) {
            continue;
        }
        // The survivors are gathered in a new list, which avoids erasing during the walk and keeps
        // their order. Adding copies the shared pointer, so the records stay the same objects.
        eng::nrbf::List<std::shared_ptr<AbilityInPocketData>> kept;
        for (const auto& ability : area->AreaSaveData->AvailableAbilities) {
            // A null entry is as empty as one of kind None: nothing would ever apply it.
            if (ability == nullptr || ability->AbilityType == AbilityCardType::None) {
                CustomLogger::LogValidator("REMOVING RUDIMENTS FROM SAVES");
                continue;
            }
            kept.Add(ability);
        }
        // Runs after the inner loop has ended, because it replaces the list that the loop was
        // reading.
        area->AreaSaveData->AvailableAbilities = std::move(kept);
    }
}

// Brings one record into the range 0 to the kind's top level. With a top level of 2, level 1
// stays, 5 becomes 2 and -1 becomes 0; a kind that isn't validated becomes None at level 0.
void AbilitiesValidatorController::ShrinkAbilitySaveData(AbilityInPocketData& saveData) const {
    // None is not among the validated kinds, so such a record also takes the first branch and
    // stays None.
    const std::optional<int> maxLevel =
        IsValidated(saveData.AbilityType) ? MaxLevelIndexOf(saveData.AbilityType) : std::nullopt;
    if (!maxLevel.has_value()) {
        CustomLogger::LogValidator("--------[ABILITY-VALIDATOR]--------");
        CustomLogger::LogValidator("PLAYER HAVE ABILITY THAT IS NOT VALIDATED");
        // Logged before the type is overwritten, or the message would name None instead of the
        // lost ability.
        CustomLogger::LogValidator("FORCE SET TO NULL ABILITY: " + ToString(saveData.AbilityType));
        CustomLogger::LogValidator(std::string(35, '-'));
        saveData.AbilityType = AbilityCardType::None;
        saveData.AbilityLevelIndex = 0;
        return;
    }
    // Has to be tested before the upper limit: -1 is also at or below the top level and would pass
    // there as valid.
    if (saveData.AbilityLevelIndex < 0) {
        // No level below the first exists; a damaged save gets the first level back.
        CustomLogger::LogValidator("--------[VALIDATOR]--------");
        CustomLogger::LogValidator("RESET NEGATIVE LEVEL " + std::to_string(saveData.AbilityLevelIndex) +
                                   " TO 0 FOR: " + ToString(saveData.AbilityType));
        CustomLogger::LogValidator(std::string(27, '-'));
        saveData.AbilityLevelIndex = 0;
        return;
    }
    // Levels from 0 to the top level leave without a change or a message.
    if (saveData.AbilityLevelIndex <= *maxLevel) {
        return;
    }
    CustomLogger::LogValidator("--------[VALIDATOR]--------");
    CustomLogger::LogValidator("SHRINK SAVE DATA FOR: " + ToString(saveData.AbilityType));
    CustomLogger::LogValidator(std::string(27, '-'));
    // The top level is an index, not a count, so it can be stored as it is.
    saveData.AbilityLevelIndex = *maxLevel;
}

// With a top level of 2, index 2 can be offered and index 3 cannot. Only the upper limit is
// tested; a negative index is not turned down here.
bool AbilitiesValidatorController::CheckIfAbilityIsAvailableToOfferForPlayer(AbilityCardType type,
                                                                             int levelIndexToCheck) const {
    if (!IsValidated(type)) {
        return false;
    }
    const std::optional<int> maxLevel = MaxLevelIndexOf(type);
    return maxLevel.has_value() && *maxLevel >= levelIndexToCheck;
}

// The card belongs to the trees config, so the pointer must not be kept past the next Initialize.
// Null can mean a kind without a package or a level outside it, and neither is logged here.
const AbilityInfoConfig* AbilitiesValidatorController::GetAbilityCardInfo(AbilityCardType type,
                                                                          int levelIndex) const {
    // There is no default case, so a compiler that warns about unhandled enum values can point out
    // a new kind that was forgotten.
    switch (type) {
        case AbilityCardType::IncreasePlayerMaxHP:
            return CardOf(ValidatedPackage_IncreaseHP, levelIndex);
        case AbilityCardType::IncreaseFireSpeed:
            return CardOf(ValidatedPackage_IncreaseFireSpeed, levelIndex);
        case AbilityCardType::IncreasePlayerDamage:
            return CardOf(ValidatedPackage_IncreaseFireDamage, levelIndex);
        case AbilityCardType::IncreaseCriticalHitChance:
            return CardOf(ValidatedPackage_CritialHitChance, levelIndex);
        case AbilityCardType::MoveSpeed:
            return CardOf(ValidatedPackage_MoveSpeed, levelIndex);
        case AbilityCardType::Ricochet:
            return CardOf(ValidatedPackage_Ricochet, levelIndex);
        case AbilityCardType::MultipleArrows:
            return CardOf(ValidatedPackage_MultipleArrows, levelIndex);
        case AbilityCardType::PlayerShield:
            return CardOf(ValidatedPackage_PlayerShield, levelIndex);
        case AbilityCardType::WallsImprovement:
            return CardOf(ValidatedPackage_Walls, levelIndex);
        case AbilityCardType::Barricade:
            return CardOf(ValidatedPackage_Barricade, levelIndex);
        case AbilityCardType::LifeDrain:
            return CardOf(ValidatedPackage_LifeDrain, levelIndex);
        case AbilityCardType::CoinsIncome:
            return CardOf(ValidatedPackage_CoinsIncome, levelIndex);
        case AbilityCardType::CircleBlade:
            return CardOf(ValidatedPackage_CircleBlade, levelIndex);
        case AbilityCardType::ElectricPushBack:
            return CardOf(ValidatedPackage_ElectricPushBack, levelIndex);
        case AbilityCardType::ToxicArrow:
            return CardOf(ValidatedPackage_ToxicArrow, levelIndex);
        case AbilityCardType::FrostArrow:
            return CardOf(ValidatedPackage_FrostArrow, levelIndex);
        case AbilityCardType::FireArrow:
            return CardOf(ValidatedPackage_FireArrow, levelIndex);
        case AbilityCardType::ExplosionShot:
            return CardOf(ValidatedPackage_ExplosionShot, levelIndex);
        case AbilityCardType::Headshot:
            return CardOf(ValidatedPackage_HeadShot, levelIndex);
        // None leaves the switch and is logged below, as is a value outside the enum.
        case AbilityCardType::None:
            break;
    }
    LogCardInfoGetterMissing(type);
    return nullptr;
}

// Gives the validated kinds that are not in AbilitiesFromTalents, in the order they were
// validated. The result is a new list that the caller may change.
std::vector<AbilityCardType> AbilitiesValidatorController::GetOnlyValidatedOriginalAbilitiesTypes() const {
    std::vector<AbilityCardType> original;
    for (AbilityCardType type : _validatedAbilities) {
        if (std::find(AbilitiesFromTalents.begin(), AbilitiesFromTalents.end(), type) ==
            AbilitiesFromTalents.end()) {
            original.push_back(type);
        }
    }
    return original;
}

// The packages are of different types, so each kind needs its own case here and in
// GetAbilityCardInfo. A new kind missing from this switch would have no top level: it would not be
// offered, and ShrinkAbilitySaveData would set it to None in saves.
std::optional<int> AbilitiesValidatorController::MaxLevelIndexOf(AbilityCardType type) const {
    switch (type) {
        case AbilityCardType::IncreasePlayerMaxHP:
            return MaxLevelOf(ValidatedPackage_IncreaseHP);
        case AbilityCardType::IncreaseFireSpeed:
            return MaxLevelOf(ValidatedPackage_IncreaseFireSpeed);
        case AbilityCardType::IncreasePlayerDamage:
            return MaxLevelOf(ValidatedPackage_IncreaseFireDamage);
        case AbilityCardType::IncreaseCriticalHitChance:
            return MaxLevelOf(ValidatedPackage_CritialHitChance);
        case AbilityCardType::MoveSpeed:
            return MaxLevelOf(ValidatedPackage_MoveSpeed);
        case AbilityCardType::Ricochet:
            return MaxLevelOf(ValidatedPackage_Ricochet);
        case AbilityCardType::MultipleArrows:
            return MaxLevelOf(ValidatedPackage_MultipleArrows);
        case AbilityCardType::PlayerShield:
            return MaxLevelOf(ValidatedPackage_PlayerShield);
        case AbilityCardType::WallsImprovement:
            return MaxLevelOf(ValidatedPackage_Walls);
        case AbilityCardType::Barricade:
            return MaxLevelOf(ValidatedPackage_Barricade);
        case AbilityCardType::LifeDrain:
            return MaxLevelOf(ValidatedPackage_LifeDrain);
        case AbilityCardType::CoinsIncome:
            return MaxLevelOf(ValidatedPackage_CoinsIncome);
        case AbilityCardType::CircleBlade:
            return MaxLevelOf(ValidatedPackage_CircleBlade);
        case AbilityCardType::ElectricPushBack:
            return MaxLevelOf(ValidatedPackage_ElectricPushBack);
        case AbilityCardType::ToxicArrow:
            return MaxLevelOf(ValidatedPackage_ToxicArrow);
        case AbilityCardType::FrostArrow:
            return MaxLevelOf(ValidatedPackage_FrostArrow);
        case AbilityCardType::FireArrow:
            return MaxLevelOf(ValidatedPackage_FireArrow);
        case AbilityCardType::ExplosionShot:
            return MaxLevelOf(ValidatedPackage_ExplosionShot);
        case AbilityCardType::Headshot:
            return MaxLevelOf(ValidatedPackage_HeadShot);
        // None has no package; leaving the switch gives the same empty result as a kind whose
        // package is null.
        case AbilityCardType::None:
            break;
    }
    return std::nullopt;
}

// A linear search is enough: the builders add at most 19 kinds.
bool AbilitiesValidatorController::IsValidated(AbilityCardType type) const {
    return std::find(_validatedAbilities.begin(), _validatedAbilities.end(), type) !=
           _validatedAbilities.end();
}

/*
 * Gathers the per-kind ability configs into one object of shared pointers and lists those members,
 * by name and member pointer, for a visitor. The members hold the data, while DescribeFields holds
 * none and reads none: it only tells a caller which members exist and how to reach them. The two
 * lists are kept in step by hand, in the same order, so a change to one needs the matching change
 * in the other. Copying the collection copies pointers only, so both copies then refer to the same
 * config objects.
 */
#pragma once

#include <memory>

#include "combat/abilities/config/AbilityConfigData_CircleBlade.h"
#include "combat/abilities/config/AbilityConfigData_Coins.h"
#include "combat/abilities/config/BuffData_Barricade.h"
#include "combat/abilities/config/BuffData_CriticalChanceHit.h"
#include "combat/abilities/config/BuffData_ExplosionShot.h"
#include "combat/abilities/config/BuffData_Fire.h"
#include "combat/abilities/config/BuffData_Frost.h"
#include "combat/abilities/config/BuffData_HeadShot.h"
#include "combat/abilities/config/BuffData_IncreasePlayerAttackDamage.h"
#include "combat/abilities/config/BuffData_IncreasePlayerFireSpeed.h"
#include "combat/abilities/config/BuffData_IncreasePlayerHP.h"
#include "combat/abilities/config/BuffData_LifeDrain.h"
#include "combat/abilities/config/BuffData_PlayerMoveSpeed.h"
#include "combat/abilities/config/BuffData_PlayerShield.h"
#include "combat/abilities/config/BuffData_Poison.h"
#include "combat/abilities/config/BuffData_WallImprovement.h"
#include "combat/abilities/config/MultipleArrowsConfigData.h"
#include "combat/abilities/config/RicochetConfigData.h"
#include "combat/abilities/config/VisualsAbilityConfig_ElectricShot.h"

// Per-level values of every ability kind, with the shared effect data of the kinds that need it.
// An entry left out of the content file is null: its kind is then missing for the run.
class PlayerBuffConfigDataCollection {
public:
    // Every pointer starts out null, since shared_ptr default-constructs empty, so test an entry
    // before dereferencing it.
    std::shared_ptr<::BuffData_IncreasePlayerHP> IncreasePlayerHPBuffConfig;
    std::shared_ptr<::BuffData_IncreasePlayerFireSpeed> IncreasePlayerFireSpeedConfig;
    std::shared_ptr<::BuffData_IncreasePlayerAttackDamage> IncreasePlayerDamageConfig;
    std::shared_ptr<::BuffData_CriticalChanceHit> IncreaseCriticalChanceHitConfig;
    std::shared_ptr<::BuffData_PlayerMoveSpeed> MoveSPeedConfigData;
    // The leading :: is needed because the member has the same name as its type; inside the class
    // the plain name would mean the member, not the type.
    std::shared_ptr<::RicochetConfigData> RicochetConfigData;
    std::shared_ptr<::MultipleArrowsConfigData> MultipleArrowsConfigData;
    std::shared_ptr<::BuffData_PlayerShield> BuffDataPlayerShield;
    std::shared_ptr<::BuffData_WallImprovement> WallImprovementConfig;
    std::shared_ptr<::BuffData_Barricade> BarricadeConfig;
    std::shared_ptr<::BuffData_LifeDrain> LifeDrainConfig;
    std::shared_ptr<::AbilityConfigData_Coins> CoinsConfig;
    std::shared_ptr<::AbilityConfigData_CircleBlade> CircleBladeConfig;
    std::shared_ptr<::VisualsAbilityConfig_ElectricShot> ElectricShotConfig;
    // From here on each member again shares its type's name, so the :: must stay in these
    // declarations too.
    std::shared_ptr<::BuffData_Poison> BuffData_Poison;
    std::shared_ptr<::BuffData_Frost> BuffData_Frost;
    std::shared_ptr<::BuffData_Fire> BuffData_Fire;
    std::shared_ptr<::BuffData_ExplosionShot> BuffData_ExplosionShot;
    std::shared_ptr<::BuffData_HeadShot> BuffData_HeadShot;

    // Calls the visitor once per member with a string and a pointer to member. It is static, so
    // the visitor must bring its own object: given obj and the first pair, obj.*member is
    // obj.IncreasePlayerHPBuffConfig. The pointer type differs from call to call, so F needs a
    // generic or overloaded call operator. F& takes a named visitor, not a temporary, and whatever
    // state it gathers stays with the caller.
    template <typename F>
    static void DescribeFields(F& field) {
        field("IncreasePlayerHPBuffConfig", &PlayerBuffConfigDataCollection::IncreasePlayerHPBuffConfig);
        field("IncreasePlayerFireSpeedConfig",
              &PlayerBuffConfigDataCollection::IncreasePlayerFireSpeedConfig);
        field("IncreasePlayerDamageConfig", &PlayerBuffConfigDataCollection::IncreasePlayerDamageConfig);
        field("IncreaseCriticalChanceHitConfig",
              &PlayerBuffConfigDataCollection::IncreaseCriticalChanceHitConfig);
        // The string repeats the member's unusual capital P. The compiler does not compare strings
        // with member names, so renaming a member leaves its string as it was.
        field("MoveSPeedConfigData", &PlayerBuffConfigDataCollection::MoveSPeedConfigData);
        field("RicochetConfigData", &PlayerBuffConfigDataCollection::RicochetConfigData);
        field("MultipleArrowsConfigData", &PlayerBuffConfigDataCollection::MultipleArrowsConfigData);
        field("BuffDataPlayerShield", &PlayerBuffConfigDataCollection::BuffDataPlayerShield);
        field("WallImprovementConfig", &PlayerBuffConfigDataCollection::WallImprovementConfig);
        field("BarricadeConfig", &PlayerBuffConfigDataCollection::BarricadeConfig);
        field("LifeDrainConfig", &PlayerBuffConfigDataCollection::LifeDrainConfig);
        field("CoinsConfig", &PlayerBuffConfigDataCollection::CoinsConfig);
        field("CircleBladeConfig", &PlayerBuffConfigDataCollection::CircleBladeConfig);
        field("ElectricShotConfig", &PlayerBuffConfigDataCollection::ElectricShotConfig);
        // Here the qualified name selects the member, not the global type of the same name, so the
        // visitor receives a pointer to a shared_ptr member.
        field("BuffData_Poison", &PlayerBuffConfigDataCollection::BuffData_Poison);
        field("BuffData_Frost", &PlayerBuffConfigDataCollection::BuffData_Frost);
        field("BuffData_Fire", &PlayerBuffConfigDataCollection::BuffData_Fire);
        field("BuffData_ExplosionShot", &PlayerBuffConfigDataCollection::BuffData_ExplosionShot);
        field("BuffData_HeadShot", &PlayerBuffConfigDataCollection::BuffData_HeadShot);
    }
};

/*
 * Builds made-up ability data in memory, so tests can set up the validator without game assets.
 * One half makes card trees, the other makes the matching step lists; OfferWorld passes both to
 * the validator with the same level count, so a card's index and a step's index run over the same
 * range. The functions share no changing state: each call allocates new objects, and a test may
 * alter its own copy without touching another's.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "combat/abilities/AbilitiesTreesConfig.h"
#include "combat/abilities/PlayerBuffConfigDataCollection.h"

namespace ability_test {

// Every kind that has data, in the order the validator builds them.
inline const std::vector<AbilityCardType> ALL_KINDS = {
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

// A card tree of `levels` cards named "<kind> <level>".
inline std::shared_ptr<AbilityTree_Config> Tree(AbilityCardType kind, int levels) {
    auto tree = std::make_shared<AbilityTree_Config>();
    tree->AbilityType = kind;
    for (int level = 0; level < levels; ++level) {
        // The number in the name is the zero-based level, equal to the card's index: with three
        // levels the names end in 0, 1 and 2. Zero levels give a tree that has its kind but no
        // cards.
        tree->AbilityCardTree.push_back({ToString(kind) + " " + std::to_string(level), "card_icon", "text"});
    }
    return tree;
}

// Card trees of `levels` cards for the given kinds only: the other kinds stay out of the game.
inline std::shared_ptr<AbilitiesTreesConfig> TreesFor(const std::vector<AbilityCardType>& kinds, int levels) {
    std::vector<std::shared_ptr<AbilityTree_Config>> trees;
    // Trees follow the order of the given list, and a kind listed twice gets two trees. An empty
    // list gives a config without trees.
    for (AbilityCardType kind : kinds) {
        trees.push_back(Tree(kind, levels));
    }
    return std::make_shared<AbilitiesTreesConfig>(std::move(trees));
}

inline std::shared_ptr<AbilitiesTreesConfig> Trees(int levels) {
    std::vector<std::shared_ptr<AbilityTree_Config>> trees;
    // Same result as TreesFor with ALL_KINDS, so a kind added to that list gets its tree here too.
    for (AbilityCardType kind : ALL_KINDS) {
        trees.push_back(Tree(kind, levels));
    }
    return std::make_shared<AbilitiesTreesConfig>(std::move(trees));
}

// Step lists of `levels` steps for every kind; step i carries values that grow with i.
inline std::shared_ptr<PlayerBuffConfigDataCollection> Buffs(int levels) {
    // Each config must exist before the loop below, which pushes into all of them through their
    // pointers. A new kind needs its config created here and its step pushed there. With zero
    // levels the configs are still set, but their lists are empty.
    auto buffs = std::make_shared<PlayerBuffConfigDataCollection>();
    buffs->IncreasePlayerHPBuffConfig = std::make_shared<BuffData_IncreasePlayerHP>();
    buffs->IncreasePlayerFireSpeedConfig = std::make_shared<BuffData_IncreasePlayerFireSpeed>();
    buffs->IncreasePlayerDamageConfig = std::make_shared<BuffData_IncreasePlayerAttackDamage>();
    buffs->IncreaseCriticalChanceHitConfig = std::make_shared<BuffData_CriticalChanceHit>();
    buffs->MoveSPeedConfigData = std::make_shared<BuffData_PlayerMoveSpeed>();
    buffs->RicochetConfigData = std::make_shared<RicochetConfigData>();
    buffs->MultipleArrowsConfigData = std::make_shared<MultipleArrowsConfigData>();
    buffs->BuffDataPlayerShield = std::make_shared<BuffData_PlayerShield>();
    buffs->WallImprovementConfig = std::make_shared<BuffData_WallImprovement>();
    buffs->BarricadeConfig = std::make_shared<BuffData_Barricade>();
    buffs->LifeDrainConfig = std::make_shared<BuffData_LifeDrain>();
    buffs->CoinsConfig = std::make_shared<AbilityConfigData_Coins>();
    buffs->CircleBladeConfig = std::make_shared<AbilityConfigData_CircleBlade>();
    buffs->ElectricShotConfig = std::make_shared<VisualsAbilityConfig_ElectricShot>();
    buffs->BuffData_Poison = std::make_shared<BuffData_Poison>();
    buffs->BuffData_Frost = std::make_shared<BuffData_Frost>();
    buffs->BuffData_Fire = std::make_shared<BuffData_Fire>();
    buffs->BuffData_ExplosionShot = std::make_shared<BuffData_ExplosionShot>();
    buffs->BuffData_HeadShot = std::make_shared<BuffData_HeadShot>();
    for (int i = 0; i < levels; ++i) {
        // Counting from i + 1 keeps the first step above the neutral 1.0: i = 0 gives 1.1, i = 1
        // gives 1.2, i = 2 gives 1.3.
        const float f = 1.0f + 0.1f * static_cast<float>(i + 1);
        buffs->IncreasePlayerHPBuffConfig->OriginalHealthMultiplyer_Steos.push_back(f);
        // A cooldown gets shorter as the level rises, so it takes the inverse: about 0.91 at the
        // first step and 0.83 at the second.
        buffs->IncreasePlayerFireSpeedConfig->OriginalCoolDownMultiplyer_Steps.push_back(1.0f / f);
        buffs->IncreasePlayerDamageConfig->OriginalDamageMultiplyer_Steps.push_back(f);
        // This is a value of its own, not a multiplier: 0.1, 0.2, 0.3 and so on. It reaches 1.0 at
        // the tenth step and passes it with more levels.
        buffs->IncreaseCriticalChanceHitConfig->NewCriticalChanceValue_Steps.push_back(
            0.1f * static_cast<float>(i + 1));
        buffs->MoveSPeedConfigData->MoveSpeedmultiplyer_Steps.push_back(f);
        // This entry is the same at every step, as are those for arrows, barricade, life drain,
        // electric shot, poison, frost, fire, explosion and headshot. A test that has to tell two
        // levels apart needs a list built from f or i, such as coins with 100, 200, 300.
        buffs->RicochetConfigData->RicochetMultiplicators.push_back({{1.0f, 0.5f}});
        buffs->MultipleArrowsConfigData->NewAmountOfArrowsFromOneShot.push_back({{1.0f, 0.5f}});
        buffs->BuffDataPlayerShield->ShieldConfig_Steps.push_back({i + 1, 5.0f});
        buffs->WallImprovementConfig->WallConfigSteps.push_back({f});
        buffs->BarricadeConfig->BarricadeObjects.push_back("Barricade");
        buffs->LifeDrainConfig->LifeDrainConfig.push_back({0.2f, 0.1f});
        buffs->CoinsConfig->CoinsIncomeSteps.push_back(100 * (i + 1));
        buffs->CircleBladeConfig->CircleBladeConfig.push_back({i + 1, 10, 2.0f});
        buffs->ElectricShotConfig->ElectricShotConfigs.push_back({5, 0.5f, 0.2f});
        buffs->BuffData_Poison->BuffData_Poison_LevelRelateds.push_back({0.3f, 3.0f, 5});
        buffs->BuffData_Frost->BuffData_Frost_LevelRelateds.push_back({0.3f, 2.0f, 0, 0.5f});
        buffs->BuffData_Fire->LevelRelatedConfigData.push_back({0.2f, 3.0f, 8});
        buffs->BuffData_ExplosionShot->LevelRelatedConfigData.push_back({0.2f, 0.5f, 3.0f});
        buffs->BuffData_HeadShot->LevelRelatedConfigData.push_back({0.05f, 0.3f});
    }
    return buffs;
}

}  // namespace ability_test

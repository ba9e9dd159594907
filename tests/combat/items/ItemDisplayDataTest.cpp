/*
 * Covers the lookups that give item abilities and scrolls their display entries, and the older
 * per-level modifier formula of ItemAbility. The lookups return a null pointer when nothing
 * matches, and the tests also check which message is logged and at which level. Names for hero
 * ability upgrades come from the ability card trees, which must be handed to the shared helper
 * before the lookup runs.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "combat/abilities/AbilitiesTreesConfig.h"
#include "combat/items/CharacterSelectionTabConfigsHelper.h"
#include "combat/items/ItemAbility.h"
#include "combat/items/ItemsAbilitiesIconsConfig.h"
#include "combat/items/ScrollConfigCollection.h"
#include "engine/core/Application.h"
#include "engine/core/LogCapture.h"

namespace {

// Two cards with different names make it visible which one is used: the test expects the first,
// never the second.
std::shared_ptr<AbilitiesTreesConfig> FireArrowCards() {
    auto tree = std::make_shared<AbilityTree_Config>();
    tree->AbilityType = AbilityCardType::FireArrow;
    AbilityInfoConfig first;
    first.CardName = "Flaming Arrows";
    AbilityInfoConfig second;
    second.CardName = "Blazing Arrows";
    tree->AbilityCardTree = {first, second};
    return std::make_shared<AbilitiesTreesConfig>(std::vector<std::shared_ptr<AbilityTree_Config>>{tree});
}

UniversalItemAbility Kind(ItemAbilityType type, AbilityCardType card = AbilityCardType::None) {
    UniversalItemAbility ability;
    ability.ItemAbilityType = type;
    ability.AbilityType = card;
    return ability;
}

}  // namespace

TEST(ItemsAbilitiesIconsConfig, AHeroAbilityUpgradeIsNamedAfterItsFirstCard) {
    eng::Application app;
    // Only the card trees are needed, so the other arguments stay null. The icon configuration is
    // given no trees of its own, and the fire arrow name can reach it only through this instance.
    CharacterSelectionTabConfigsHelper::Instance()->Initialize(nullptr, nullptr, nullptr, nullptr, nullptr,
                                                               nullptr, FireArrowCards());
    ItemsAbilitiesIconsConfig names;
    auto vitality = std::make_shared<ItemAbilityInfoConfig>();
    vitality->ItemAbilityType = ItemAbilityType::HealthIncrease;
    vitality->ItemAbilityName = "Vitality";
    names.ItemAbilitiesConfig = {vitality};

    const auto fire =
        names.GetItemAbilityIcon(Kind(ItemAbilityType::PlayerUpgrade, AbilityCardType::FireArrow));
    ASSERT_NE(fire, nullptr);
    // No entry for PlayerUpgrade was configured, so the returned one is made from the first card
    // of the FireArrow tree.
    EXPECT_EQ(fire->ItemAbilityType, ItemAbilityType::PlayerUpgrade);
    EXPECT_EQ(fire->ItemAbilityName, "Flaming Arrows");
    // Shared pointers compare by address, so an ordinary ability must return the configured entry
    // itself and not a copy.
    EXPECT_EQ(names.GetItemAbilityIcon(Kind(ItemAbilityType::HealthIncrease)), vitality);
    EXPECT_EQ(names.GetItemAbilityIcon(Kind(ItemAbilityType::RunSpeed)), nullptr);

    // Capturing starts only now, so the expected list holds just the message from the Ricochet
    // lookup, for which no tree was supplied.
    eng::LogCapture capture;
    EXPECT_EQ(names.GetItemAbilityIcon(Kind(ItemAbilityType::PlayerUpgrade, AbilityCardType::Ricochet)),
              nullptr);
    EXPECT_EQ(capture.Messages(eng::LogType::Info),
              std::vector<std::string>{"<color=red>[[[ERROR]]] Unsupported ability type</color>"});
}

TEST(ScrollConfigCollection, AScrollWithoutConfigurationIsAnEngineError) {
    ScrollConfigCollection scrolls;
    auto weapon = std::make_shared<ScrollConfig>();
    weapon->ScrollType = ScrollType::WeaponScroll;
    scrolls._availableScrolls = {weapon};
    EXPECT_EQ(scrolls.GetScrollIconByType(ScrollType::WeaponScroll), weapon);
    eng::LogCapture capture;
    EXPECT_EQ(scrolls.GetScrollIconByType(ScrollType::BootsScroll), nullptr);
    // This miss is logged as an Error, whereas an unknown hero ability above is logged as Info.
    EXPECT_EQ(capture.Messages(eng::LogType::Error),
              std::vector<std::string>{"[###] NO ICON FOR SCROLL TYPE"});
}

TEST(ItemAbility, TheModifierGrowsPerLevelAboveTheFirstAndScalesOrAdds) {
    struct Case {
        bool Multiply;
        bool LevelRelated;
        int Level;
        float Expected;
    };
    // Modifier 1.5, growth 0.25 per level, parameter 4.
    const std::vector<Case> cases = {
        {true, false, 3, 6.0f}, {false, false, 3, 5.5f}, {true, true, 1, 6.0f},
        {true, true, 3, 8.0f},  {false, true, 3, 6.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Multiply << c.LevelRelated << c.Level);
        ItemAbility ability;
        ability.ItemAbilityType = ItemAbilityType::RunSpeed;
        ability.Modifier = 1.5f;
        ability.NeedMultiplyWithOriginalValue = c.Multiply;
        ability.IsItemLevelRelated = c.LevelRelated;
        ability.ValueMultiplyerToLevel = 0.25f;
        EXPECT_FLOAT_EQ(ability.ApplyAbilityModifier(4.0f, c.Level), c.Expected);
    }
    // Asked of an ability with no field set, so the answer rests on the default values alone.
    EXPECT_FALSE(ItemAbility().ShowNeedMultiplyWithOriginalValue());
}

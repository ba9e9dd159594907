/*
 * Pins down the arithmetic by which equipped items change a hero's numbers. A test gives abilities
 * to catalogue items, equips them by writing to the loaded save, and then asks the helper for a
 * stat sum or a modified value. The helper works from the slots at the time of the call, so
 * equipping needs no further step. Multiplicative abilities are gathered into one factor k, the
 * value is scaled by it, and the additive abilities are added last.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ItemFixtures.h"
#include "combat/InMemorySaveStore.h"
#include "combat/areas/GameAreaConfigContainer.h"
#include "combat/items/CharacterSelectionTabConfigsHelper.h"
#include "engine/core/Application.h"
#include "engine/core/LogCapture.h"
#include "frame/save/GameSaveDataHelper.h"
#include "frame/save/PlayerHeroSaveData.h"

using namespace item_fixtures;

namespace {

// Compared with the captured log as a whole string, so the colour tags and the wording must match
// exactly.
const std::string OVER_REDUCE =
    "<color=red>[[[ERROR]]] OVER 100% REDUCE LOGIC. CLAMP TO ORIGINAL VALUE</color>";

// The helper over an item catalogue, with a loaded save whose four slots start empty.
class ItemRules : public ::testing::Test {
protected:
    void SetUp() override {
        _facade.Initialize(_store);
        _hero = _facade.HeroSaveData();
        // Cleared by hand so that a test sees only the weapon it equips itself; the other slots
        // are left as the fresh save provides them.
        _hero->EquippedUniversal_Weapon = nullptr;
        _armour =
            Kind(ItemType::Armour, ItemStatType::HealthIncrease, 20, {RarityType::Common, RarityType::Rare});
        _bow = Kind(ItemType::Bow, ItemStatType::DamageIncrease, 7,
                    {RarityType::Common, RarityType::Uncommon, RarityType::Rare, RarityType::Epic});
        // The amulet has data for Epic only, which lets a test equip one whose rarity the
        // catalogue does not cover.
        _amulet = Kind(ItemType::Amulet, ItemStatType::HealthIncrease, 10, {RarityType::Epic});
        _boots = Kind(ItemType::Boots, ItemStatType::HealthIncrease, 5, {RarityType::Common});
        _items->AllItems = {_armour, _bow, _amulet, _boots};
        // The helper is a shared instance that outlives a single test, so every test must hand it
        // its own catalogue or it would go on using the previous one. The tests can still change
        // abilities afterwards, because the container holds the same item objects as the fixture's
        // fields.
        Helper()->Initialize(nullptr, nullptr, nullptr, nullptr, _items, nullptr, nullptr);
    }

    CharacterSelectionTabConfigsHelper* Helper() { return CharacterSelectionTabConfigsHelper::Instance(); }

    eng::Application _app;
    std::shared_ptr<InMemorySaveStore> _store = std::make_shared<InMemorySaveStore>();
    GameSaveDataHelper _facade{std::make_shared<GameAreaConfigContainer>()};
    std::shared_ptr<PlayerHeroSaveData> _hero;
    std::shared_ptr<UniversalItemsContainer> _items = std::make_shared<UniversalItemsContainer>();
    std::shared_ptr<UniversalItem> _armour, _bow, _amulet, _boots;
};

}  // namespace

TEST_F(ItemRules, StatSumsHoldOneEntryPerStatInTheOrderFirstMet) {
    EXPECT_TRUE(Helper()->CalculateEquippedItemsStatsIncome().empty());

    // The weapon is equipped first on purpose: the health entry must still come out ahead of
    // damage, so the order follows the slots and not the order of assignment.
    _hero->EquippedUniversal_Weapon = Owned(ItemType::Bow, RarityType::Common, 1);   // 7 x 1.5 = 10
    _hero->EquippedUniversal_Armour = Owned(ItemType::Armour, RarityType::Rare, 0);  // 20
    _hero->EquippedUniversal_Boots = Owned(ItemType::Boots, RarityType::Common, 2);  // 5 x 1.5 x 2 = 15
    _hero->EquippedUniversal_Amulet =
        Owned(ItemType::Amulet, RarityType::Common, 0);  // no Common data: skipped
    const auto sums = Helper()->CalculateEquippedItemsStatsIncome();
    ASSERT_EQ(sums.size(), 2u);
    EXPECT_EQ(sums[0]->ItemStatType, ItemStatType::HealthIncrease);  // the armour slot comes first
    // Armour at level 0 gives its plain 20 and the boots give 15, merged into one entry. The
    // amulet would have raised the sum to 45 if it had not been skipped.
    EXPECT_EQ(sums[0]->StatValue, 35);
    EXPECT_EQ(sums[1]->ItemStatType, ItemStatType::DamageIncrease);
    EXPECT_EQ(sums[1]->StatValue, 10);
    EXPECT_EQ(_bow->ItemStatData->StatValue, 7);  // the catalogue is never written
}

TEST_F(ItemRules, EmptySlotsLeaveEveryModifierAtItsBase) {
    EXPECT_EQ(Helper()->UpdateWithItemsAbilityLogic_Health(99), 99);
    // A negative input comes back unchanged, so with nothing equipped there is no clamping at
    // zero.
    EXPECT_EQ(Helper()->UpdateWithItemsAbilityLogic_Damage(-7), -7);
    EXPECT_FLOAT_EQ(Helper()->UpdateWithItemsAbilityLogic_MoveSpeed(5.5f), 5.5f);
    EXPECT_FLOAT_EQ(Helper()->UpdateWithItemsAbilityLogic_ReloadTime(0.7f), 0.7f);
    EXPECT_FLOAT_EQ(Helper()->UpdateWithItemsAbilityLogic_Coins(1.0f), 1.0f);
    EXPECT_FLOAT_EQ(Helper()->UpdateWithItemsAbilityLogic_ElectricShot(1.0f), 1.0f);
    EXPECT_FLOAT_EQ(Helper()->UpdateWithItemsAbilityLogic_FireShot(1.0f), 1.0f);
}

TEST_F(ItemRules, MultiplicativeAbilitiesAddTheirExcessAndAdditiveOnesAddTheirValue) {
    _armour->Abilities = {Ability(ItemAbilityType::HealthIncrease, true, 1.2f)};
    _bow->Abilities = {Ability(ItemAbilityType::HealthIncrease, true, 1.2f),
                       Ability(ItemAbilityType::RunSpeed, false, 0.5f)};
    _hero->EquippedUniversal_Armour = Owned(ItemType::Armour, RarityType::Common);
    _hero->EquippedUniversal_Weapon = Owned(ItemType::Bow, RarityType::Common);
    // Each multiplier contributes only what it has above 1, so k = 1 + 0.2 + 0.2 and 100 becomes
    // 140. The two abilities sit on different items, which shows that the sum runs across slots.
    EXPECT_EQ(Helper()->UpdateWithItemsAbilityLogic_Health(100), 140);  // k = 1.4, not 1.44
    // The additive 0.5 goes straight onto the value, 5.0 + 0.5, without being scaled by the health
    // multipliers.
    EXPECT_FLOAT_EQ(Helper()->UpdateWithItemsAbilityLogic_MoveSpeed(5.0f), 5.5f);
    EXPECT_FLOAT_EQ(Helper()->UpdateWithItemsAbilityLogic_ReloadTime(1.0f),
                    1.0f);  // other kinds do not count
}

TEST_F(ItemRules, TheIntegerFormTruncatesTheScaledValueThenTheTotal) {
    // k = 1.05 from one ability, an additive 0.6 from another: trunc(0.6 + trunc(103.95)) = 103.
    _armour->Abilities = {Ability(ItemAbilityType::HealthIncrease, true, 1.05f),
                          Ability(ItemAbilityType::HealthIncrease, false, 0.6f)};
    _hero->EquippedUniversal_Armour = Owned(ItemType::Armour, RarityType::Common);
    // Truncating once at the end would give 104, from 103.95 + 0.6 = 104.55, so the inner
    // truncation is visible in the result.
    EXPECT_EQ(Helper()->UpdateWithItemsAbilityLogic_Health(99), 103);
}

TEST_F(ItemRules, PlayerUpgradeAbilitiesCountOnlyForTheirHeroAbility) {
    _bow->Abilities = {
        Ability(ItemAbilityType::PlayerUpgrade, true, 1.5f, RarityType::Common,
                AbilityCardType::IncreasePlayerDamage),
        Ability(ItemAbilityType::PlayerUpgrade, true, 2.0f, RarityType::Common, AbilityCardType::FireArrow),
        Ability(ItemAbilityType::PlayerUpgrade, true, 3.0f, RarityType::Common,
                AbilityCardType::ElectricPushBack),
        Ability(ItemAbilityType::AdditionalMoney, true, 1.25f),
    };
    _hero->EquippedUniversal_Weapon = Owned(ItemType::Bow, RarityType::Common);
    // All three PlayerUpgrade abilities are on the same bow, and each method picks the one whose
    // card type it handles. Damage takes only the 1.5, so 10 becomes 15; mixing in the others
    // would give a larger number.
    EXPECT_EQ(Helper()->UpdateWithItemsAbilityLogic_Damage(10), 15);
    EXPECT_FLOAT_EQ(Helper()->UpdateWithItemsAbilityLogic_FireShot(1.0f), 2.0f);
    EXPECT_FLOAT_EQ(Helper()->UpdateWithItemsAbilityLogic_ElectricShot(1.0f), 3.0f);
    EXPECT_FLOAT_EQ(Helper()->UpdateWithItemsAbilityLogic_Coins(1.0f), 1.25f);
}

TEST_F(ItemRules, AnAbilityWorksFromItsRarityUpward) {
    _bow->Abilities = {Ability(ItemAbilityType::HealthIncrease, false, 10.0f, RarityType::Rare)};
    const std::vector<std::pair<RarityType, int>> cases = {{RarityType::Common, 100},
                                                           {RarityType::Uncommon, 100},
                                                           {RarityType::Rare, 110},
                                                           {RarityType::Epic, 110}};
    for (const auto& [rarity, expected] : cases) {
        SCOPED_TRACE(static_cast<int>(rarity));
        // Replacing the slot is enough to change the result, with no new Initialize. The ability
        // starts at Rare, so Common and Uncommon leave 100 alone while Rare and Epic add the 10.
        _hero->EquippedUniversal_Weapon = Owned(ItemType::Bow, rarity);
        EXPECT_EQ(Helper()->UpdateWithItemsAbilityLogic_Health(100), expected);
    }
}

TEST(UniversalItemAbility, ALevelRelatedAbilityGetsOneGrowthFactorPerLevelFromLevelZero) {
    struct Case {
        float Growth;
        int Level;
        float Expected;
    };
    // The modifier 1.1 is multiplied by the growth once more than the level, so growth 2 gives 1.1
    // x 2 at level 0 and 1.1 x 2 x 2 at level 1. Growth 1 at level 5 stays at 1.1, which rules out
    // multiplying by the level itself.
    const std::vector<Case> cases = {{1.0f, 0, 1.1f}, {1.0f, 5, 1.1f}, {2.0f, 0, 2.2f}, {2.0f, 1, 4.4f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "growth " << c.Growth << " level " << c.Level);
        auto entry = Ability(ItemAbilityType::RunSpeed, false, 1.1f);
        entry->UniversalItemAbility->IsItemLevelRelated = true;
        for (auto& multiplyer : entry->UniversalItemAbility->ModifierData->Multiplyers) {
            multiplyer->EachItemLevelMultiplyer_AbilityModifier = c.Growth;
        }
        const ResultItemInfo result = entry->UniversalItemAbility->TESTER(c.Level, RarityType::Common);
        EXPECT_FLOAT_EQ(result.Result_Add, c.Expected);
        // An additive ability reports its value in Result_Add alone, and the multiplier part stays
        // at 0 and not at 1.
        EXPECT_FLOAT_EQ(result.Result_Multiplyer, 0.0f);
    }
}

TEST_F(ItemRules, ReductionsOfAHundredPercentFallBackToTheUnscaledValue) {
    // 0.5 and 0.4 give k = 1 - 0.5 - 0.6 = -0.1.
    _armour->Abilities = {Ability(ItemAbilityType::ReloadTime, true, 0.5f)};
    _bow->Abilities = {Ability(ItemAbilityType::ReloadTime, true, 0.4f),
                       Ability(ItemAbilityType::ReloadTime, false, 0.25f)};
    _hero->EquippedUniversal_Armour = Owned(ItemType::Armour, RarityType::Common);
    _hero->EquippedUniversal_Weapon = Owned(ItemType::Bow, RarityType::Common);
    eng::LogCapture capture;
    // A multiplier below 1 counts by what it lacks, 0.5 and 0.6 here, which takes k under zero.
    // Scaling is then skipped and 2.0 is kept, but the additive 0.25 is still added.
    EXPECT_FLOAT_EQ(Helper()->UpdateWithItemsAbilityLogic_ReloadTime(2.0f),
                    2.25f);  // the additive part applies
    // Exactly one message is expected for the whole calculation, although two abilities pushed k
    // below zero together.
    EXPECT_EQ(capture.Messages(eng::LogType::Info), std::vector<std::string>{OVER_REDUCE});
}

TEST_F(ItemRules, AnAbilityWithoutDataForTheItemsRarityCountsNothing) {
    auto entry = Ability(ItemAbilityType::HealthIncrease, false, 10.0f);
    // The fixture adds the rarities with Common first, so cutting the list to one entry leaves
    // Epic without data. The ability itself is active from Common upward, so the Epic bow passes
    // the rarity check and fails only at this lookup.
    entry->UniversalItemAbility->ModifierData->Multiplyers.resize(1);  // Common only
    _bow->Abilities = {entry};
    _hero->EquippedUniversal_Weapon = Owned(ItemType::Bow, RarityType::Epic);
    eng::LogCapture capture;
    EXPECT_EQ(Helper()->UpdateWithItemsAbilityLogic_Health(100), 100);
    EXPECT_EQ(capture.Messages(eng::LogType::Info),
              std::vector<std::string>{
                  "<color=red>[[[ERROR]]] Missing rarity multiplyers data. Return original value</color>"});
}

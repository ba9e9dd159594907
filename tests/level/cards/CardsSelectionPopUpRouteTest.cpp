/*
 * Checks which three cards a level-up offers. A plan gives a level index three category slots and
 * each category its ability kinds; the route fills the slots one after another and falls back to a
 * random draw when the level has no entry or a slot can't be filled. Each test initializes a route
 * with a level, the owned abilities and the talents, then asks for offers without showing a
 * pop-up. Draws are random, so many tests repeat them and check what holds in every run or turns
 * up at least once. The log tells which way the route took.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/LogCapture.h"
#include "level/cards/CardsSelectionPopUpRoute.h"
#include "support/AbilityOfferWorld.h"

using ability_test::Card;
using ability_test::OfferWorld;

namespace {

// These lists feed both Plan() and the checks, so a drawn kind can be matched against the category
// it was drawn for.
const std::vector<AbilityCardType> ARROWS = {AbilityCardType::ToxicArrow, AbilityCardType::FrostArrow,
                                             AbilityCardType::FireArrow, AbilityCardType::Headshot};
const std::vector<AbilityCardType> HERO = {AbilityCardType::IncreasePlayerDamage,
                                           AbilityCardType::IncreaseFireSpeed,
                                           AbilityCardType::IncreasePlayerMaxHP};
// Only two kinds, and the barricade also depends on a super talent: without it PlayerShield is the
// one card this category can give.
const std::vector<AbilityCardType> DEFENSE = {AbilityCardType::Barricade, AbilityCardType::PlayerShield};

// Describes one level-up. The slots are filled in the order first, second, third, and the bans
// belong to this entry alone.
PlayerLevelUpToAbilityMap Entry(int level, AbilityCategory first, AbilityCategory second,
                                AbilityCategory third, std::vector<AbilityCardType> banned = {}) {
    PlayerLevelUpToAbilityMap entry;
    entry.FreshPlayerLevelIndex = level;
    entry.FirstItem = first;
    entry.SecondItem = second;
    entry.ThirdItem = third;
    entry.AbilitiesTypesToBan = std::move(banned);
    return entry;
}

// Joins the entries with the three lists above. Tests that need a category to be shorter or to
// have no list build the map themselves.
std::shared_ptr<const AbilitiesCategoriesMap> Plan(std::vector<PlayerLevelUpToAbilityMap> entries) {
    return std::make_shared<AbilitiesCategoriesMap>(
        std::move(entries), std::vector<CategoryAbilities>{{AbilityCategory::ArrowEffect, ARROWS},
                                                           {AbilityCategory::Hero, HERO},
                                                           {AbilityCategory::Defense, DEFENSE}});
}

// Keeps the slot order and any repeats, so kinds[0] is the first slot's kind and a doubled offer
// can still be noticed.
std::vector<AbilityCardType> Kinds(const std::vector<AbilityInPocketData>& offers) {
    std::vector<AbilityCardType> kinds;
    for (const auto& offer : offers) {
        kinds.push_back(offer.AbilityType);
    }
    return kinds;
}

bool In(const std::vector<AbilityCardType>& kinds, AbilityCardType kind) {
    return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

// Matches whole lines of the Info type, so the expected text has to be complete, with its prefix
// and level number.
int CountLines(const eng::LogCapture& capture, const std::string& text) {
    const auto lines = capture.Messages(eng::LogType::Info);
    return static_cast<int>(std::count(lines.begin(), lines.end(), text));
}

}  // namespace

TEST(CardsSelectionPopUpRoute, ThreeSlotsOfOneCategoryGiveThreeDifferentKindsOfIt) {
    eng::Application app;
    OfferWorld world(ability_test::ALL_KINDS, 3);
    CardsSelectionPopUpRoute route(Plan({Entry(2, AbilityCategory::ArrowEffect, AbilityCategory::ArrowEffect,
                                               AbilityCategory::ArrowEffect)}));
    // The owned frost arrow is offered at its next level, never beside its first.
    route.Initialize(2, {Card(AbilityCardType::FrostArrow, 0)}, world.Talents, false);
    // One route builds all 30 batches, so each must start afresh. If the three arrows of the first
    // batch still counted as taken, the second would have one of the four left and couldn't fill
    // its slots.
    for (int run = 0; run < 30; ++run) {
        eng::LogCapture capture;
        const auto offers = route.BuildUpAbilitiesCardsForSelection();
        ASSERT_TRUE(offers.has_value());
        ASSERT_EQ(offers->size(), 3u);
        const std::vector<AbilityCardType> kinds = Kinds(*offers);
        // The set drops repeats, so a size of 3 means three different kinds.
        EXPECT_EQ(std::set<AbilityCardType>(kinds.begin(), kinds.end()).size(), 3u);
        for (const auto& offer : *offers) {
            EXPECT_TRUE(In(ARROWS, offer.AbilityType)) << offer.ToString();
            // The frost arrow is owned at index 0 and comes at 1; the kinds not owned start at 0.
            EXPECT_EQ(offer.AbilityLevelIndex, offer.AbilityType == AbilityCardType::FrostArrow ? 1 : 0);
        }
        // The capture is new in each run, so the line has to appear once for every batch.
        EXPECT_EQ(
            CountLines(capture, "[###] [ABILITY-ROUTE] Map is provided -> Try to specify result. Level: 2"),
            1);
    }
}

TEST(CardsSelectionPopUpRoute, SlotsThatCannotBeFilledFallBackToTheRandomDraw) {
    eng::Application app;
    OfferWorld world(ability_test::ALL_KINDS, 3);
    // Four arrow kinds, two banned: the third arrow slot has nothing left.
    CardsSelectionPopUpRoute route(
        Plan({Entry(4, AbilityCategory::ArrowEffect, AbilityCategory::ArrowEffect,
                    AbilityCategory::ArrowEffect, {AbilityCardType::FireArrow, AbilityCardType::Headshot})}));
    route.Initialize(4, {}, world.Talents, false);
    eng::LogCapture capture;
    const auto offers = route.BuildUpAbilitiesCardsForSelection();
    ASSERT_TRUE(offers.has_value());
    // The two slots that could be filled don't lead to a short offer: the list is drawn again and
    // still has three cards.
    EXPECT_EQ(offers->size(), 3u);
    EXPECT_EQ(CountLines(capture, "<color=red>[[[ERROR]]] [???]</color>"), 1);
    EXPECT_EQ(
        CountLines(capture,
                   "[###] [ABILITY-ROUTE] Building of list is failed -> recreate random list. Level: 4"),
        1);
}

TEST(CardsSelectionPopUpRoute, BanHoldsOnlyForItsOwnLevelUp) {
    eng::Application app;
    OfferWorld world(ability_test::ALL_KINDS, 3);
    // Defense holds a single kind here. Banned at level 1, it leaves the first slot with nothing;
    // at level 2, without the ban, the same slot can give nothing else.
    auto plan = std::make_shared<AbilitiesCategoriesMap>(
        std::vector<PlayerLevelUpToAbilityMap>{
            Entry(1, AbilityCategory::Defense, AbilityCategory::Hero, AbilityCategory::Hero,
                  {AbilityCardType::PlayerShield}),
            Entry(2, AbilityCategory::Defense, AbilityCategory::Hero, AbilityCategory::Hero)},
        std::vector<CategoryAbilities>{{AbilityCategory::Defense, {AbilityCardType::PlayerShield}},
                                       {AbilityCategory::Hero, HERO}});
    CardsSelectionPopUpRoute first(plan);
    first.Initialize(1, {}, world.Talents, false);
    eng::LogCapture capture;
    ASSERT_TRUE(first.BuildUpAbilitiesCardsForSelection().has_value());
    // The failed build is the proof that the ban worked, as the slot had no other kind to turn to.
    EXPECT_EQ(
        CountLines(capture,
                   "[###] [ABILITY-ROUTE] Building of list is failed -> recreate random list. Level: 1"),
        1);

    // Uses the same plan object as the first route, so a ban that stuck to the plan would make
    // this build fail too.
    CardsSelectionPopUpRoute second(plan);
    second.Initialize(2, {}, world.Talents, false);
    const auto offers = second.BuildUpAbilitiesCardsForSelection();
    ASSERT_TRUE(offers.has_value());
    // The slot has one possible card, so it can be compared exactly; the hero slots are random and
    // are checked only for their category.
    EXPECT_EQ((*offers)[0].ToString(), "type: PlayerShield level: 0");
    EXPECT_TRUE(In(HERO, (*offers)[1].AbilityType));
    EXPECT_TRUE(In(HERO, (*offers)[2].AbilityType));
}

TEST(CardsSelectionPopUpRoute, BarricadeInACategoryNeedsItsSuperTalent) {
    struct Case {
        bool Bought;
        bool BarricadeSeen;
    };
    // Each case gets its own app and world, so a rank added for one can't reach the other.
    for (const Case c : {Case{false, false}, Case{true, true}}) {
        eng::Application app;
        OfferWorld world(ability_test::ALL_KINDS, 3);
        // The rank is added in both cases and only its bought flag differs: a rank that exists but
        // isn't bought must not open the barricade.
        world.AddRank(SuperTalentType::Barricade, c.Bought);
        CardsSelectionPopUpRoute route(
            Plan({Entry(3, AbilityCategory::Defense, AbilityCategory::Hero, AbilityCategory::Hero)}));
        route.Initialize(3, {}, world.Talents, false);
        bool seen = false;
        for (int run = 0; run < 40; ++run) {
            const auto offers = route.BuildUpAbilitiesCardsForSelection();
            ASSERT_TRUE(offers.has_value());
            // Also holds without the talent, since PlayerShield can still fill the slot.
            EXPECT_TRUE(In(DEFENSE, (*offers)[0].AbilityType));
            seen = seen || In(Kinds(*offers), AbilityCardType::Barricade);
        }
        // The barricade has to show up at least once when bought and not a single time otherwise.
        // With two kinds at even odds for the first slot, 40 draws would miss it with a chance of
        // 1 in 2^40.
        EXPECT_EQ(seen, c.BarricadeSeen) << (c.Bought ? "bought" : "not bought");
    }
}

TEST(CardsSelectionPopUpRoute, CategoryWithoutItsOwnListDrawsFromEveryCandidate) {
    eng::Application app;
    // Just four kinds exist in this world, few enough for all of them to turn up within the runs
    // below.
    OfferWorld world({AbilityCardType::MoveSpeed, AbilityCardType::Ricochet, AbilityCardType::CoinsIncome,
                      AbilityCardType::Barricade},
                     2);
    // Without the bought talent the barricade would be no candidate and the set below would stay
    // at three kinds.
    world.AddRank(SuperTalentType::Barricade, true);
    CardsSelectionPopUpRoute route(std::make_shared<AbilitiesCategoriesMap>(
        std::vector<PlayerLevelUpToAbilityMap>{
            Entry(5, AbilityCategory::Random, AbilityCategory::Random, AbilityCategory::Random)},
        std::vector<CategoryAbilities>{}));
    route.Initialize(5, {}, world.Talents, false);
    std::set<AbilityCardType> seen;
    // Three of four kinds are drawn each time, so at even odds one kind is left out of a batch
    // with a chance of 1/4, and out of all 60 with (1/4)^60.
    for (int run = 0; run < 60; ++run) {
        const auto offers = route.BuildUpAbilitiesCardsForSelection();
        ASSERT_TRUE(offers.has_value());
        for (AbilityCardType kind : Kinds(*offers)) {
            seen.insert(kind);
        }
    }
    EXPECT_EQ(seen, (std::set<AbilityCardType>{AbilityCardType::MoveSpeed, AbilityCardType::Ricochet,
                                               AbilityCardType::CoinsIncome, AbilityCardType::Barricade}));
}

TEST(CardsSelectionPopUpRoute, LevelWithoutAPlanEntryDrawsAtRandom) {
    eng::Application app;
    OfferWorld world({AbilityCardType::MoveSpeed, AbilityCardType::Ricochet, AbilityCardType::CoinsIncome},
                     2);
    // Two ways to have no entry: a plan that knows level 1 but not 7, and no plan at all. Both
    // have to end in the same draw and the same log line.
    for (auto plan : {Plan({Entry(1, AbilityCategory::Hero, AbilityCategory::Hero, AbilityCategory::Hero)}),
                      std::shared_ptr<const AbilitiesCategoriesMap>()}) {
        CardsSelectionPopUpRoute route(plan);
        route.Initialize(7, {Card(AbilityCardType::Ricochet, 0)}, world.Talents, false);
        eng::LogCapture capture;
        const auto offers = route.BuildUpAbilitiesCardsForSelection();
        ASSERT_TRUE(offers.has_value());
        std::vector<std::string> texts;
        for (const auto& offer : *offers) {
            texts.push_back(offer.ToString());
        }
        // With three kinds and three cards the content is fixed and only the order is random, so
        // sorting makes it comparable. Ricochet is owned at index 0 and therefore comes at 1.
        std::sort(texts.begin(), texts.end());
        EXPECT_EQ(texts, (std::vector<std::string>{"type: CoinsIncome level: 0", "type: MoveSpeed level: 0",
                                                   "type: Ricochet level: 1"}));
        EXPECT_EQ(
            CountLines(capture,
                       "[###] [ABILITY-ROUTE] No Abilities Map provided -> randomize abilities. Level: 7"),
            1);
    }
}

TEST(CardsSelectionPopUpRoute, LaterSlotsSkipOffersAlreadyInTheBatch) {
    eng::Application app;
    OfferWorld world({AbilityCardType::LifeDrain, AbilityCardType::Headshot, AbilityCardType::CoinsIncome},
                     2);
    // Two slots share a category of two kinds, so whatever the first slot takes, the second has
    // exactly one kind left.
    auto plan = std::make_shared<AbilitiesCategoriesMap>(
        std::vector<PlayerLevelUpToAbilityMap>{
            Entry(0, AbilityCategory::Defense, AbilityCategory::Defense, AbilityCategory::Hero)},
        std::vector<CategoryAbilities>{
            {AbilityCategory::Defense, {AbilityCardType::LifeDrain, AbilityCardType::Headshot}},
            {AbilityCategory::Hero, {AbilityCardType::CoinsIncome}}});
    CardsSelectionPopUpRoute route(plan);
    route.Initialize(0, {}, world.Talents, false);
    int skipped = 0;
    for (int run = 0; run < 40; ++run) {
        eng::LogCapture capture;
        const auto offers = route.BuildUpAbilitiesCardsForSelection();
        ASSERT_TRUE(offers.has_value());
        const auto kinds = Kinds(*offers);
        EXPECT_NE(kinds[0], kinds[1]);
        EXPECT_EQ(kinds[2], AbilityCardType::CoinsIncome);
        // The batch of the last build can still be queried, and an offer matches by kind and
        // level: the same kind one level higher is not in it.
        EXPECT_TRUE(route.IsThisItemAlreadyInBatch(Card(kinds[0], 0)));
        EXPECT_FALSE(route.IsThisItemAlreadyInBatch(Card(kinds[0], 1)));
        skipped += CountLines(capture, "[###] ALREADY IN BATCH: " + ToString(kinds[0]));
    }
    // The second slot meets the first slot's kind first about every other time.
    EXPECT_GT(skipped, 0);
}

/*
 * Checks how AbilitiesHelper turns talents, owned abilities and an optional list of allowed kinds
 * into ability offers. Each test builds an OfferWorld with chosen kinds and a number of levels per
 * kind, asks for offers or candidates and compares them as text. ALL_OFFERS returns everything in
 * a fixed order, while a card count draws at random and gives no value when there are too few
 * offers. Bought super talents can add candidates, and problems show up as marked log lines.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "combat/abilities/offers/AbilitiesHelper.h"
#include "engine/core/Application.h"
#include "engine/core/LogCapture.h"
#include "support/AbilityOfferWorld.h"

using ability_test::Card;
using ability_test::OfferWorld;

namespace {

// Turning offers into text lets whole lists be compared at once and makes kind and level readable
// in a failure message.
std::vector<std::string> Texts(const std::vector<AbilityInPocketData>& offers) {
    std::vector<std::string> texts;
    for (const auto& offer : offers) {
        texts.push_back(offer.ToString());
    }
    return texts;
}

// Error lines are logged at Info level like the rest, so they are picked out by their marker and
// not by log type.
std::vector<std::string> Errors(const eng::LogCapture& capture) {
    std::vector<std::string> errors;
    for (const auto& line : capture.Messages(eng::LogType::Info)) {
        if (line.find("[[[ERROR]]]") != std::string::npos) {
            errors.push_back(line);
        }
    }
    return errors;
}

}  // namespace

TEST(AbilitiesHelper, AnOwnedKindIsOfferedAtItsNextLevelUntilItsLastLevel) {
    struct Case {
        int Levels;
        std::vector<std::string> Offers;
    };
    // Level indices start at 0. With 3 levels, owning FireArrow at index 2 means it is at its last
    // level and drops out; with 4 levels, index 3 is still free and is offered. Headshot is not
    // owned, so it comes at level 0.
    const Case cases[] = {
        {3, {"type: Headshot level: 0"}},
        {4, {"type: FireArrow level: 3", "type: Headshot level: 0"}},
    };
    for (const Case& c : cases) {
        eng::Application app;
        OfferWorld world({AbilityCardType::FireArrow, AbilityCardType::Headshot}, c.Levels);
        const auto offers = AbilitiesHelper::BuildUpAbilitiesCardsForSelection(
            world.Talents.get(), nullptr, {Card(AbilityCardType::FireArrow, 2)}, AbilitiesHelper::ALL_OFFERS);
        ASSERT_TRUE(offers.has_value());
        EXPECT_EQ(Texts(*offers), c.Offers) << c.Levels << " levels";
    }
}

TEST(AbilitiesHelper, WheelGetsEveryOfferOfItsAllowedKindsInCandidateOrderUnshuffled) {
    eng::Application app;
    OfferWorld world(ability_test::ALL_KINDS, 3);
    // The order here differs on purpose from the expected result, which follows the candidate
    // order. ToxicArrow is owned at level 1 and so comes back at level 2, and None adds no offer.
    const std::vector<AbilityCardType> allowed = {AbilityCardType::Headshot, AbilityCardType::ToxicArrow,
                                                  AbilityCardType::IncreaseFireSpeed, AbilityCardType::None};
    // A shuffle of three offers would match the expected order one time in six, so five matches in
    // a row by luck have a chance of 1 in 7776.
    for (int run = 0; run < 5; ++run) {
        const auto offers = AbilitiesHelper::BuildUpAbilitiesCardsForSelection(
            world.Talents.get(), &allowed, {Card(AbilityCardType::ToxicArrow, 1)},
            AbilitiesHelper::ALL_OFFERS);
        ASSERT_TRUE(offers.has_value());
        EXPECT_EQ(Texts(*offers),
                  (std::vector<std::string>{"type: IncreaseFireSpeed level: 0", "type: ToxicArrow level: 2",
                                            "type: Headshot level: 0"}));
    }
}

TEST(AbilitiesHelper, RandomDrawNeedsAsManyOffersAsCards) {
    eng::Application app;
    {
        OfferWorld world({AbilityCardType::Ricochet, AbilityCardType::LifeDrain, AbilityCardType::FrostArrow},
                         2);
        std::set<std::vector<std::string>> orders;
        for (int run = 0; run < 60; ++run) {
            const auto offers =
                AbilitiesHelper::BuildUpAbilitiesCardsForSelection(world.Talents.get(), nullptr, {}, 3);
            ASSERT_TRUE(offers.has_value());
            std::vector<std::string> texts = Texts(*offers);
            // The order is recorded before sorting. The sorted copy then checks that each draw
            // holds all three offers, whatever order they came in.
            orders.insert(texts);
            std::sort(texts.begin(), texts.end());
            EXPECT_EQ(texts,
                      (std::vector<std::string>{"type: FrostArrow level: 0", "type: LifeDrain level: 0",
                                                "type: Ricochet level: 0"}));
        }
        // Three cards of three offers still come in random order.
        EXPECT_GT(orders.size(), 1u);
    }
    {
        // Two offers cannot fill three cards. The result is then no value at all rather than a
        // shorter list, and one error is logged.
        OfferWorld world({AbilityCardType::Ricochet, AbilityCardType::LifeDrain}, 2);
        eng::LogCapture capture;
        EXPECT_FALSE(AbilitiesHelper::BuildUpAbilitiesCardsForSelection(world.Talents.get(), nullptr, {}, 3));
        EXPECT_EQ(Errors(capture), std::vector<std::string>{
                                       "<color=red>[[[ERROR]]] CAN NOT FILL BATCH FOR ABILITIES</color>"});
    }
}

TEST(AbilitiesHelper, BarricadeIsACandidateOnlyOnceAndOnlyWhenItsSuperTalentIsBought) {
    struct Case {
        std::vector<bool> BarricadeRanksBought;
        int BarricadeCandidates;
    };
    // Each list gives the ranks that grant the barricade, in order, and whether each was bought.
    // An unbought rank adds nothing, and {false, true, true} still gives one candidate, so an
    // unbought first rank must not hide the later ones.
    const Case cases[] = {
        {{}, 0},
        {{false}, 0},
        {{true}, 1},
        // Two ranks granting the barricade must not make it two cards of one level-up.
        {{true, true}, 1},
        {{false, true, true}, 1},
    };
    for (const Case& c : cases) {
        eng::Application app;
        // Barricade is listed first here, yet Ricochet must lead the candidates. Without a bought
        // rank the barricade is left out; with one it comes after the others.
        OfferWorld world({AbilityCardType::Barricade, AbilityCardType::Ricochet, AbilityCardType::LifeDrain},
                         2);
        for (bool bought : c.BarricadeRanksBought) {
            world.AddRank(SuperTalentType::Barricade, bought);
        }
        const auto candidates = AbilitiesHelper::GetAllPossibleAbilitiesToOperateWith(world.Talents.get());
        EXPECT_EQ(std::count(candidates.begin(), candidates.end(), AbilityCardType::Barricade),
                  c.BarricadeCandidates);
        EXPECT_EQ(candidates.front(), AbilityCardType::Ricochet);
        if (c.BarricadeCandidates > 0) {
            EXPECT_EQ(candidates.back(), AbilityCardType::Barricade);
            // Three distinct offers exist, so every draw holds the barricade once.
            for (int run = 0; run < 20; ++run) {
                const auto offers =
                    AbilitiesHelper::BuildUpAbilitiesCardsForSelection(world.Talents.get(), nullptr, {}, 3);
                ASSERT_TRUE(offers.has_value());
                const std::vector<std::string> texts = Texts(*offers);
                EXPECT_EQ(std::count(texts.begin(), texts.end(), "type: Barricade level: 0"), 1);
            }
        }
    }
}

TEST(AbilitiesHelper, OtherBoughtSuperTalentsAreLoggedAndGiveNoCandidate) {
    eng::Application app;
    OfferWorld world({AbilityCardType::Ricochet}, 2);
    // One rank is bought and one is not, and the expected log names only the bought one. An
    // unbought super talent is passed over without a message, even if it is unsupported.
    world.AddRank(SuperTalentType::FreeTalentOnStart, true);
    world.AddRank(SuperTalentType::HealAfterAbilityIncome, false);
    eng::LogCapture capture;
    EXPECT_EQ(AbilitiesHelper::TryGetGoldenTalentsCards(world.Talents.get()), std::vector<AbilityCardType>{});
    EXPECT_EQ(Errors(capture),
              (std::vector<std::string>{
                  "<color=red>[[[ERROR]]] Super talent not supported: FreeTalentOnStart</color>",
                  "<color=red>[[[ERROR]]] Maybe you forgot to add support here.</color>"}));
}

/*
 * Runs the fortune wheel pop-up and its route together, from a wheel config to the claimed prize.
 * Small builders make prize sources, the fixture builds one pop-up per test and hooks recorders to
 * the route's events, and press helpers stand in for the player. A route draws a prize, the wheel
 * turns to it, and the player then claims it or asks for another spin in return for a video. The
 * claim is reported while the pop-up is still open; closing and finishing follow. All of this
 * needs frames to run, so a test presses, waits for a condition and only then checks.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "combat/items/CharacterSelectionTabConfigsHelper.h"
#include "combat/wheels/FortuneWheelConfig.h"
#include "engine/async/WaitScope.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/di/Container.h"
#include "engine/ui/Button.h"
#include "level/wheel/FortuneWheelPopUp.h"
#include "level/wheel/FortuneWheelPopUpRoute.h"
#include "level/wheel/FortuneWheelPopUpTemplate.h"
#include "services/analytics/UniversalFortuneWheelReward.h"
#include "support/AbilityOfferWorld.h"
#include "support/ServicesTestFixture.h"

using ability_test::Card;
using Prize = std::shared_ptr<UniversalFortuneWheelReward>;

namespace {

// Matches a part of the message, so a test need not repeat the whole log line.
bool Logged(const eng::LogCapture& log, const std::string& text) {
    for (const auto& e : log.Entries())
        if (e.Message.find(text) != std::string::npos) return true;
    return false;
}

// This builder and the next three set one prize type and fill just the list that goes with it. An
// entry's index in that list is its position, which matters once several sources share a wheel.
std::shared_ptr<FortuneWheelRewardConfig> Coins(std::vector<int> amounts) {
    auto source = std::make_shared<FortuneWheelRewardConfig>();
    source->WheelPrizeType = WheelPrizeType::Money;
    source->MoneyRewards = std::move(amounts);
    return source;
}

std::shared_ptr<FortuneWheelRewardConfig> Abilities(std::vector<AbilityCardType> kinds) {
    auto source = std::make_shared<FortuneWheelRewardConfig>();
    source->WheelPrizeType = WheelPrizeType::Ability;
    source->AbilitiesRewards = std::move(kinds);
    return source;
}

std::shared_ptr<FortuneWheelRewardConfig> Scrolls(std::vector<std::pair<ScrollType, int>> scrolls) {
    auto source = std::make_shared<FortuneWheelRewardConfig>();
    source->WheelPrizeType = WheelPrizeType::Material;
    for (auto [type, amount] : scrolls) {
        // Each pair gets a record of its own because the config holds shared pointers; one record
        // reused for all pairs would leave every entry with the last amount.
        auto record = std::make_shared<ScrollsRewardData>();
        record->ScrollType = type;
        record->Amount = amount;
        source->ScrollsRewardData.push_back(record);
    }
    return source;
}

std::shared_ptr<FortuneWheelRewardConfig> Items(std::vector<ItemType> kinds) {
    auto source = std::make_shared<FortuneWheelRewardConfig>();
    source->WheelPrizeType = WheelPrizeType::Item;
    source->ItemsToDrop = std::move(kinds);
    return source;
}

// Keeps the order of the sources, which decides whose prize comes first when they take turns.
std::shared_ptr<FortuneWheelConfig> Wheel(std::vector<std::shared_ptr<FortuneWheelRewardConfig>> sources) {
    auto wheel = std::make_shared<FortuneWheelConfig>();
    wheel->FortuneWheelRewardConfig = std::move(sources);
    return wheel;
}

// A prize as short text: "100" coins, "FireArrow:1" an ability at level index 1, "WeaponScroll x2", "Bow".
std::string Describe(const UniversalFortuneWheelReward& prize) {
    switch (prize.WheelPrizeType) {
        case WheelPrizeType::Money:
            return std::to_string(prize.CoinsReward);
        case WheelPrizeType::Ability:
            return ToString(prize.AbilityRewardData.AbilityType) + ":" +
                   std::to_string(prize.AbilityRewardData.AbilityLevelIndex);
        case WheelPrizeType::Material:
            return eng::EnumToString(prize.ScrollReward.ScrollToUpgrade) + " x" +
                   std::to_string(prize.ScrollReward.Amount);
        case WheelPrizeType::Item:
            return eng::EnumToString(prize.ItemReward.ItemType);
    }
    // Reached when the type matches no case above, so an unexpected prize shows up as a failed
    // comparison.
    return "?";
}

// Keeps the order of the prizes, so a whole draw can be compared with one list of strings. The
// pointers are dereferenced unchecked and must not be null.
std::vector<std::string> Describe(const std::vector<Prize>& prizes) {
    std::vector<std::string> out;
    for (const Prize& prize : prizes) out.push_back(Describe(*prize));
    return out;
}

// One pop-up, any number of routes over it, and lists that record what those routes report. Events
// from every route made in a test land in the same lists and counters, so a test that opens
// several wheels has to reset them between rounds.
class WheelRoute : public servicestest::ServicesTest {
protected:
    std::shared_ptr<eng::publisher::IAdvertisementBase> MakeAds() override {
        eng::publisher::AdStandInSettings settings;
        // A short video keeps the waits after a respin press well within their limits.
        settings.VideoSeconds = 0.2f;
        settings.Rewarded = Availability();
        ads = std::make_shared<eng::publisher::AdvertisementStandIn>(settings);
        return ads;
    }
    // Virtual so that a derived fixture can change whether videos are on offer without repeating
    // the rest of the setup.
    virtual eng::publisher::RewardedAvailability Availability() {
        return eng::publisher::RewardedAvailability::Always;
    }

    void SetUp() override {
        ServicesTest::SetUp();
        world = std::make_unique<ability_test::OfferWorld>(
            std::vector<AbilityCardType>{AbilityCardType::FireArrow, AbilityCardType::FrostArrow,
                                         AbilityCardType::Headshot, AbilityCardType::PlayerShield},
            3);
        // A starting amount lets the coin tests tell the saved coins from the prize added on top
        // of them.
        world->Facade.AddCoinsAmount(500);
        // Bows come in one rarity; staffs have no rarity data, so no staff can be drawn.
        auto items = std::make_shared<UniversalItemsContainer>();
        auto bow = std::make_shared<UniversalItem>();
        bow->ItemType = ItemType::Bow;
        bow->ItemIcon = "Item_Bow";
        auto rare = std::make_shared<RarityRelatedData>();
        rare->RarityType = RarityType::Rare;
        bow->RarityRelatedData = {rare};
        auto staff = std::make_shared<UniversalItem>();
        staff->ItemType = ItemType::Staff;
        items->AllItems = {bow, staff};
        auto rarities = std::make_shared<RarityConfig>();
        auto rareColors = std::make_shared<RarityConfigData>();
        rareColors->RarityType = RarityType::Rare;
        rareColors->RarityColor = ColorSerializable({0.2f, 0.4f, 1.0f, 1.0f});
        rarities->RarityConfigs = {rareColors};
        // Only the weapon scroll gets a config here; the round-robin test still expects an armour
        // scroll among its prizes, so drawing a scroll does not depend on this list.
        auto scrolls = std::make_shared<ScrollConfigCollection>();
        auto weapon = std::make_shared<ScrollConfig>();
        weapon->ScrollType = ScrollType::WeaponScroll;
        weapon->ScrollIcon = "Scroll_Weapon";
        scrolls->_availableScrolls = {weapon};
        // The helper is one shared instance, so what is set here stays in force until TearDown
        // replaces it.
        CharacterSelectionTabConfigsHelper::Instance()->Initialize(nullptr, scrolls, rarities, nullptr, items,
                                                                   nullptr, nullptr);
        popUp = FortuneWheelPopUpTemplate::Build(container, nullptr)->GetComponent<FortuneWheelPopUp>();
    }
    void TearDown() override {
        // Clears the shared helper again; otherwise the next test in the same process would start
        // with this fixture's items, scrolls and rarities.
        CharacterSelectionTabConfigsHelper::Instance()->Initialize(nullptr, nullptr, nullptr, nullptr,
                                                                   nullptr, nullptr, nullptr);
        ServicesTest::TearDown();
    }

    // Creates a route without showing it. The returned reference stays valid when later calls grow
    // the list, because the list holds pointers and not the routes themselves. Anything a test
    // wants in `owned` has to be there before this call, since the route receives it in
    // Initialize.
    FortuneWheelPopUpRoute& Make(std::shared_ptr<FortuneWheelConfig> wheel) {
        routes.push_back(std::make_unique<FortuneWheelPopUpRoute>());
        FortuneWheelPopUpRoute& route = *routes.back();
        route.Initialize(popUp, std::move(wheel), world->Talents, owned);
        route.OnRewardClaimSuccess.AddListener(eng::Delegate<Prize>([this](Prize prize) {
            claims.push_back(prize);
            // Notes whether the pop-up was already inactive at the moment of the claim; false
            // means the prize was reported while the wheel was still up.
            closedAtClaim.push_back(!popUp->GetGameObject().ActiveSelf());
        }));
        route.OnRespinClickDetected.AddListener(eng::Delegate<>([this] { ++respins; }));
        route.OnRouteFinishTriggered.AddListener(eng::Delegate<>([this] { ++finished; }));
        return route;
    }
    // Makes a route for `wheel`, shows it and waits until it is open.
    FortuneWheelPopUpRoute& Open(std::shared_ptr<FortuneWheelConfig> wheel) {
        FortuneWheelPopUpRoute& route = Make(std::move(wheel));
        // EXPECT and not ASSERT, because a gtest ASSERT returns without a value and so cannot be
        // used in a function that returns a reference.
        EXPECT_TRUE(route.TryToStartRoute());
        EXPECT_TRUE(RunUntil([&] { return popUp->GetGameObject().ActiveSelf(); }, 10));
        // Being active is only the start of the opening, so some more frames pass before the first
        // press.
        Frames(20);
        return route;
    }
    // The press helpers raise the click event directly, with no pointer input. Whether a press
    // counts is then up to the code behind the button, which the tests rely on when they press
    // twice or while input is blocked.
    void PressSpin() { popUp->_spinButton->ThisButton()->OnClick.Invoke(); }
    void PressClaim() { popUp->_claimButton->ThisButton()->OnClick.Invoke(); }
    void PressRespin() { popUp->_respinForVideoButton->_button->ThisButton()->OnClick.Invoke(); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) app->RunFrame();
    }
    // Spins (the press given) and waits until the claim and respin are offered.
    bool WaitForResult() {
        // Both conditions are needed: after a respin press the pop-up is blocked at once while the
        // video plays, so the wait cannot end on the result of the spin before.
        return RunUntil(
            [&] {
                return !popUp->IsInterractionBlocked() && popUp->_claimButton->GetGameObject().ActiveSelf();
            },
            600);
    }
    // Counts the active children of the coins' parent. The template coin lives under the same
    // parent and is left out, so zero means that no coin is in flight.
    int FlyingCoins() const {
        int count = 0;
        for (eng::Transform* child : popUp->_coinsParent->Children())
            if (child->GetGameObject().ActiveSelf() && child != &popUp->_coinTemplate->GetTransform())
                ++count;
        return count;
    }

    std::shared_ptr<eng::publisher::AdvertisementStandIn> ads;
    std::unique_ptr<ability_test::OfferWorld> world;
    eng::Container container;
    FortuneWheelPopUp* popUp = nullptr;
    std::vector<AbilityInPocketData> owned;
    // Declared after the world and the container, so the routes are destroyed before them.
    std::vector<std::unique_ptr<FortuneWheelPopUpRoute>> routes;
    std::vector<Prize> claims;
    std::vector<bool> closedAtClaim;
    int respins = 0;
    int finished = 0;
};

}  // namespace

TEST_F(WheelRoute, PrizesComeRoundRobinFromTheSourcesSharingUsedPositions) {
    // Owned cards change what an ability source can offer. The card at level index 2 gives no
    // prize, the one at index 0 gives index 1, and a kind that is not owned starts at index 0.
    owned = {Card(AbilityCardType::FireArrow, 2), Card(AbilityCardType::FrostArrow, 0)};
    struct Case {
        const char* name;
        std::vector<std::shared_ptr<FortuneWheelRewardConfig>> sources;
        std::vector<std::string> prizes;
    };
    // In the second case the first source takes 10 at position 0. The second source finds that
    // position used and takes 40 at position 1. Now both positions are used, so four amounts give
    // two prizes.
    const std::vector<Case> cases = {
        {"one coin source",
         {Coins({50, 100, 150, 200, 250, 300})},
         {"50", "100", "150", "200", "250", "300"}},
        {"two coin sources share the positions", {Coins({10, 20}), Coins({30, 40})}, {"10", "40"}},
        // FireArrow is at its last level; FrostArrow comes at its next one; no kind twice.
        {"coins and abilities",
         {Coins({100, 200}), Abilities({AbilityCardType::FireArrow, AbilityCardType::FrostArrow,
                                        AbilityCardType::Headshot, AbilityCardType::FrostArrow})},
         {"100", "FrostArrow:1", "200", "Headshot:0"}},
        // The staff has no rarity to draw: its position stays free and the bow comes instead.
        {"scrolls and items",
         {Scrolls({{ScrollType::WeaponScroll, 2}, {ScrollType::ArmourScroll, 1}}),
          Items({ItemType::Staff, ItemType::Bow})},
         {"WeaponScroll x2", "Bow", "ArmourScroll x1"}},
    };
    for (const Case& c : cases) {
        FortuneWheelPopUpRoute& route = Make(Wheel(c.sources));
        // Asks for the prizes without starting the route, so lists too short for a real wheel can
        // be checked as well.
        EXPECT_EQ(Describe(route.GetRewardsFromConfigUniversal()), c.prizes) << c.name;
    }
}

TEST_F(WheelRoute, AWheelOfFewerThanSixPrizesIsNotShown) {
    eng::LogCapture log;
    // Four amounts in two sources that share positions come to just two prizes, 10 and 40, which
    // is short of the six a wheel needs.
    FortuneWheelPopUpRoute& route = Make(Wheel({Coins({10, 20}), Coins({30, 40})}));
    EXPECT_FALSE(route.TryToStartRoute());
    EXPECT_TRUE(Logged(log, "Error! Can not build proper rewards collection"));
    // The pop-up could still appear a little later, so a few frames pass before it is checked.
    Frames(5);
    EXPECT_FALSE(popUp->GetGameObject().ActiveSelf());
    // A missing config is refused with the same false result.
    EXPECT_FALSE(Make(nullptr).TryToStartRoute());
}

TEST_F(WheelRoute, TheWheelStopsOverTheSectorOfThePrizeDrawnBeforeItTurned) {
    FortuneWheelPopUpRoute& route = Open(Wheel({Coins({50, 100, 150, 200, 250, 300})}));
    // Collects one entry per start of a spin. Three entries after three rounds show that a respin
    // raises this event too and that the extra presses did not.
    std::vector<Prize> drawnAtStart;
    popUp->OnSpinWheelButtonClicked.AddListener(
        eng::Delegate<>([&] { drawnAtStart.push_back(popUp->FinalReward()); }));
    for (int spin = 0; spin < 3; ++spin) {
        if (spin == 0) {
            PressSpin();
        } else {
            PressRespin();
        }
        PressSpin();  // a second press while turning does nothing
        ASSERT_TRUE(WaitForResult()) << spin;
        const WheelController& wheel = *popUp->_wheelController;
        ASSERT_NE(wheel.WinSector(), nullptr);
        const float angle = wheel.WheelAngle();
        EXPECT_GE(angle, 4 * 360.0f) << spin;  // four full turns and more
        // The wheel angle keeps its full turns, so they are removed first: 1570 degrees is four
        // turns and 130 more.
        const float stop = std::fmod(angle, 360.0f);
        EXPECT_GE(stop, wheel.WinSector()->StartAngle);
        EXPECT_LE(stop, wheel.WinSector()->EndAngle);
        // The sector under the pointer is the one holding the drawn prize, which the preview shows.
        const auto index = static_cast<std::size_t>(stop / 60.0f);
        // Compares the pointers, so it must be the very prize that was drawn and not another one
        // of equal value.
        EXPECT_EQ(wheel.SectorRewards()[index], route.FinalReward()) << spin;
        EXPECT_EQ(popUp->_rewardPreviewWidget->_coinsRewardWidget->_coinsRewardLabel->GetText(),
                  std::to_string(route.FinalReward()->CoinsReward));
    }
    EXPECT_EQ(drawnAtStart.size(), 3u);
    EXPECT_EQ(respins, 2);
    // Spinning again gives up the earlier result without claiming it.
    EXPECT_TRUE(claims.empty());
}

TEST_F(WheelRoute, CoinFlightFliesAtMostThirtyCoinsAndTheCounterEndsAtSavedPlusPrize) {
    struct Case {
        int prize;
        int flying;
        int step;
    };
    // Each coin adds the prize divided by the number of flying coins, rounded down. For 45 that is
    // 45 / 30 = 1, for 95 it is 95 / 30 = 3, and 7 coins simply add 1 each.
    for (const Case c : {Case{45, 30, 1}, Case{7, 7, 1}, Case{95, 30, 3}}) {
        // The fixture's records carry over from the round before, and a leftover `finished` would
        // end the wait below at once.
        claims.clear();
        finished = 0;
        // Six equal amounts fix the prize, whichever sector is drawn.
        FortuneWheelPopUpRoute& route = Open(Wheel({Coins(std::vector<int>(6, c.prize))}));
        PressSpin();
        ASSERT_TRUE(WaitForResult());
        std::vector<std::string> counter;
        int mostFlying = 0;
        PressClaim();
        PressClaim();  // once only
        ASSERT_TRUE(RunUntil(
            [&] {
                // Coins start and land over many frames, so the peak has to be sampled during the
                // flight. The label text is stored only when it changes, which leaves one entry
                // for each value shown.
                mostFlying = std::max(mostFlying, FlyingCoins());
                const std::string& text = popUp->_coinsWidget->Amountlabel()->GetText();
                if (counter.empty() || counter.back() != text) counter.push_back(text);
                return finished > 0;
            },
            600))
            << c.prize;
        EXPECT_EQ(mostFlying, c.flying) << c.prize;
        // Saved coins, one step per coin that lands, then the full amount.
        // The saved coins, one step more for each coin that lands (the last landing may share its frame
        // with the full amount), then the saved coins plus the prize.
        const int saved = world->Facade.GetCoinsAmount();
        // For 95 the entries are the saved coins, then 3, 6 and so on up to 87 more, and at last
        // 95 more. That is 31 entries when the thirtieth landing shares its frame with the full
        // amount, and 32 when it does not.
        ASSERT_GE(counter.size(), static_cast<std::size_t>(c.flying + 1)) << c.prize;
        for (std::size_t i = 0; i + 1 < counter.size(); ++i)
            EXPECT_EQ(counter[i], std::to_string(saved + static_cast<int>(i) * c.step))
                << c.prize << " at " << i;
        // The widget's own number stops at what the landed coins added, 90 for a prize of 95,
        // while the label goes on to the full 95.
        EXPECT_EQ(popUp->CoinsAmountInWidget(), saved + c.flying * c.step) << c.prize;
        EXPECT_EQ(counter.back(), std::to_string(saved + c.prize));
        EXPECT_EQ(FlyingCoins(), 0);
        // Exactly one claim proves two things: the second press was ignored, and the routes of
        // earlier rounds no longer report on the shared pop-up.
        ASSERT_EQ(claims.size(), 1u);
        EXPECT_EQ(claims[0], route.FinalReward());
        EXPECT_EQ(closedAtClaim, std::vector<bool>{false});  // reported before the pop-up closed
        closedAtClaim.clear();
        EXPECT_FALSE(popUp->GetGameObject().ActiveSelf());
        EXPECT_EQ(finished, 1);
    }
}

TEST_F(WheelRoute, AScrollPrizeBouncesAndShinesWithoutACoinFlight) {
    FortuneWheelPopUpRoute& route = Open(Wheel({Scrolls({{ScrollType::WeaponScroll, 2},
                                                         {ScrollType::WeaponScroll, 3},
                                                         {ScrollType::WeaponScroll, 1},
                                                         {ScrollType::WeaponScroll, 4},
                                                         {ScrollType::WeaponScroll, 5},
                                                         {ScrollType::WeaponScroll, 6}})}));
    PressSpin();
    SectorRewardWidget_Material& material = *popUp->_rewardPreviewWidget->_materialRewardWidget;
    // Starts at full size, so the check below 0.2 can pass only if the content was really seen
    // shrunk during the bounce.
    float smallest = 1.0f;
    bool shone = false;
    // The bounce starts as the wheel stops and the shine follows it.
    ASSERT_TRUE(RunUntil(
        [&] {
            smallest = std::min(smallest, material.content->GetLocalScale().x);
            // Latches once the shine is seen, as the factor changes from frame to frame.
            shone = shone || material.shiny->EffectFactor() > 0.0f;
            return shone;
        },
        600));
    EXPECT_LT(smallest, 0.2f);
    EXPECT_TRUE(material.GetGameObject().ActiveSelf());
    // The amount is displayed only for more than one scroll. Which side is tested depends on the
    // draw, since one of the six prizes has an amount of 1.
    EXPECT_EQ(material._scrollAmountHolder->ActiveSelf(), route.FinalReward()->ScrollReward.Amount > 1);
    PressClaim();
    Frames(2);
    EXPECT_EQ(claims.size(), 1u);  // no coin flight to wait for
    EXPECT_EQ(FlyingCoins(), 0);
    ASSERT_TRUE(RunUntil([&] { return finished == 1; }, 60));
    EXPECT_EQ(claims[0], route.FinalReward());
}

TEST_F(WheelRoute, ARefusedRespinKeepsTheResultToClaim) {
    // The video still plays, but it ends without granting the reward.
    ads->Settings.RewardedOutcome = false;
    FortuneWheelPopUpRoute& route = Open(Wheel({Coins({50, 100, 150, 200, 250, 300})}));
    PressSpin();
    ASSERT_TRUE(WaitForResult());
    const Prize first = route.FinalReward();
    const float angle = popUp->_wheelController->WheelAngle();
    PressRespin();
    EXPECT_TRUE(popUp->IsInterractionBlocked());
    PressClaim();  // blocked while the video plays
    // Waits for both the end of the video and the unblocking, so that the claim press further down
    // is accepted.
    ASSERT_TRUE(RunUntil([&] { return !ads->IsShowing() && !popUp->IsInterractionBlocked(); }, 600));
    // The same prize object and exactly the same angle mean that nothing was drawn again and the
    // wheel did not move.
    EXPECT_EQ(route.FinalReward(), first);
    EXPECT_EQ(popUp->_wheelController->WheelAngle(), angle);
    EXPECT_TRUE(claims.empty());
    PressClaim();
    ASSERT_TRUE(RunUntil([&] { return finished == 1; }, 600));
    ASSERT_EQ(claims.size(), 1u);
    EXPECT_EQ(claims[0], first);
}

namespace {

class WheelRouteWithoutVideos : public WheelRoute {
protected:
    eng::publisher::RewardedAvailability Availability() override {
        return eng::publisher::RewardedAvailability::Never;
    }
};

}  // namespace

TEST_F(WheelRouteWithoutVideos, TheClaimStillEndsTheWheel) {
    Open(Wheel({Coins({50, 100, 150, 200, 250, 300})}));
    PressSpin();
    ASSERT_TRUE(WaitForResult());
    EXPECT_FALSE(popUp->_respinForVideoButton->IsActiveState());
    PressRespin();                               // the button waits for a video: nothing
    // Calls the handler directly to get past the button, so that the pop-up's own check is tested
    // too.
    popUp->HandleClickOnRespinForVideoButton();  // and a press that gets through asks for nothing
    Frames(30);
    EXPECT_FALSE(popUp->IsInterractionBlocked());
    EXPECT_EQ(respins, 0);
    // The recorder would hold an entry had either press reached the advertisement service.
    EXPECT_TRUE(eng::CallRecorder::CallsOf("publisher.Advertisement", "ShowRewardedVideo").empty());
    PressClaim();
    ASSERT_TRUE(RunUntil([&] { return finished == 1; }, 600));
    EXPECT_EQ(claims.size(), 1u);
}

TEST_F(WheelRoute, TheLevelsLaunchEndsOnlyAfterTheClaimedWheelHasClosed) {
    std::vector<int> rewarded;
    auto onReward = [&](const UniversalFortuneWheelReward& prize) { rewarded.push_back(prize.CoinsReward); };
    // A wheel that cannot be shown gives an empty optional and not a finished task, so the caller
    // can tell there is nothing to wait for. The same pop-up must still be usable for the launch
    // after it.
    EXPECT_FALSE(FortuneWheelPopUpRoute::Launch(popUp, Wheel({Coins({10, 20})}), world->Talents, owned,
                                                onReward, nullptr)
                     .has_value());
    std::optional<eng::Task<>> launched = FortuneWheelPopUpRoute::Launch(
        popUp, Wheel({Coins(std::vector<int>(6, 5))}), world->Talents, owned, onReward, nullptr);
    ASSERT_TRUE(launched.has_value());
    if (!launched) return;
    ASSERT_TRUE(RunUntil([&] { return popUp->GetGameObject().ActiveSelf(); }, 10));
    Frames(20);
    PressSpin();
    ASSERT_TRUE(WaitForResult());
    // Having a result is not the end: the task stays open until the player has claimed and the
    // wheel is gone.
    EXPECT_FALSE(launched->IsCompleted());
    PressClaim();
    ASSERT_TRUE(RunUntil([&] { return launched->IsCompleted(); }, 600));
    EXPECT_EQ(rewarded, std::vector<int>{5});
    EXPECT_FALSE(popUp->GetGameObject().ActiveSelf());
}

TEST_F(WheelRoute, ALaunchedWheelLeftUnansweredIsFreedWithItsWaitScope) {
    // The route keeps itself alive until it finishes; a run that ends with the wheel up must free it.
    auto scope = std::make_unique<eng::WaitScope>();
    // The guard makes the route's lifetime visible. The reward callback holds a copy of it, so the
    // weak pointer expires only when the last copy of the callback is destroyed.
    auto guard = std::make_shared<int>(0);
    std::weak_ptr<int> watch = guard;
    std::optional<eng::Task<>> launched = FortuneWheelPopUpRoute::Launch(
        popUp, Wheel({Coins(std::vector<int>(6, 5))}), world->Talents, owned,
        [guard](const UniversalFortuneWheelReward&) {}, nullptr, scope.get());
    // Drops the test's own reference, which would otherwise keep the guard alive whatever happens
    // to the route.
    guard.reset();
    ASSERT_TRUE(launched.has_value());
    if (!launched) return;
    Frames(20);
    EXPECT_FALSE(watch.expired());  // the route holds the reward callback while it runs
    // Ends the scope with the wheel still open. The task object is kept on purpose, so the route
    // has to be freed by the scope and not by the caller letting go of the task.
    scope.reset();
    Frames(1);
    EXPECT_TRUE(watch.expired()) << "the wheel's route outlived its scope";
    // An abandoned wheel does not count as finished, so whatever waits on the task must not take
    // this for a claim.
    EXPECT_FALSE(launched->IsCompleted());
}

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/di/Container.h"
#include "engine/ui/Button.h"
#include "level/cards/CardsSelectionPopUp.h"
#include "level/cards/CardsSelectionPopUpRoute.h"
#include "level/cards/CardsSelectionPopUpTemplate.h"
#include "support/AbilityOfferWorld.h"
#include "support/ServicesTestFixture.h"

using ability_test::Card;

namespace {

// The error channel decorates its lines; the text is somewhere in one.
bool Logged(const eng::LogCapture& log, const std::string& text) {
    for (const auto& e : log.Entries())
        if (e.Message.find(text) != std::string::npos) return true;
    return false;
}

// Compares kind and level index, the two values that tell one offer from another here.
bool Same(const AbilityInPocketData& a, const AbilityInPocketData& b) {
    return a.AbilityType == b.AbilityType && a.AbilityLevelIndex == b.AbilityLevelIndex;
}

class CardsPopUp : public servicestest::ServicesTest {
protected:
    std::shared_ptr<eng::publisher::IAdvertisementBase> MakeAds() override {
        eng::publisher::AdStandInSettings settings;
        settings.VideoSeconds = 0.2f;
        settings.Rewarded = Availability();
        ads = std::make_shared<eng::publisher::AdvertisementStandIn>(settings);
        return ads;
    }
    virtual eng::publisher::RewardedAvailability Availability() {
        return eng::publisher::RewardedAvailability::Always;
    }

    void SetUp() override {
        ServicesTest::SetUp();
        world = std::make_unique<ability_test::OfferWorld>(ability_test::ALL_KINDS, 3);
        popUp = CardsSelectionPopUpTemplate::Build(container, nullptr)->GetComponent<CardsSelectionPopUp>();
    }
    // Builds a route for in-run level index `level` and starts it; the events it raised are noted.
    CardsSelectionPopUpRoute& Start(int level, std::vector<AbilityInPocketData> owned = {}) {
        // No plan is given, so the offers come from the random draw, and tests read the cards from
        // the widgets instead of expecting certain kinds. The pointers keep each route at a fixed
        // address, so a returned reference survives another Start() even when the vector grows.
        routes.push_back(std::make_unique<CardsSelectionPopUpRoute>(nullptr));
        CardsSelectionPopUpRoute& route = *routes.back();
        route.Initialize(popUp, level, std::move(owned), world->Talents, false);
        // The listeners are added before the route starts, so they can't miss an event.
        route.OnFirstClaimedForFree.AddListener(
            eng::Delegate<AbilityInPocketData>([this](AbilityInPocketData c) { freeClaims.push_back(c); }));
        route.OnClaimedForVideo.AddListener(
            eng::Delegate<AbilityInPocketData>([this](AbilityInPocketData c) { videoClaims.push_back(c); }));
        route.OnRouteFinishTriggered.AddListener(eng::Delegate<std::vector<AbilityInPocketData>>(
            [this](std::vector<AbilityInPocketData> claimed) { finished.push_back(claimed); }));
        EXPECT_TRUE(route.TryToStartRoute());
        // The wait is limited and its result isn't checked here; a pop-up that doesn't open shows
        // in the checks of the test itself.
        RunUntil([&] { return popUp->GetGameObject().ActiveSelf(); }, 10);
        return route;
    }
    // The index is the card's slot, 0 to 2.
    CardSelectionWidget& Widget(int i) { return *popUp->_availableCardsWidgets[static_cast<std::size_t>(i)]; }
    // Presses the card itself. What it does depends on the state: a free claim at first, a request
    // for the video after that, and nothing on a claimed card.
    void PressCard(int i) { Widget(i)._widgetButton->ThisButton()->OnClick.Invoke(); }
    void PressVideo(int i) { Widget(i)._claimButton_ForVideo->_button->ThisButton()->OnClick.Invoke(); }
    void PressContinue() { popUp->_continueButton->ThisButton()->OnClick.Invoke(); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) app->RunFrame();
    }
    bool WaitVideo() {
        // Both conditions are needed: the video may be gone while the pop-up still blocks input.
        // The result is false if the limit runs out.
        return RunUntil([&] { return !ads->IsShowing() && !popUp->IsInterractionBlocked(); }, 2000);
    }

    std::shared_ptr<eng::publisher::AdvertisementStandIn> ads;
    std::unique_ptr<ability_test::OfferWorld> world;
    eng::Container container;
    // A plain pointer to a component that belongs to its game object, not to the fixture.
    CardsSelectionPopUp* popUp = nullptr;
    std::vector<std::unique_ptr<CardsSelectionPopUpRoute>> routes;
    std::vector<AbilityInPocketData> freeClaims;
    std::vector<AbilityInPocketData> videoClaims;
    // One entry for each finish event, so its size also shows whether a route reported its end
    // more than once.
    std::vector<std::vector<AbilityInPocketData>> finished;
};

}  // namespace

TEST_F(CardsPopUp, OneFreeAndTwoVideoClaimsReportedInClaimOrderOnlyAfterTheClose) {
    Start(2);
    // The route gets the level as an index, so 2 is shown as level 3.
    EXPECT_EQ(popUp->_yourNewLevelLabel->GetText(), "LEVEL 3");
    EXPECT_FALSE(popUp->_continueButton->GetGameObject().ActiveSelf());
    // Copied before the first press, so the cards can still be compared after the pop-up has
    // closed.
    const AbilityInPocketData second = Widget(1).AbilityCardData();
    const AbilityInPocketData first = Widget(0).AbilityCardData();
    const AbilityInPocketData third = Widget(2).AbilityCardData();

    PressCard(1);
    EXPECT_TRUE(Widget(1).IsClaimed());
    // The free claim turns the unclaimed cards into video offers, while the claimed card gets no
    // video button.
    EXPECT_TRUE(Widget(0)._claimButton_ForVideo->GetGameObject().ActiveSelf());
    EXPECT_FALSE(Widget(1)._claimButton_ForVideo->GetGameObject().ActiveSelf());
    // The continue button appears three seconds after the free claim.
    Frames(170);
    EXPECT_FALSE(popUp->_continueButton->GetGameObject().ActiveSelf());
    // Three seconds are 180 frames at 60 a second: 170 frames fall short of it and 185 are enough.
    Frames(15);
    EXPECT_TRUE(popUp->_continueButton->GetGameObject().ActiveSelf());

    PressVideo(2);
    ASSERT_TRUE(WaitVideo());
    PressCard(0);  // after the free claim a press on a card asks for its video
    ASSERT_TRUE(WaitVideo());
    PressCard(1);  // already claimed: nothing
    Frames(5);
    // Four presses on cards, but three claims: the last press hit a claimed card.
    EXPECT_EQ(freeClaims.size(), 1u);
    EXPECT_EQ(videoClaims.size(), 2u);
    EXPECT_TRUE(finished.empty());

    PressContinue();
    EXPECT_TRUE(finished.empty());  // nothing before the pop-up has closed
    ASSERT_TRUE(RunUntil([&] { return !finished.empty(); }, 120));
    EXPECT_FALSE(popUp->GetGameObject().ActiveSelf());
    ASSERT_EQ(finished.size(), 1u);
    ASSERT_EQ(finished[0].size(), 3u);
    // The cards were claimed in the slots 1, 2 and 0, so the list must read second, third, first.
    // Slot order would fail here.
    EXPECT_TRUE(Same(finished[0][0], second));
    EXPECT_TRUE(Same(finished[0][1], third));
    EXPECT_TRUE(Same(finished[0][2], first));
}

TEST_F(CardsPopUp, PressesWhileAVideoPlaysAreRefusedWithTheirLogLines) {
    Start(0);
    PressCard(0);
    // Long enough for the continue button to appear, so a refused continue below is due to the
    // video and not to the three-second wait.
    Frames(200);
    eng::LogCapture log;
    PressVideo(1);
    ASSERT_TRUE(ads->IsShowing());
    // The handlers are called directly, so the refusal has to come from the pop-up's own check and
    // not from a button that is switched off.
    popUp->HandleClaimOfAbilityCard_ForVideo(&Widget(2));
    popUp->HandleClickOnContinueButton();
    EXPECT_TRUE(Logged(log, "SKIP SPAM OF CLAIM FOR VIDEO"));
    EXPECT_TRUE(Logged(log, "SKIP ???"));
    ASSERT_TRUE(WaitVideo());
    // One claim and one recorded request: the refused press neither claimed its card nor asked for
    // a second video.
    EXPECT_EQ(videoClaims.size(), 1u);
    EXPECT_EQ(eng::CallRecorder::CallsOf("publisher.Advertisement", "ShowRewardedVideo").size(), 1u);
}

TEST_F(CardsPopUp, AVideoWithoutRewardClaimsNothingAndReArmsTheCards) {
    ads->Settings.RewardedOutcome = false;
    Start(0);
    PressCard(0);
    PressVideo(1);
    ASSERT_TRUE(WaitVideo());
    // The card is neither claimed nor blocked, so the player can try it again.
    EXPECT_FALSE(Widget(1).IsClaimed());
    EXPECT_FALSE(Widget(1).IsBlocked());
    EXPECT_TRUE(videoClaims.empty());
}

TEST_F(CardsPopUp, NewMarksAndLevelsFollowTheOwnedKinds) {
    // The third offer's kind is owned at another level: no new mark.
    Start(1);
    // The first start only serves to learn a kind that can be drawn; the second passes that kind
    // as owned, one level higher.
    const AbilityInPocketData owned = Widget(2).AbilityCardData();
    Start(1, {Card(owned.AbilityType, owned.AbilityLevelIndex + 1)});
    for (int i = 0; i < 3; ++i) {
        const AbilityInPocketData card = Widget(i).AbilityCardData();
        const bool coins = card.AbilityType == AbilityCardType::CoinsIncome;
        // Holds for whatever cards the second draw brings: a card is marked as new unless it is
        // the coins card or its kind is owned.
        EXPECT_EQ(Widget(i)._newAbilityMark->ActiveSelf(), !coins && card.AbilityType != owned.AbilityType)
            << i;
        EXPECT_EQ(Widget(i)._cardLevelWidget->ActiveSelf(), !coins) << i;
        // The label counts from 1, so index 0 reads "1". It is set for a coins card as well, where
        // the level widget around it is hidden.
        EXPECT_EQ(Widget(i)._cardLevelLbael->GetText(), std::to_string(card.AbilityLevelIndex + 1));
    }
}

TEST_F(CardsPopUp, ACoinsCardShowsNeitherLevelNorNewMark) {
    AbilityInPocketData coins = Card(AbilityCardType::CoinsIncome, 0);
    // Filled directly, without a route, so the three cards are fixed. Nothing is owned, so the
    // fire arrow is new even at level index 1, which its label shows as 2.
    popUp->Initialize({}, 0, {coins, Card(AbilityCardType::FireArrow, 1), Card(AbilityCardType::Headshot, 0)},
                      false);
    EXPECT_FALSE(Widget(0)._cardLevelWidget->ActiveSelf());
    EXPECT_FALSE(Widget(0)._newAbilityMark->ActiveSelf());
    EXPECT_TRUE(Widget(1)._newAbilityMark->ActiveSelf());
    EXPECT_EQ(Widget(1)._cardLevelLbael->GetText(), "2");
}

TEST_F(CardsPopUp, SuperTalentHeadingReplacesTheLevel) {
    // The last argument marks the offer as coming from a super talent; the level 4 is passed as
    // usual, but its label has to stay hidden.
    popUp->Initialize({}, 4,
                      {Card(AbilityCardType::FireArrow, 0), Card(AbilityCardType::Headshot, 0),
                       Card(AbilityCardType::FrostArrow, 0)},
                      true);
    EXPECT_TRUE(popUp->_customLabelForAbilityFromSuperTalent->GetGameObject().ActiveSelf());
    EXPECT_FALSE(popUp->_yourNewLevelLabel->GetGameObject().ActiveSelf());
    EXPECT_FALSE(popUp->_defaultLabel->GetGameObject().ActiveSelf());
}

namespace {

// Changes a single setting: no rewarded video is ever available. Everything else is the fixture
// above.
class CardsPopUpWithoutVideos : public CardsPopUp {
protected:
    eng::publisher::RewardedAvailability Availability() override {
        return eng::publisher::RewardedAvailability::Never;
    }
};

}  // namespace

TEST_F(CardsPopUpWithoutVideos, TheFreeClaimStillLeadsOut) {
    Start(0);
    PressCard(0);
    PressCard(1);  // no video to show: nothing, nothing blocked
    EXPECT_FALSE(popUp->IsInterractionBlocked());
    // The limit of 400 leaves room for the three-second wait before the button appears.
    ASSERT_TRUE(RunUntil([&] { return popUp->_continueButton->GetGameObject().ActiveSelf(); }, 400));
    PressContinue();
    ASSERT_TRUE(RunUntil([&] { return !finished.empty(); }, 120));
    // The press on the second card added nothing, so the list holds the free claim alone.
    EXPECT_EQ(finished[0].size(), 1u);
}

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/di/Container.h"
#include "engine/ui/Button.h"
#include "level/popups/lastchance/LastChancePopUpRoute.h"
#include "level/popups/lastchance/LastChancePopUpTemplate.h"
#include "support/ServicesTestFixture.h"

namespace {

class LastChanceRoute : public servicestest::ServicesTest {
protected:
    // Keeps the pointer with its concrete type, so a test can still change the outcome of a video
    // after set-up and ask whether one is showing.
    std::shared_ptr<eng::publisher::IAdvertisementBase> MakeAds() override {
        ads = std::make_shared<eng::publisher::AdvertisementStandIn>(Settings());
        return ads;
    }
    // Virtual so that a derived fixture can alter one setting and keep the short video.
    virtual eng::publisher::AdStandInSettings Settings() {
        eng::publisher::AdStandInSettings settings;
        settings.VideoSeconds = 0.3f;  // real seconds: long enough to press again during it
        return settings;
    }
    void SetUp() override {
        ServicesTest::SetUp();
        popUp = LastChancePopUpTemplate::Build(container, nullptr)->GetComponent<LastChanceToContinuePopUp>();
        // The listener is added before StartRoute, so no report can be missed.
        route.CallbackResult.AddListener(
            eng::Delegate<bool>([this](bool revived) { results.push_back(revived); }));
        route.Initialize(popUp);
        route.StartRoute();
        // The first text is remembered but not logged, which is why the expected list of changes
        // begins with "4".
        last = popUp->_timeLeftToThinkLabel->GetText();
    }
    // Runs frames for `seconds` of frame time, noting every label change.
    void Run(double seconds) {
        // Adding 0.5 before the cast rounds to the nearest frame: 4.9 s gives 294 frames and 0.2 s
        // gives 12.
        const int frames = static_cast<int>(seconds * 60.0 + 0.5);
        for (int i = 0; i < frames; ++i) {
            app->RunFrame();
            const std::string& text = popUp->_timeLeftToThinkLabel->GetText();
            if (text != last) shown.push_back(last = text);
        }
    }
    // Fires the button's click event directly, without going through pointer input.
    void PressRevive() { popUp->_reviewButton->_button->ThisButton()->OnClick.Invoke(); }

    std::shared_ptr<eng::publisher::AdvertisementStandIn> ads;
    eng::Container container;
    LastChanceToContinuePopUp* popUp = nullptr;
    LastChancePopUpRoute route;
    std::vector<bool> results;
    std::vector<std::string> shown;  // every change of the seconds label
    std::string last;
};

}  // namespace

TEST_F(LastChanceRoute, LeftAloneItCountsDownAndReportsFalseAtFiveSeconds) {
    Run(4.9);
    EXPECT_TRUE(results.empty());
    EXPECT_TRUE(popUp->GetGameObject().ActiveSelf());
    // 4.9 + 0.2 = 5.1 s, just past the end of the countdown.
    Run(0.2);
    EXPECT_EQ(shown, (std::vector<std::string>{"4", "3", "2", "1", "0"}));
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_FALSE(popUp->GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(popUp->_progressBarImage->GetFillAmount(), 0.0f);
    // A further second shows that the route does not report again after the end.
    Run(1.0);
    EXPECT_EQ(results.size(), 1u);
}

TEST_F(LastChanceRoute, AVideoWithoutRewardAtTwoAndAHalfSecondsResumesFromThere) {
    ads->Settings.RewardedOutcome = false;
    Run(2.5);
    ASSERT_TRUE(popUp->_reviewButton->IsActiveState());
    PressRevive();
    // Holds the seconds that have passed, about 2.5, not those remaining.
    const float left = popUp->_timePassed;
    EXPECT_NEAR(left, 2.5f, 0.02f);
    // A second press while the video plays does nothing.
    PressRevive();
    // The video runs in real time, so its length in frames is not fixed. The test waits until the
    // video is gone and the buttons are free again.
    ASSERT_TRUE(RunUntil([&] { return !ads->IsShowing() && !popUp->_isButtonsBlocked; }, 600));
    // The countdown must have stood still during the whole video.
    EXPECT_NEAR(popUp->_timePassed, left, 0.02f);
    EXPECT_EQ(eng::CallRecorder::CallsOf("publisher.Advertisement", "ShowRewardedVideo").size(), 1u);
    // 2.5 + 2.4 = 4.9 s of counted time, still short of five; the next 0.2 s crosses it.
    Run(2.4);
    EXPECT_TRUE(results.empty());
    Run(0.2);
    EXPECT_EQ(results, std::vector<bool>{false});
}

TEST_F(LastChanceRoute, APaidVideoRevivesOnceAndHidesThePopUp) {
    Run(1.0);
    PressRevive();
    ASSERT_TRUE(RunUntil([&] { return !results.empty(); }, 600));
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_FALSE(popUp->GetGameObject().ActiveSelf());
    const auto calls = eng::CallRecorder::CallsOf("publisher.Advertisement", "ShowRewardedVideo");
    ASSERT_EQ(calls.size(), 1u);
    // Searches the dumped arguments for the placement name, so the check does not depend on where
    // it stands among them.
    EXPECT_NE(calls[0].Args.dump().find("review-player-placement"), std::string::npos);
    // Longer than a whole countdown: a clock still running after the revival would add a false
    // here.
    Run(6.0);
    EXPECT_EQ(results.size(), 1u);
}

namespace {

// The same scene, with an advertisement that never has a rewarded video to offer.
class LastChanceWithoutVideos : public LastChanceRoute {
protected:
    eng::publisher::AdStandInSettings Settings() override {
        auto settings = LastChanceRoute::Settings();
        settings.Rewarded = eng::publisher::RewardedAvailability::Never;
        return settings;
    }
};

}  // namespace

TEST_F(LastChanceWithoutVideos, TheRevivePressGoesNowhereAndTheLevelStillContinues) {
    Run(1.0);
    EXPECT_FALSE(popUp->_reviewButton->IsActiveState());
    // Even a press that reaches the pop-up without a video keeps the countdown going.
    popUp->HandleClickOnReviewButton();
    // 1.0 + 4.2 = 5.2 s, so the result arrives only if the press did not stop the clock.
    Run(4.2);
    EXPECT_EQ(results, std::vector<bool>{false});
}

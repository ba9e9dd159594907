/*
 * Exercises a component that shows a loading container until a rewarded video is available, then
 * shows its content and passes presses on. SetUp builds the object tree and wires the component's
 * references by hand, so Initialize must come after it. The tests then run frames and press the
 * engine button. Their callbacks add different amounts to one shared counter, so its total tells
 * which of them ran.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "services/ads/RewardedButton.h"
#include "support/ServicesTestFixture.h"

namespace {

// A rewarded video becomes available 2.5 s after the fixture is ready.
class RewardedButtonTest : public servicestest::ServicesTest {
protected:
    std::shared_ptr<eng::publisher::IAdvertisementBase> MakeAds() override {
        eng::publisher::AdStandInSettings settings;
        settings.Rewarded = eng::publisher::RewardedAvailability::AfterSeconds;
        settings.RewardedAfterSeconds = 2.5f;
        return std::make_shared<eng::publisher::AdvertisementStandIn>(settings);
    }

    void SetUp() override {
        ServicesTest::SetUp();
        start = eng::Time::UnscaledTime();
        eng::GameObject* root = eng::GameObject::Create("Rewarded");
        loading = eng::GameObject::Create("Loading");
        content = eng::GameObject::Create("Content");
        loading->GetTransform().SetParent(&root->GetTransform());
        content->GetTransform().SetParent(&root->GetTransform());
        auto* button = content->AddComponent<eng::Button>();
        auto* basic = content->AddComponent<BasicButton>();
        basic->_thisButton = eng::Ref<eng::Button>(button);
        rewarded = root->AddComponent<RewardedButton>();
        rewarded->_loadingContainer = eng::Ref<eng::Transform>(&loading->GetTransform());
        rewarded->_contentContainer = eng::Ref<eng::Transform>(&content->GetTransform());
        rewarded->_button = eng::Ref<BasicButton>(basic);
        uiButton = button;
    }

    // Runs frames until the content shows; the elapsed seconds since the fixture was ready, or -1.
    double SecondsUntilActive(int limit = 600) {
        for (int i = 0; i < limit; ++i) {
            // Tested before the frame runs, so content that already shows returns at once without
            // moving the clock.
            if (content->ActiveSelf()) return eng::Time::UnscaledTime() - start;
            app->RunFrame();
        }
        return -1;
    }

    double start = 0;
    eng::GameObject* loading = nullptr;
    eng::GameObject* content = nullptr;
    RewardedButton* rewarded = nullptr;
    eng::Button* uiButton = nullptr;
    int presses = 0;
};

TEST_F(RewardedButtonTest, AVideoAvailableAt2Point5SecondsIsOfferedAtThe3SecondCheck) {
    rewarded->Initialize(eng::Delegate<>([this] { ++presses; }));
    EXPECT_TRUE(loading->ActiveSelf());
    EXPECT_FALSE(content->ActiveSelf());
    const double at = SecondsUntilActive();
    // The checks come a second apart: the one at 2 s is too early for a video due at 2.5 s, so the
    // next, at 3 s, finds it.
    EXPECT_NEAR(at, 3.0, 0.05);
    EXPECT_FALSE(loading->ActiveSelf());
    uiButton->Press();
    EXPECT_EQ(presses, 1);
}

TEST_F(RewardedButtonTest, InitializeTwiceLeavesOneCheckAndOnePressActsOnce) {
    rewarded->Initialize(eng::Delegate<>([this] { ++presses; }));
    app->RunFrames(45);  // 0.75 s later, a second offer
    rewarded->Initialize(eng::Delegate<>([this] { presses += 10; }));
    const double at = SecondsUntilActive();
    // The second call's own checks at 1.75 s and 2.75 s; the first call's would have come at 3.0 s.
    EXPECT_NEAR(at, 2.75, 0.05);
    // A stale check would clear the button's listeners again; the one added now must survive.
    rewarded->_button->AddListener(eng::Delegate<>([this] { presses += 100; }));
    app->RunFrames(120);
    uiButton->Press();
    // 10 from the second offer plus 100 from the added listener; had the first offer survived as
    // well, the total would be 111.
    EXPECT_EQ(presses, 110);
}

TEST_F(RewardedButtonTest, StoppedTimeStallsTheCheck) {
    rewarded->Initialize(eng::Delegate<>([this] { ++presses; }));
    eng::Time::SetTimeScale(0.0f);
    // 300 frames at 60 a second are 5 s of unscaled time, which SecondsUntilActive counts too,
    // hence the bound of 5.0 below.
    app->RunFrames(300);
    EXPECT_FALSE(content->ActiveSelf());
    eng::Time::SetTimeScale(1.0f);
    EXPECT_GT(SecondsUntilActive(), 5.0);
}

TEST_F(RewardedButtonTest, AnAvailableVideoIsOfferedAtOnce) {
    // 160 frames are about 2.67 s, past the 2.5 s mark, so Initialize can swap the containers
    // itself and no frame runs before the expectations.
    app->RunFrames(160);
    rewarded->Initialize(eng::Delegate<>([this] { ++presses; }));
    EXPECT_TRUE(content->ActiveSelf());
    EXPECT_FALSE(loading->ActiveSelf());
    uiButton->Press();
    EXPECT_EQ(presses, 1);
}

}  // namespace

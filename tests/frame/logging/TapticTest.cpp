/*
 * Drives the static Taptic calls against a hand-set clock and reads back which effects the haptics
 * layer recorded. Taptic keeps its delay, next allowed time and ready flag in static fields, so
 * the fixture restores them, the clock and the haptics record before each test.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/sdk/CallRecorder.h"
#include "engine/sdk/Haptics.h"
#include "frame/logging/Taptic.h"

namespace {

class TapticTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Time::Reset();
        eng::Haptics::Reset();
        eng::CallRecorder::Clear();
        Taptic::tapticDelay = 0.5f;
        Taptic::tapticNextTime = 0.0f;
        Taptic::tapticReady = true;
    }
    void TearDown() override { eng::Time::Reset(); }

    static void At(double seconds) { eng::Time::Mutable().ScaledTime = seconds; }
};

}  // namespace

TEST_F(TapticTest, TwoTapsWithinTheDelayPlayOnce) {
    At(1.0);
    Taptic::Selection();
    // The first tap at 1.0 closes the window until 1.0 + 0.5 = 1.5, so 1.3 is still inside it.
    At(1.3);
    Taptic::Selection();
    ASSERT_EQ(eng::Haptics::Played().size(), 1u);
    EXPECT_EQ(eng::Haptics::Played()[0], "Selection");
}

TEST_F(TapticTest, SecondTapNeedsTheClockStrictlyPastTheWindow) {
    At(1.0);
    Taptic::Selection();
    // Exactly at the end of the window the tap is still refused; 1.5001 is the first tested time
    // past it.
    At(1.5);
    Taptic::Selection();
    EXPECT_EQ(eng::Haptics::Played().size(), 1u);
    At(1.5001);
    Taptic::Selection();
    EXPECT_EQ(eng::Haptics::Played().size(), 2u);
}

TEST_F(TapticTest, SwitchedOffCallsDoNotMoveTheWindow) {
    At(1.0);
    Taptic::TapticOn(false);
    Taptic::Heavy();
    EXPECT_FLOAT_EQ(Taptic::tapticNextTime, 0.0f);
    Taptic::TapticOn(true);
    // Still at 1.0: this plays only because the switched-off call left the next time at 0.
    Taptic::Heavy();
    ASSERT_EQ(eng::Haptics::Played().size(), 1u);
    EXPECT_EQ(eng::Haptics::Played()[0], "HeavyImpact");
    EXPECT_FLOAT_EQ(Taptic::tapticNextTime, 1.5f);
}

TEST_F(TapticTest, FrozenClockPlaysNoSecondEffect) {
    At(2.0);
    Taptic::Success();
    // The clock stays at 2.0, so the window never ends however many calls follow.
    for (int frame = 0; frame < 10; ++frame) {
        Taptic::Success();
    }
    EXPECT_EQ(eng::Haptics::Played().size(), 1u);
}

TEST_F(TapticTest, SwitchIsThePackagesOwn) {
    eng::Haptics::SetEnabled(false);
    EXPECT_FALSE(Taptic::TapticOn());
    Taptic::TapticOn(true);
    EXPECT_TRUE(eng::Haptics::IsEnabled());
}

TEST_F(TapticTest, DefaultMakesTheDeviceVibration) {
    At(1.0);
    Taptic::Default();
    ASSERT_EQ(eng::Haptics::Played().size(), 1u);
    EXPECT_EQ(eng::Haptics::Played()[0], "Vibrate");
}

/*
 * Feeds ArrowFlight time steps and target points by hand. The position follows from the share of
 * the duration already spent, and Advance returns true once on arrival.
 */
#include <gtest/gtest.h>

#include "combat/weapons/ArrowFlight.h"

namespace {

TEST(ArrowFlightTest, FollowsTheTargetsCurrentPointAndArrivesAtTheEnd) {
    ArrowFlight flight;
    flight.Launch({0, 0, 0}, 1.0f);
    EXPECT_FALSE(flight.Advance(0.5f, {10, 0, 0}));
    EXPECT_FLOAT_EQ(flight.Position().x, 5.0f);
    // The target moved: the arrow's line now ends at the new point.
    EXPECT_FALSE(flight.Advance(0.25f, {10, 0, 20}));
    // At 0.75 of the duration the arrow is three quarters of the way from the launch point to the
    // new target, not from where it was before.
    EXPECT_FLOAT_EQ(flight.Position().x, 7.5f);
    EXPECT_FLOAT_EQ(flight.Position().z, 15.0f);
    // The time now adds up to 1.25 s of 1 s, yet the arrow stops at z 20.
    EXPECT_TRUE(flight.Advance(0.5f, {10, 0, 20}));
    EXPECT_FLOAT_EQ(flight.Position().z, 20.0f);
    EXPECT_FALSE(flight.IsFlying());
}

TEST(ArrowFlightTest, APausedArrowHangsAndResumesTowardsTheMovedTarget) {
    ArrowFlight flight;
    flight.Launch({0, 0, 0}, 2.0f);
    flight.Advance(1.0f, {10, 0, 0});
    flight.SetFlying(false);
    for (int frame = 0; frame < 600; ++frame) EXPECT_FALSE(flight.Advance(1.0f / 60.0f, {50, 0, 0}));
    EXPECT_FLOAT_EQ(flight.Position().x, 5.0f);
    EXPECT_FLOAT_EQ(flight.TimeSpent(), 1.0f);
    flight.SetFlying(true);
    EXPECT_TRUE(flight.Advance(1.0f, {50, 0, 0}));
    EXPECT_FLOAT_EQ(flight.Position().x, 50.0f);
}

TEST(ArrowFlightTest, ALegOfNoDurationArrivesAtItsFirstUpdate) {
    ArrowFlight flight;
    flight.Launch({1, 2, 3}, 0.0f);
    EXPECT_TRUE(flight.Advance(0.0f, {1, 2, 3}));
}

}  // namespace

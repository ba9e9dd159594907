/*
 * Checks that the random integer lies from 0 up to but not including its bound, and that bounds
 * below 1 throw.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "frame/visuals/RandomHelper.h"

TEST(RandomHelper, BoundOfOneGivesZeroAndBelowOneThrows) {
    for (int i = 0; i < 20; ++i) EXPECT_EQ(RandomHelper::GetRandomInt(1), 0);
    for (int i = 0; i < 100; ++i) {
        const int v = RandomHelper::GetRandomInt(7);
        EXPECT_GE(v, 0);
        EXPECT_LT(v, 7);
    }
    try {
        RandomHelper::GetRandomInt(0);
        // Reached only if nothing was thrown. The message is searched for, not compared whole, so
        // text around it is allowed.
        FAIL() << "no error";
    } catch (const std::out_of_range& e) {
        EXPECT_NE(std::string(e.what()).find("Maximum value must be greater than 0."), std::string::npos);
    }
    EXPECT_THROW(RandomHelper::GetRandomInt(-3), std::out_of_range);
}

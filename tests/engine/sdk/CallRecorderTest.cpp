/*
 * Records far more calls than CallRecorder keeps and checks which ones remain. The record is
 * static, so it is cleared before and after.
 */
#include <gtest/gtest.h>

#include "engine/sdk/CallRecorder.h"

using eng::CallRecorder;

TEST(CallRecorder, ALongSessionKeepsARecentWindowOfCallsNotEveryCall) {
    CallRecorder::Clear();
    const int calls = 50000;
    for (int i = 0; i < calls; ++i)
        CallRecorder::Record("test.Service", "Call", nlohmann::ordered_json::array({i}));
    const auto& kept = CallRecorder::Calls();
    EXPECT_LE(kept.size(), 2 * CallRecorder::KEPT_CALLS);
    EXPECT_GE(kept.size(), CallRecorder::KEPT_CALLS);
    ASSERT_FALSE(kept.empty());
    EXPECT_EQ(kept.back().Args[0], calls - 1);  // the newest is there, in order
    // With n calls kept out of 50000, the oldest has to be number 50000 - n.
    EXPECT_EQ(kept.front().Args[0], calls - static_cast<int>(kept.size()));
    CallRecorder::Clear();
}

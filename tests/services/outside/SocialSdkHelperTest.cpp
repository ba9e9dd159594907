#include <gtest/gtest.h>

#include "engine/core/LogCapture.h"
#include "engine/core/Time.h"
#include "engine/sdk/SocialSdkStandIn.h"
#include "services/outside/SocialSdkHelper.h"
#include "support/ServicesTestFixture.h"

namespace {

using Nordvik::Analytics::SocialSdkHelper;

class SocialSdkHelperTest : public servicestest::ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        eng::SocialSdkStandIn::Reset();
    }
    void TearDown() override {
        // The hide callback changes the global time scale, so a test that ended with it at 0 would
        // leave time stopped for the next one.
        eng::Time::SetTimeScale(1.0f);
        eng::SocialSdkStandIn::Reset();
        ServicesTest::TearDown();
    }
};

TEST_F(SocialSdkHelperTest, HideCallbackStopsAndRestartsGameTime) {
    SocialSdkHelper::Initialize();
    app->RunFrames(2);
    EXPECT_EQ(eng::CallRecorder::CallsOf("social", "ActivateApp").size(), 1u);
    eng::SocialSdkStandIn::FireHide(false);
    EXPECT_EQ(eng::Time::TimeScale(), 0.0f);
    eng::SocialSdkStandIn::FireHide(true);
    EXPECT_EQ(eng::Time::TimeScale(), 1.0f);
}

TEST_F(SocialSdkHelperTest, AFailedStartOnlyLogs) {
    eng::SocialSdkStandIn::SetFailInit(true);
    eng::LogCapture log;
    SocialSdkHelper::Initialize();
    app->RunFrames(2);
    EXPECT_TRUE(eng::CallRecorder::CallsOf("social", "ActivateApp").empty());
    EXPECT_TRUE(log.Contains(eng::LogType::Info, "Failed to Initialize the social network SDK"));
}

TEST_F(SocialSdkHelperTest, AnInitialisedSdkIsActivatedAtOnce) {
    SocialSdkHelper::Initialize();
    app->RunFrames(2);
    // Drops the first start's calls, so the single ActivateApp counted below belongs to the second
    // Initialize.
    eng::CallRecorder::Clear();
    SocialSdkHelper::Initialize();
    EXPECT_TRUE(eng::CallRecorder::CallsOf("social", "Init").empty());
    EXPECT_EQ(eng::CallRecorder::CallsOf("social", "ActivateApp").size(), 1u);
}

}  // namespace

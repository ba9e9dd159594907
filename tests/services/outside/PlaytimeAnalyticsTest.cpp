/*
 * Checks how play time is counted, stored and reported. Each test stores a starting number of
 * seconds, calls Initialize, runs frames and reads the stored value back. The frame counts go by
 * sixty frames to a second, so 150 frames are 2.5 seconds and add 2.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneManager.h"
#include "engine/io/Preferences.h"
#include "engine/sdk/GameAnalyticsStandIn.h"
#include "services/outside/PlaytimeAnalytics.h"
#include "support/ServicesTestFixture.h"

namespace {

using Nordvik::Analytics::PlaytimeAnalytics;

class PlaytimeAnalyticsTest : public servicestest::ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        eng::GameAnalyticsStandIn::Reset();
        eng::GameAnalyticsStandIn::Initialize();
        // Cleared after the analytics start, so the record holds only what the test itself causes.
        eng::CallRecorder::Clear();
    }
    void TearDown() override {
        ServicesTest::TearDown();
        eng::GameAnalyticsStandIn::Reset();
    }
    static std::vector<std::string> DesignEvents() {
        std::vector<std::string> out;
        for (const auto& call : eng::CallRecorder::CallsOf("gameanalytics", "NewDesignEvent")) {
            out.push_back(call.Args.at(0).get<std::string>());
        }
        return out;
    }
};

TEST_F(PlaytimeAnalyticsTest, TheMinuteEventComesWithTheSixtiethSecond) {
    PlaytimeAnalytics::SavePlaytime(59);
    PlaytimeAnalytics::Initialize();
    app->RunFrames(30);
    EXPECT_EQ(PlaytimeAnalytics::GetPlaytime(), 59);
    // Together with the 30 frames before, 61 have run, just past one second: 59 becomes 60, and 60
    // / 60 gives the 1 in the event name.
    app->RunFrames(31);
    EXPECT_EQ(PlaytimeAnalytics::GetPlaytime(), 60);
    EXPECT_EQ(DesignEvents(), (std::vector<std::string>{"Playtime:1"}));
}

TEST_F(PlaytimeAnalyticsTest, TheLastTickStores601WithoutAnEventAndEnds) {
    PlaytimeAnalytics::SavePlaytime(600);
    PlaytimeAnalytics::Initialize();
    ASSERT_NE(eng::SceneManager::FindObjectOfType<PlaytimeAnalytics>(), nullptr);
    // Five seconds' worth of frames, yet only one second is added, because counting stops at 601.
    app->RunFrames(300);
    EXPECT_EQ(PlaytimeAnalytics::GetPlaytime(), 601);
    EXPECT_TRUE(DesignEvents().empty());
}

TEST_F(PlaytimeAnalyticsTest, NothingIsCreatedPastTenMinutes) {
    PlaytimeAnalytics::SavePlaytime(601);
    PlaytimeAnalytics::Initialize();
    EXPECT_EQ(eng::SceneManager::FindObjectOfType<PlaytimeAnalytics>(), nullptr);
    app->RunFrames(120);
    EXPECT_EQ(PlaytimeAnalytics::GetPlaytime(), 601);
}

TEST_F(PlaytimeAnalyticsTest, EachWaitCountsOneSecondAndRunsInRealTime) {
    PlaytimeAnalytics::SavePlaytime(0);
    PlaytimeAnalytics::Initialize();
    eng::Time::SetTimeScale(0.0f);  // real time goes on while the game is covered
    app->RunFrames(150);
    // The scale is global and this fixture does not restore it itself.
    eng::Time::SetTimeScale(1.0f);
    EXPECT_EQ(PlaytimeAnalytics::GetPlaytime(), 2);
}

}  // namespace

/*
 * Pins down what the analytics provider reports for each game moment and where the report goes. A
 * table test raises one event per row and compares the recorded publisher call, the studio events
 * and the log line. Further tests cover the rate-us and rewarded video moments, the stored level
 * counter and the number computed from area, level and wave. The call recorder and the studio
 * events pile up within a test, so a step that counts them from zero must clear both first.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/LogCapture.h"
#include "engine/core/SceneManager.h"
#include "engine/io/Preferences.h"
#include "frame/save/AbilityInPocketData.h"
#include "services/analytics/CustomAnalyticsProvider.h"
#include "services/analytics/UniversalFortuneWheelReward.h"
#include "support/ServicesTestFixture.h"

namespace {

using nlohmann::ordered_json;

class CustomAnalyticsProviderTest : public servicestest::ServicesTest {
protected:
    CustomAnalyticsProvider& Provider() { return *CustomAnalyticsProvider::Instance(); }

    // Rebuilds the whole log line, colour markup included, because the table test compares
    // complete messages and would not match a bare tag.
    static std::string Tag(const std::string& tag) {
        return "<color=green>-[ANALYTICS]- " + tag + "</color>";
    }

    // Gathers the arguments of the recorded progression calls in the order they were made, so a
    // test can compare a whole history with one expectation. The arguments are copied out and
    // outlive a later clearing of the recorder.
    std::vector<ordered_json> Progressions() const {
        std::vector<ordered_json> out;
        for (const auto& call : eng::CallRecorder::CallsOf("publisher.Analytics", "LevelProgression")) {
            out.push_back(call.Args);
        }
        return out;
    }
};

AbilityInPocketData Card(AbilityCardType type, int level) {
    AbilityInPocketData card;
    card.AbilityType = type;
    // The index goes into the reports as it is, with no step up to a count from one: 2 gives
    // \"level: 2\" and 0 gives \"level: 0\".
    card.AbilityLevelIndex = level;
    return card;
}

TEST_F(CustomAnalyticsProviderTest, EveryEventReachesItsThreeSinks) {
    // The studio gets its context as JSON text, compared character by character, so the two-space
    // indent, the line breaks and the key order are part of the expectation.
    const std::string areaLevel = "{\n  \"area\": 1,\n  \"level\": 2\n}";
    const std::string withWave = "{\n  \"area\": 1,\n  \"level\": 2,\n  \"wave\": 3\n}";
    // The publisher gets the same numbers as an object under prefixed keys. An ordered_json object
    // compares its keys in sequence, so a changed order fails here too.
    const ordered_json publisherAreaLevel = {{"i9area", 1}, {"i9level", 2}};
    const ordered_json publisherWithWave = {{"i9area", 1}, {"i9level", 2}, {"i9wave", 3}};
    const auto toxic = Card(AbilityCardType::ToxicArrow, 2);
    const auto frost = Card(AbilityCardType::FrostArrow, 0);
    const UniversalFortuneWheelReward reward;

    // One row of the table: the call to make and what each sink should hold afterwards. An empty
    // numbered means a single studio event; a value adds a second one with that name and level
    // number.
    struct Case {
        const char* id;
        std::function<void(CustomAnalyticsProvider&)> raise;
        ordered_json publisher;
        std::string context;
        std::optional<std::pair<std::string, int>> numbered;
        const char* tag;
    };
    // The wave start, wave complete and fail rows expect the extra numbered event, with 28 for
    // area 1, level 2, wave 3. The fail row takes a wave as well, but it shows up only in that
    // number: its context and publisher object hold just area and level.
    const std::vector<Case> cases = {
        {"level-start",
         [](auto& p) { p.LaunchEvent_Level_Start(1, 2); },
         publisherAreaLevel,
         areaLevel,
         {},
         "Level-Start"},
        {"level-wave-start", [](auto& p) { p.LaunchEvent_Level_WaveStart(1, 2, 3); }, publisherWithWave,
         withWave, std::pair<std::string, int>{"level_start", 28}, "Level-WaveStart"},
        {"level-wave-complete", [](auto& p) { p.LaunchEvent_Level_WaveComplete(1, 2, 3); }, publisherWithWave,
         withWave, std::pair<std::string, int>{"level_complete", 28}, "Level-WaveComplete"},
        {"level-completed",
         [](auto& p) { p.LaunchEvent_Level_Success(1, 2); },
         publisherAreaLevel,
         areaLevel,
         {},
         "Level-Success"},
        {"level-failed", [](auto& p) { p.LaunchEvent_Level_Fail(1, 2, 3); }, publisherAreaLevel, areaLevel,
         std::pair<std::string, int>{"level_fail", 28}, "Level-Fail"},
        {"level-force-leave",
         [](auto& p) { p.LaunchEvent_Level_ForceLeave(1, 2); },
         publisherAreaLevel,
         areaLevel,
         {},
         "Level-ForceLeave"},
        {"level-last-chance-open",
         [](auto& p) { p.LaunchEvent_Level_LastChance_Open(1, 2); },
         publisherAreaLevel,
         areaLevel,
         {},
         "Level-LastChance-Open"},
        {"level-last-chance-time_out",
         [](auto& p) { p.LaunchEvent_Level_LastChance_TimeIsUp(1, 2); },
         publisherAreaLevel,
         areaLevel,
         {},
         "Level-LastChance-TimeIsUp"},
        {"level-last-chance-reviewed",
         [](auto& p) { p.LaunchEvent_Level_LastChance_Reviewed(1, 2); },
         publisherAreaLevel,
         areaLevel,
         {},
         "Level-LastChance-Reviewed"},
        {"fortune-wheel-open",
         [](auto& p) { p.LaunchEvent_FortuneWheel_Open(1, 2); },
         publisherAreaLevel,
         areaLevel,
         {},
         "FortuneWheel-Open"},
        {"fortune-wheel-respin",
         [](auto& p) { p.LaunchEvent_FortuneWheel_RespinClick(1, 2); },
         publisherAreaLevel,
         areaLevel,
         {},
         "FortuneWheel-Respin"},
        {"fortune-wheel-claim-reward",
         [&](auto& p) { p.LaunchEvent_FortuneWheel_ClaimReward(1, 2, reward); },
         {{"i9area", 1}, {"i9level", 2}, {"wheel-reward", "UniversalFortuneWheelReward"}},
         "{\n  \"area\": 1,\n  \"level\": 2,\n  \"wheel-reward\": \"UniversalFortuneWheelReward\"\n}",
         {},
         "FortuneWheel-ClaimReward"},
        {"ability-popup-open",
         [](auto& p) { p.LaunchEvent_AbilityPopUp_Open(1, 2); },
         publisherAreaLevel,
         areaLevel,
         {},
         "AbilityPopUp-Open"},
        {"ability-popup-free-claim",
         [&](auto& p) { p.LaunchEvent_AbilityPopUp_FirstClaim(1, 2, toxic); },
         {{"i9area", 1}, {"i9level", 2}, {"ability-income", "type: ToxicArrow level: 2"}},
         "{\n  \"area\": 1,\n  \"level\": 2,\n  \"ability-income\": \"type: ToxicArrow level: 2\"\n}",
         {},
         "AbilityPopUp-FreeSelected"},
        {"ability-popup-for-video-claim",
         [&](auto& p) { p.LaunchEvent_AbilityPopUp_TakeAdditionalForVideo(1, 2, frost); },
         {{"i9area", 1}, {"i9level", 2}, {"ability-income", "type: FrostArrow level: 0"}},
         "{\n  \"area\": 1,\n  \"level\": 2,\n  \"ability-income\": \"type: FrostArrow level: 0\"\n}",
         {},
         "AbilityPopUp-VideoSelected"},
        {"ability-popup-confirm-claim",
         [&](auto& p) {
             // The cards are keyed by position from 0, so the repeated ToxicArrow keeps an entry
             // of its own as ability-income2. The row after this one passes an empty list, which
             // leaves just area and level.
             p.LaunchEvent_AbilityPopUp_ConfirmCLaim(1, 2, {toxic, frost, toxic});
         },
         {{"i9area", 1},
          {"i9level", 2},
          {"ability-income0", "type: ToxicArrow level: 2"},
          {"ability-income1", "type: FrostArrow level: 0"},
          {"ability-income2", "type: ToxicArrow level: 2"}},
         "{\n  \"area\": 1,\n  \"level\": 2,\n  \"ability-income0\": \"type: ToxicArrow level: 2\",\n"
         "  \"ability-income1\": \"type: FrostArrow level: 0\",\n  \"ability-income2\": \"type: ToxicArrow "
         "level: "
         "2\"\n}",
         {},
         "AbilityPopUp-ClaimSelected"},
        {"ability-popup-confirm-claim",
         [](auto& p) { p.LaunchEvent_AbilityPopUp_ConfirmCLaim(1, 2, {}); },
         publisherAreaLevel,
         areaLevel,
         {},
         "AbilityPopUp-ClaimSelected"},
    };

    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        // Both stores are emptied before each row, since the size checks below count from zero.
        // Without this the second row would already find the first row's events.
        eng::CallRecorder::Clear();
        ForgetStudioEvents();
        eng::LogCapture log;

        c.raise(Provider());

        const auto publisher = eng::CallRecorder::CallsOf("publisher.Analytics", "CustomEvent");
        // An assertion rather than an expectation, because the next line indexes the result; a
        // wrong size ends the test, and the trace names the row.
        ASSERT_EQ(publisher.size(), 1u);
        EXPECT_EQ(publisher[0].Args, (ordered_json::array({c.id, c.publisher})));

        const auto studio = StudioEvents();
        ASSERT_EQ(studio.size(), c.numbered ? 2u : 1u);
        EXPECT_EQ(studio[0].first, c.id);
        EXPECT_EQ(studio[0].second["context"], c.context);
        if (c.numbered) {
            EXPECT_EQ(studio[1].first, c.numbered->first);
            EXPECT_EQ(studio[1].second["level"], c.numbered->second);
            EXPECT_EQ(studio[1].second["context"], c.context);
        }
        const auto analytics = log.Messages(eng::LogType::Info);
        // Counts exact matches instead of asking whether one exists, so a tag logged twice fails
        // as well. Other messages in the log do not matter.
        EXPECT_EQ(std::count(analytics.begin(), analytics.end(), Tag(c.tag)), 1);
    }
}

TEST_F(CustomAnalyticsProviderTest, MomentsOutsideTheTableGoToTheirOwnSinks) {
    eng::LogCapture log;
    Provider().TriggerRateUsShownAnalytics();
    // The publisher receives the name alone here, with no parameter object as in the table rows.
    EXPECT_EQ(eng::CallRecorder::CallsOf("publisher.Analytics", "CustomEvent").at(0).Args,
              ordered_json::array({"rate-us-show"}));
    auto studio = StudioEvents();
    ASSERT_EQ(studio.size(), 1u);
    EXPECT_EQ(studio[0].first, "rate-us-show");
    EXPECT_EQ(studio[0].second["context"], "");  // an empty text, not an empty object
    EXPECT_TRUE(log.Contains(eng::LogType::Info, Tag("rate-us-show")));

    // A null callback still shows the video, and the studio report goes out at the request.
    eng::CallRecorder::Clear();
    ForgetStudioEvents();
    Provider().ShowRewardedAd(CustomAnalyticsProvider::VIDEO_PLACEMENT_ID__PLAYER_REVIEW, nullptr);
    EXPECT_EQ(eng::CallRecorder::CallsOf("publisher.Advertisement", "ShowRewardedVideo").at(0).Args,
              ordered_json::array({"review-player-placement"}));
    studio = StudioEvents();
    ASSERT_EQ(studio.size(), 1u);
    EXPECT_EQ(studio[0].first, "rewarded-video");
    EXPECT_TRUE(log.Contains(eng::LogType::Info, Tag("RewardedVideo-executed")));
    // Runs on until the video has closed, so the end of playback is also passed through with a
    // null callback.
    EXPECT_TRUE(RunUntil([] {
        return !eng::CallRecorder::CallsOf("publisher.Advertisement", "RewardedVideoClosed").empty();
    }));
}

TEST_F(CustomAnalyticsProviderTest, RewardedVideoWithoutAdControllerAnswersNotRewarded) {
    // Destroys the whole object that carries the ad controller. The predicate below turns true on
    // its third evaluation, which lets the app run on before the provider is asked.
    eng::Object::Destroy(&eng::SceneManager::FindObjectOfType<VorlandAdController>()->GetGameObject());
    int frames = 0;
    ASSERT_TRUE(RunUntil([&] { return ++frames > 2; }));
    eng::LogCapture log;
    // Optional, so that a callback which was not called can be told from one that answered false.
    // No frame runs between the request and the check: the answer has to come within the call
    // itself.
    std::optional<bool> answer;
    Provider().ShowRewardedAd(CustomAnalyticsProvider::VIDEO_PLACEMENT_ID__PLAYER_REVIEW,
                              [&](bool rewarded) { answer = rewarded; });
    ASSERT_TRUE(answer.has_value());
    EXPECT_FALSE(*answer);
    EXPECT_TRUE(eng::CallRecorder::CallsOf("publisher.Advertisement", "ShowRewardedVideo").empty());
    EXPECT_TRUE(StudioEvents().empty());
    // A null callback is fine too.
    Provider().ShowRewardedAd(CustomAnalyticsProvider::VIDEO_PLACEMENT_ID__PLAYER_REVIEW, nullptr);
}

TEST_F(CustomAnalyticsProviderTest, LevelCounterFollowsStartCompleteAndFail) {
    auto& p = Provider();
    // With no stored counter the first start reports 1; the win completes 1 and stores 2.
    p.LaunchEvent_Level_Start(0, 0);
    p.LaunchEvent_Level_Success(0, 0);
    // The fallback is 0, so reading 2 proves that the win wrote the counter.
    EXPECT_EQ(eng::Preferences::GetInt("AH_GA_Level", 0), 2);
    // A second win without a start completes nothing.
    p.LaunchEvent_Level_Success(0, 0);
    // A loss fails the open progression and keeps the counter.
    p.LaunchEvent_Level_Start(0, 1);
    p.LaunchEvent_Level_Fail(0, 1, 0);
    // The first loss has closed the progression, so this second one reports nothing.
    p.LaunchEvent_Level_Fail(0, 1, 0);
    // A quit leaves the progression open, so the next start reports the same counter again.
    p.LaunchEvent_Level_Start(0, 1);
    p.LaunchEvent_Level_ForceLeave(0, 1);
    p.LaunchEvent_Level_Start(0, 1);
    EXPECT_TRUE(p.levelWasStarted);
    // Nine launches give six reports: the repeated win, the repeated loss and the quit add none.
    // The reported number is the stored counter, not the level argument, which is 0 and then 1
    // here.
    EXPECT_EQ(Progressions(), (std::vector<ordered_json>{{"1", "start"},
                                                         {"1", "complete"},
                                                         {"2", "start"},
                                                         {"2", "fail"},
                                                         {"2", "start"},
                                                         {"2", "start"}}));
    EXPECT_EQ(p.GetCurrentLevelIndex(), 2);
    // One level record per number.
    EXPECT_EQ(eng::publisher::VorlandInternal::Current().Analytics->AnalyticsLevels.size(), 2u);
}

TEST_F(CustomAnalyticsProviderTest, NumberedLevelsOfWaves) {
    auto& p = Provider();
    // The three results agree with 15 per area, 5 per level and 1 per wave: 15 + 10 + 3 = 28.
    // Level 3 of area 0 and level 0 of area 1 both give 15, so a level index of 3 runs into the
    // next area.
    EXPECT_EQ(p.GetSumWaveIndex(1, 2, 3), 28);
    EXPECT_EQ(p.GetSumWaveIndex(0, 3, 0), 15);
    EXPECT_EQ(p.GetSumWaveIndex(1, 0, 0), 15);
}

}  // namespace

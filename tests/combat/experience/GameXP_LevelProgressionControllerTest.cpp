/*
 * Feeds kills into the level progression controller through its event, then checks which level-ups
 * it raises and what level and points it hands back for saving. Play runs one such sequence on a
 * fresh event and controller and returns the outcome as an XpRun, so a test can start a second run
 * from the result of the first. Tests that check log lines open their capture before the kills
 * they are about.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "combat/experience/GameXP_ConfigsContainer.h"
#include "combat/experience/GameXP_LevelProgressionController.h"
#include "engine/core/LogCapture.h"
#include "engine/event/Event.h"
#include "frame/save/GameXP_SaveData.h"

namespace {

// A config's position in the list is the level it belongs to, counted from 0: with {10, 20}, level
// 0 needs 10 points and level 1 needs 20 more.
std::shared_ptr<GameXP_ConfigsContainer> Targets(const std::vector<int>& targets) {
    auto container = std::make_shared<GameXP_ConfigsContainer>();
    for (int target : targets) {
        auto level = std::make_shared<GameXP_LevelConfig>();
        level->MaxXPToReach = target;
        container->_availableXPLevelConfigs.push_back(level);
    }
    return container;
}

GameXP_SaveData Saved(int level, int points) {
    GameXP_SaveData data;
    data.GameXP_Level = level;
    data.GameXP_Points = points;
    return data;
}

struct XpRun {
    // A level-up carries the level just completed: going from 0 to 1 adds 0.
    std::vector<int> LevelUps;  // the levels reported, in order
    int Level = 0;
    int Points = 0;
};

// The listener is attached before Initialize, so a level-up raised at any later step is recorded.
// The event is declared before the controller and so outlives it.
XpRun Play(const std::vector<int>& targets, GameXP_SaveData start, const std::vector<int>& kills) {
    eng::Event<int> onEnemyDied;
    GameXP_LevelProgressionController controller(Targets(targets), nullptr, onEnemyDied);
    XpRun run;
    controller.TriggerPlayerLevelUp.AddListener([&](int level) { run.LevelUps.push_back(level); });
    controller.Initialize(start);
    for (int kill : kills) onEnemyDied.Invoke(kill);
    const auto stored = controller.ExtractPlayerXPData();
    run.Level = stored->GameXP_Level;
    run.Points = stored->GameXP_Points;
    return run;
}

}  // namespace

TEST(GameXP_LevelProgressionController, KillsFillTheBarAndCarryTheSurplus) {
    struct Case {
        const char* Name;
        std::vector<int> Targets;
        GameXP_SaveData Start;
        std::vector<int> Kills;
        std::vector<int> LevelUps;
        int Level;
        int Points;
    };
    // Points count from the start of the current level, and one kill raises at most one level-up.
    // A kill of 25 against 10 leaves 15 at level 1, already past that target; the next kill of 1
    // makes 16, which completes level 1 and leaves 6.
    const std::vector<Case> cases = {
        {"below the target", {10, 10}, Saved(0, 0), {4, 5}, {}, 0, 9},
        {"8 of 10 and a kill of 5 restarts at 3", {10, 20}, Saved(0, 8), {5}, {0}, 1, 3},
        {"exactly the target restarts at 0", {10, 20}, Saved(0, 0), {10}, {0}, 1, 0},
        {"25 from 0: one level-up now", {10, 10, 10}, Saved(0, 0), {25}, {0}, 1, 15},
        {"25 from 0: the second at the next kill", {10, 10, 10}, Saved(0, 0), {25, 1}, {0, 1}, 2, 6},
        {"restored mid-area", {10, 20, 30}, Saved(1, 15), {5}, {1}, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const XpRun run = Play(c.Targets, c.Start, c.Kills);
        EXPECT_EQ(run.LevelUps, c.LevelUps);
        EXPECT_EQ(run.Level, c.Level);
        EXPECT_EQ(run.Points, c.Points);
    }
}

TEST(GameXP_LevelProgressionController, TheLastLevelRaisesOneMoreLevelUpThenStopsCounting) {
    eng::LogCapture capture;
    // 4 + 7 = 11 reaches the target of level 1, the last in the list, so the level stays 1; the
    // two kills of 50 then change nothing.
    const XpRun first = Play({10, 10}, Saved(1, 4), {7, 50, 50});
    EXPECT_EQ(first.LevelUps, std::vector<int>{1});
    EXPECT_EQ(first.Level, 1);
    EXPECT_EQ(first.Points, 10);  // clamped to the target

    // A won level stores the full bar; the next level's first kill raises one more level-up.
    const XpRun next = Play({10, 10}, Saved(first.Level, first.Points), {1, 1});
    EXPECT_EQ(next.LevelUps, std::vector<int>{1});
    EXPECT_EQ(next.Points, 10);
    // Reaching the end is no error: nothing asked for a level the list lacks.
    for (const std::string& line : capture.Messages(eng::LogType::Info)) {
        EXPECT_EQ(line.find("[[[ERROR]]]"), std::string::npos) << line;
    }
}

TEST(GameXP_LevelProgressionController, WithoutConfigurationForTheSavedLevelNothingIsCounted) {
    eng::LogCapture capture;
    const XpRun run = Play({10}, Saved(3, 2), {100});
    EXPECT_TRUE(run.LevelUps.empty());
    // The whole list is compared, so the kill of 100 must not leave an ADDED XP line either.
    EXPECT_EQ(
        capture.Messages(eng::LogType::Info),
        (std::vector<std::string>{
            "<color=red>[[[ERROR]]] CAN NOT GRAB CONFIG FOR LEVEL: 3</color>",
            "<color=yellow>[GAME-XP-CONTROLLER] ERROR! Can not use empty level config. Aborted.</color>",
        }));
}

TEST(GameXP_LevelProgressionController, EachKillIsLoggedWithItsExperience) {
    eng::LogCapture capture;
    Play({10, 10}, Saved(0, 0), {3});
    EXPECT_TRUE(
        capture.Contains(eng::LogType::Info, "<color=yellow>[GAME-XP-CONTROLLER] ADDED XP: 3</color>"));
}

TEST(GameXP_LevelProgressionController, AControllerGoneBeforeItsKillEventIsNotCalled) {
    eng::Event<int> onEnemyDied;
    {
        GameXP_LevelProgressionController controller(Targets({10}), nullptr, onEnemyDied);
        controller.Initialize(Saved(0, 0));
    }
    // The capture starts once the controller is gone; a kill that still reached it would log an
    // ADDED XP line.
    eng::LogCapture capture;
    onEnemyDied.Invoke(5);
    EXPECT_TRUE(capture.Entries().empty());
}

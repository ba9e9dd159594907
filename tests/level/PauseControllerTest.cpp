/*
 * Checks when the pause controller blocks the hero and when it lets him go. PauseTheGame and
 * ResumeTheGame act at once and keep no count, while HoldPause and ReleasePause remember who holds
 * the pause and resume only after the last holder. The outcome is read from the fake hero's flag,
 * from the pause events of the units and from the log. The last test adds a running level, whose
 * card pop-up keeps the pause as well.
 */
#include <gtest/gtest.h>

#include "LevelTestWorld.h"
#include "combat/units/LevelPauseEvents.h"
#include "engine/core/GameObject.h"
#include "level/PauseController.h"

using leveltest::CountLines;
using leveltest::LevelWorld;

TEST(PauseController, PausesAndResumesTheHeroAndTheLevelUnitsWithoutACount) {
    LevelWorld world({false});
    eng::GameObject* unit = eng::GameObject::Create("Unit");
    int unitPauses = 0;
    int unitResumes = 0;
    // The events are reached through static calls and the lambdas refer to local counters, so the
    // listeners are tied to a unit that the test destroys before it ends.
    LevelPauseEvents::OnPauseEmited().AddListener(*unit, [&unitPauses] { ++unitPauses; });
    LevelPauseEvents::OnResumeEmited().AddListener(*unit, [&unitResumes] { ++unitResumes; });
    eng::LogCapture log;
    world.Pause->PauseTheGame();
    world.Pause->PauseTheGame();
    EXPECT_TRUE(world.Hero->Blocked);
    world.Pause->ResumeTheGame();  // one resume releases both pauses
    EXPECT_FALSE(world.Hero->Blocked);
    // The second pause isn't swallowed: the units hear both pauses but one resume.
    EXPECT_EQ(unitPauses, 2);
    EXPECT_EQ(unitResumes, 1);
    EXPECT_EQ(CountLines(log, "PAUSE THE GAME"), 2);
    EXPECT_EQ(CountLines(log, "RESUME THE GAME"), 1);
    eng::Object::Destroy(unit);
    EXPECT_EQ(PauseController::PauseControllerRef, world.Pause.get());
}

TEST(PauseController, TheGameResumesWhenItsLastHolderLetsGo) {
    struct Case {
        const char* name;
        PauseHolder first;
        PauseHolder second;
    };
    // The same two holders in both orders, which shows that neither outranks the other.
    const Case cases[] = {
        {"hint ends under a task", PauseHolder::Tutorial, PauseHolder::TaskRunner},
        {"queue empties under a hint", PauseHolder::TaskRunner, PauseHolder::Tutorial},
    };
    for (const Case& c : cases) {
        LevelWorld world({false});
        eng::LogCapture log;
        world.Pause->HoldPause(c.first);
        world.Pause->HoldPause(c.second);
        world.Pause->ReleasePause(c.first);
        EXPECT_TRUE(world.Hero->Blocked) << c.name;
        EXPECT_EQ(CountLines(log, "RESUME THE GAME"), 0) << c.name;
        world.Pause->ReleasePause(c.first);  // a second release of a dropped hold changes nothing
        EXPECT_TRUE(world.Hero->Blocked) << c.name;
        world.Pause->ReleasePause(c.second);
        EXPECT_FALSE(world.Hero->Blocked) << c.name;
        // Three releases were made, but only the one that dropped the last hold resumed the game.
        EXPECT_EQ(CountLines(log, "RESUME THE GAME"), 1) << c.name;
    }
}

// A first kill brings both the kill hint (3 s of pause) and a level-up: the card pop-up must stay paused
// when the hint's time is up.
TEST(PauseController, HintEndingUnderTheCardsPopUpKeepsTheGamePaused) {
    LevelWorld world({false});
    GameSceneController& level = world.Start();
    world.Pause->HoldPause(PauseHolder::Tutorial);
    // The level-up opens the cards while the hint still holds the pause, so for a moment there are
    // two reasons to stay paused.
    level.AddLevelUpTask(0);
    world.Pause->ReleasePause(PauseHolder::Tutorial);  // the hint's 3 s are over
    EXPECT_TRUE(world.Hero->Blocked);
    // No frame runs between the close and the check: the hero is freed within this call.
    world.Screens->CloseCards();
    EXPECT_FALSE(world.Hero->Blocked);
}

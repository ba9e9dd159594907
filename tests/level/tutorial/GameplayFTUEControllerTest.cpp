/*
 * Runs the in-level hints against a real save in a temporary folder, with a navigation mesh for
 * the trail and a camera for screen positions. Each test calls Build, raises a kill, a ladder or a
 * gameplay start, then lets simulated time pass and reads the UI, the trail and the pause
 * counters. The tutorial flags link the tests: a hint sets its flag as it starts, and a set flag
 * keeps that hint from showing again.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "combat/areas/GameAreaConfigContainer.h"
#include "combat/siege/DynamicLadder.h"
#include "combat/siege/SiegeSceneContext.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/io/Preferences.h"
#include "engine/nav/NavMeshSource.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/render/Camera.h"
#include "engine/sdk/CallRecorder.h"
#include "engine/sdk/publisher/PublisherServices.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFactory.h"
#include "frame/save/FTUEProgressionSaveData.h"
#include "frame/save/GameSaveDataHelper.h"
#include "frame/save/SaveLoadSystemBinaryFIle.h"
#include "level/tutorial/InLevelTutorials.h"
#include "services/publisher/VorlandSDK.h"
#include "support/TempFolder.h"
#include "support/UiTestApp.h"

using SaveLoadSystem::SaveLoadSystemBinaryFIle;

namespace {

// A placed ladder as the hints see it: a component with its drop event.
class TestLadder : public eng::Component {
public:
    // OnStairsSetup takes the transform, the component and the event separately, so this small
    // component is enough to start the ladder hint without a DynamicLadder.
    eng::Event<> OnLadderDrop;
};

// The game scene's hint parts over a real save, a floor with a navigation mesh, the hero and a camera.
class InLevelHints : public ::testing::Test {
protected:
    void SetUp() override {
        // Preferences and save both go to the fixture's own folder. The store is initialised
        // before the facade receives it, since the flags are read through the facade.
        eng::Preferences::Open(folder.Path() / eng::Preferences::FILE_NAME);
        store = std::make_shared<SaveLoadSystemBinaryFIle>(folder.Path());
        store->Initialize();
        facade.Initialize(store);
        eng::publisher::VorlandInternal::RegisterStandIns();
        Vorland::SabelSDK::VorlandSDK::CreateMainObject();
        // Clearing comes last in the SDK set-up, so calls recorded while the main object was
        // created do not count in CrossPromoRequests.
        eng::CallRecorder::Clear();

        eng::GameObject* floor = eng::GameObject::Create("Floor");
        floor->GetTransform().SetPosition({0.0f, -0.5f, 0.0f});
        // The box is 1 high and centred at y = -0.5, which puts its top at y = 0 where the hero
        // and ladders stand. It must exist before BuildNavMesh runs, or there would be no floor to
        // build from.
        floor->AddComponent<eng::NavMeshSource>()->Size = {40.0f, 1.0f, 40.0f};
        eng::GameObject::Create("Navigation")->AddComponent<eng::NavMeshSurface>()->BuildNavMesh();
        eng::GameObject* camera = eng::GameObject::Create("Camera");
        camera->GetTransform().SetPosition({0.0f, 12.0f, -10.0f});
        camera->GetTransform().LookAt({0.0f, 0.0f, 4.0f});
        camera->SetTag("MainCamera");
        camera->AddComponent<eng::Camera>();
        hero = &eng::GameObject::Create("Hero")->GetTransform();
        hud = eng::UiFactory::CreateCanvas("HUD", 0);
        experienceBar = eng::UiFactory::CreateImage("ExperienceBar", &hud->GetTransform(), "",
                                                    glm::vec4(1.0f), {800.0f, 60.0f});
    }

    // This is the live object in memory. Writing to it changes what the hints see at once but
    // leaves the file alone until SaveGame.
    FTUEProgressionSaveData& Flags() { return *facade.FtueDataController().FtueProgressionSaveData(); }

    // Tests call this themselves instead of SetUp doing it, so a test can set flags first, as the
    // returning player's does. Pausing and resuming are reduced to counters, and one frame runs
    // before the controller is returned.
    GameplayFTUEController* Build() {
        InLevelTutorials::Wiring wiring;
        wiring.Player = hero;
        wiring.ExperienceBar = &experienceBar->GetGameObject();
        wiring.EnemyDied = &kills;
        wiring.Pause = {[this] { ++pauses; }, [this] { ++resumes; }};
        ftue = InLevelTutorials::Build(wiring);
        ui.RunSeconds(1.0 / 60.0);
        return ftue;
    }

    // The tutorial flags as the next launch reads them.
    std::shared_ptr<FTUEProgressionSaveData> SavedFlags() {
        // A second store over the same folder has to load from disk, so it cannot see flags that
        // are merely set in memory. The returned shared pointer keeps the flags alive after this
        // local store is gone.
        SaveLoadSystemBinaryFIle next(folder.Path());
        next.Initialize();
        return next.Data()->FtueProgressionSaveData;
    }

    int CrossPromoRequests() const {
        return static_cast<int>(
            eng::CallRecorder::CallsOf("publisher.CrossPromo", "ShowInterstitial").size());
    }

    // Members are constructed in this order and destroyed in reverse, so the app exists before the
    // others and outlives them. The folder likewise outlives the store that works in it.
    uitest::UiTestApp ui;
    TempFolder folder;
    std::shared_ptr<SaveLoadSystemBinaryFIle> store;
    GameSaveDataHelper facade{std::make_shared<GameAreaConfigContainer>()};
    eng::Transform* hero = nullptr;
    eng::Canvas* hud = nullptr;
    eng::Image* experienceBar = nullptr;
    eng::Event<int> kills;
    int pauses = 0;
    int resumes = 0;
    GameplayFTUEController* ftue = nullptr;
};

}  // namespace

TEST_F(InLevelHints, TheFirstKillShowsTheExperienceHintOnceWithTheGamePausedForThreeSeconds) {
    Build();
    kills.Invoke(5);
    EXPECT_TRUE(Flags().IsFirstPlayTutorialComplete);
    EXPECT_EQ(pauses, 1);
    EXPECT_EQ(ftue->tutorUI->tutorHint->GetText(), ftue->experienceTutorText);
    EXPECT_TRUE(ftue->tutorUI->shade->GetGameObject().ActiveSelf());
    // The bar is lifted by giving it a canvas of its own with overridden sorting. That canvas is
    // temporary: the end of the test expects it to be gone again.
    auto* lifted = experienceBar->GetGameObject().GetComponent<eng::Canvas>();
    ASSERT_NE(lifted, nullptr);
    EXPECT_TRUE(lifted->OverrideSorting);
    // The two runs bracket the pause: nothing has resumed at 2.9 s, and the game has resumed once
    // by 3.1 s.
    ui.RunSeconds(2.9);
    EXPECT_EQ(resumes, 0);
    ui.RunSeconds(0.2);
    EXPECT_EQ(resumes, 1);
    // The flag is set by now, so further kills must not pause again. The 4 s that follow would be
    // long enough for a second hint to pause and resume.
    kills.Invoke(5);
    kills.Invoke(5);
    ui.RunSeconds(4.0);
    EXPECT_EQ(pauses, 1);
    EXPECT_FALSE(ftue->tutorUI->shade->GetGameObject().ActiveSelf());
    EXPECT_FALSE(ftue->tutorUI->tutorHint->GetGameObject().ActiveSelf());
    EXPECT_EQ(experienceBar->GetGameObject().GetComponent<eng::Canvas>(), nullptr);
}

TEST_F(InLevelHints, FlagsAreSetInMemoryWhenAHintStartsAndReachTheFileWithTheNextSave) {
    struct Case {
        const char* Name;
        std::function<void(TestLadder&)> Start;
        // A pointer to member lets one row check the same flag twice, in the live object and in
        // the copy loaded from disk.
        bool FTUEProgressionSaveData::*Flag;
    };
    const Case cases[] = {
        {"experience hint", [this](TestLadder&) { kills.Invoke(1); },
         &FTUEProgressionSaveData::IsFirstPlayTutorialComplete},
        {"ladder hint",
         [this](TestLadder& ladder) {
             ftue->OnStairsSetup(&ladder.GetTransform(), ladder, ladder.OnLadderDrop);
         },
         &FTUEProgressionSaveData::IsStairsTutorialComplete},
    };
    Build();
    auto* ladder = eng::GameObject::Create("Ladder")->AddComponent<TestLadder>();
    ladder->GetTransform().SetPosition({8.0f, 0.0f, 0.0f});
    // No time passes between the two starts, so the ladder hint begins while the experience hint
    // is still inside its pause. Each flag must already be set in memory and still be false on
    // disk.
    for (const Case& c : cases) {
        c.Start(*ladder);
        EXPECT_TRUE(Flags().*c.Flag) << c.Name;
        EXPECT_FALSE((*SavedFlags()).*c.Flag) << c.Name;
    }
    facade.SaveGame();
    for (const Case& c : cases) EXPECT_TRUE((*SavedFlags()).*c.Flag) << c.Name;
}

TEST_F(InLevelHints, TheLadderHintTrailsToTheDropZoneUntilTheLadderFalls) {
    Build();
    auto* ladder = eng::GameObject::Create("Ladder")->AddComponent<TestLadder>();
    // With the hero at the origin the path is 10.5 long. Arrows stand at 7.5, 6.5, 5.5, 4.5, 3.5
    // and 2.5 from the hero, which gives the six expected below; the next, at 1.5, would be too
    // close to him.
    ladder->GetTransform().SetPosition({10.5f, 0.0f, 0.0f});
    ftue->OnStairsSetup(&ladder->GetTransform(), *ladder, ladder->OnLadderDrop);
    EXPECT_EQ(pauses, 1);
    EXPECT_EQ(ftue->tutorUI->tutorHint->GetText(), ftue->stairsTutorText);
    EXPECT_TRUE(ftue->tutorUI->highlightPivot->GetGameObject().ActiveSelf());
    // The circle's position is compared directly with the camera's pixel coordinates, so the
    // highlight must be placed in screen space and not at the ladder's world position.
    const glm::vec3 zoneOnScreen =
        eng::Camera::Main()->WorldToScreenPoint(ladder->GetTransform().GetPosition());
    const glm::vec3 circle = ftue->tutorUI->highlightPivot->GetTransform().GetPosition();
    EXPECT_NEAR(circle.x, zoneOnScreen.x, 0.5f);
    EXPECT_NEAR(circle.y, zoneOnScreen.y, 0.5f);
    EXPECT_EQ(ftue->tutorPath->ActiveArrowsCount(), 6);

    ui.RunSeconds(3.1);
    EXPECT_EQ(resumes, 1);
    ui.RunSeconds(0.6);
    EXPECT_FALSE(ftue->tutorUI->highlightPivot->GetGameObject().ActiveSelf());
    EXPECT_EQ(ftue->tutorPath->ActiveArrowsCount(), 6);  // the trail outlasts the pause

    ladder->OnLadderDrop.Invoke();
    // The arrows leave one at a time, the first at once and the other five 0.05 s apart, so six
    // are gone after about 0.25 s.
    ui.RunSeconds(0.5);
    EXPECT_EQ(ftue->tutorPath->ActiveArrowsCount(), 0);
    // The controller must also let go of the ladder's event, or a later drop would call back into
    // a finished hint.
    EXPECT_EQ(ladder->OnLadderDrop.ListenerCount(), 0u);

    // The flag set by the first ladder blocks this one: the pause count stays at 1 and no trail
    // appears.
    auto* second = eng::GameObject::Create("SecondLadder")->AddComponent<TestLadder>();
    ftue->OnStairsSetup(&second->GetTransform(), *second, second->OnLadderDrop);
    EXPECT_EQ(pauses, 1);
    EXPECT_EQ(ftue->tutorPath->ActiveArrowsCount(), 0);
}

TEST_F(InLevelHints, ALadderDestroyedBeforeItFallsTakesItsTrailAway) {
    Build();
    auto* ladder = eng::GameObject::Create("Ladder")->AddComponent<TestLadder>();
    ladder->GetTransform().SetPosition({10.5f, 0.0f, 0.0f});
    ftue->OnStairsSetup(&ladder->GetTransform(), *ladder, ladder->OnLadderDrop);
    ui.RunSeconds(1.0);
    // Destroying the ladder raises no drop event here, and it happens 1 s into the three-second
    // pause. The trail has to end because its target is gone.
    eng::Object::Destroy(&ladder->GetGameObject());
    ui.RunSeconds(0.6);
    EXPECT_EQ(ftue->tutorPath->ActiveArrowsCount(), 0);
    EXPECT_FALSE(ftue->tutorPath->IsShowingPath());
}

TEST_F(InLevelHints, TheMoveHintShowsFromOneToFourSecondsAfterTheFirstLevelStarts) {
    Build();
    ftue->OnGameplayStarted();
    TutorialItem* hint = ftue->tutorItem.Get();
    // The runs add up to 0.9 s, 1.1 s and 4.6 s after the start. The first two bracket the
    // appearance at 1 s, and the last leaves 0.6 s after the fourth second for the content to
    // disappear.
    ui.RunSeconds(0.9);
    EXPECT_FALSE(hint->GetGameObject().ActiveSelf());
    ui.RunSeconds(0.2);
    EXPECT_TRUE(hint->GetGameObject().ActiveSelf());
    EXPECT_TRUE(hint->content->GetGameObject().ActiveSelf());
    ui.RunSeconds(3.5);
    EXPECT_FALSE(hint->content->GetGameObject().ActiveSelf());
}

TEST_F(InLevelHints, AReturningPlayerSeesNoHintButTheCrossPromotionIsAskedForAfterOneSecond) {
    // Both flags are set before Build, so the controller meets a finished tutorial from its first
    // frame.
    Flags().IsFirstPlayTutorialComplete = true;
    Flags().IsStairsTutorialComplete = true;
    Build();
    ftue->OnGameplayStarted();
    EXPECT_EQ(CrossPromoRequests(), 0);
    ui.RunSeconds(1.0);
    EXPECT_EQ(CrossPromoRequests(), 1);
    kills.Invoke(3);
    auto* ladder = eng::GameObject::Create("Ladder")->AddComponent<TestLadder>();
    ftue->OnStairsSetup(&ladder->GetTransform(), *ladder, ladder->OnLadderDrop);
    // Five seconds have passed in all, which covers the whole span of the move hint and would
    // expose a repeated promotion request.
    ui.RunSeconds(4.0);
    EXPECT_EQ(pauses, 0);
    EXPECT_FALSE(ftue->tutorItem->GetGameObject().ActiveSelf());
    EXPECT_FALSE(ftue->tutorUI->tutorHint->GetGameObject().ActiveSelf());
    EXPECT_EQ(ftue->tutorPath->ActiveArrowsCount(), 0);
    EXPECT_EQ(CrossPromoRequests(), 1);
}

TEST_F(InLevelHints, APlacedWallLadderStartsTheLadderHintAndItsFallEndsTheTrail) {
    Build();
    eng::GameObject* ladderObject = eng::GameObject::Create("Ladder");
    ladderObject->SetActive(false);  // only its drop event is used here
    auto* ladder = ladderObject->AddComponent<DynamicLadder>();
    eng::Transform* zone = &eng::GameObject::Create("DestroyArea")->GetTransform();
    zone->SetPosition({10.5f, 0.0f, 0.0f});
    // The hint is started through the scene's event and not by calling the controller, so this
    // also proves that building the hints subscribed it. The zone lies 10.5 away while the ladder
    // stays at the origin, so six arrows mean that the trail leads to the zone.
    SiegeSceneContext::OnStairsSetup().Invoke(zone, ladder);
    EXPECT_TRUE(Flags().IsStairsTutorialComplete);
    EXPECT_EQ(ftue->tutorPath->ActiveArrowsCount(), 6);
    ladder->OnLadderDrop.Invoke();
    ui.RunSeconds(0.5);
    EXPECT_EQ(ftue->tutorPath->ActiveArrowsCount(), 0);
}

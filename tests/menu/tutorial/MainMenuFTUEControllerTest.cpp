/*
 * Drives the menu tutorial controller with a save, the tab bar and the hint overlay, and checks
 * what is on screen at set moments. A test prepares the flags, calls Build, then
 * OnApplicationLaunch, whose callback stands for starting the first level. From there, presses of
 * the talents tab and simulated seconds move the tutorial on. Flags shows the save in memory while
 * FromFile shows what was written, and the interrupted-hint test depends on the two differing.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFactory.h"
#include "frame/devtools/DeveloperStartScene.h"
#include "frame/save/FTUEProgressionSaveData.h"
#include "frame/save/SaveData.h"
#include "frame/widgets/BasicButton.h"
#include "level/tutorial/TutorUIController.h"
#include "menu/MenuSaveWorld.h"
#include "menu/tabs/BottomMenuButton.h"
#include "menu/tabs/BottomMenuPanel.h"
#include "menu/tabs/BottomMenuPanelTemplate.h"
#include "menu/talents/TalentWidget.h"
#include "menu/tutorial/MainMenuFTUEController.h"
#include "support/UiTestApp.h"

namespace {

// The tab bar, the hint overlay and the tutorial over a save; `flags` prepares the tutorial flags.
class MenuTutorial : public ::testing::Test {
protected:
    // Wires the controller by hand and ends with one frame, so the new objects have been through
    // an update before a test launches the tutorial. Calling it again creates a second set of
    // objects and points the fixture's members at that set.
    void Build(menutest::MenuSaveWorld& save) {
        eng::Canvas* canvas = eng::UiFactory::CreateCanvas("Bars", 20);
        bar = BottomMenuPanelTemplate::Build(canvas->GetRectTransform());
        bar->DelayInitialization();
        tutor = TutorUIController::Build(50);
        experience = eng::UiFactory::CreateImage("Experience", &canvas->GetTransform(), "", glm::vec4(1.0f));
        ftue = eng::GameObject::Create("Ftue")->AddComponent<MainMenuFTUEController>();
        ftue->tutorUI = tutor;
        ftue->talentsButton = bar->TalentsButton();
        ftue->experienceWidget = eng::Ref<eng::GameObject>(&experience->GetGameObject());
        (void)save;
        ui.App.RunFrame();
    }
    // Returns the live flags, so writing through the result changes the save in memory and not the
    // file.
    static std::shared_ptr<FTUEProgressionSaveData> Flags(menutest::MenuSaveWorld& save) {
        return save.Save->FtueDataController().FtueProgressionSaveData();
    }
    bool ShadeShown() const { return tutor->shade->GetGameObject().ActiveSelf(); }
    bool PointerShown() const { return tutor->pointerImage->GetGameObject().ActiveSelf(); }

    uitest::UiTestApp ui;
    BottomMenuPanel* bar = nullptr;
    TutorUIController* tutor = nullptr;
    eng::Image* experience = nullptr;
    MainMenuFTUEController* ftue = nullptr;
};

}  // namespace

TEST_F(MenuTutorial, AFirstLaunchSavesTheFlagBeforeItStartsTheLevel) {
    menutest::MenuSaveWorld save({{{3}}});
    Build(save);
    int started = 0;
    // Starts as true so that a callback that never read the file cannot pass the check for false.
    bool flagInFileWhenStarted = true;
    ftue->OnApplicationLaunch([&] {
        ++started;
        flagInFileWhenStarted = save.FromFile()->FtueProgressionSaveData->IsFirstLaunch;
    });
    EXPECT_EQ(started, 1);
    EXPECT_FALSE(flagInFileWhenStarted) << "false in the file before the scene changes";
    EXPECT_FALSE(ShadeShown()) << "no talents tutorial in the first visit";
    // The next visit starts nothing.
    ftue->OnApplicationLaunch([&] { ++started; });
    EXPECT_EQ(started, 1);
}

// A developer's start scene (the game scene or the character demo) opens on a fresh data folder too: the
// first launch ends without its jump into the first level, and is saved as over.
TEST_F(MenuTutorial, ADeveloperStartSceneWinsOverTheFirstLaunchJump) {
    for (int index = 0; index <= 3; ++index)
        eng::SceneManager::RegisterScene(index, "Scene", [](eng::Scene&) {});
    for (int scene : {2, 3}) {
        // A launch clears IsFirstLaunch, so each pass needs a world of its own to be a first
        // launch again.
        menutest::MenuSaveWorld save({{{3}}});
        Build(save);
        DeveloperStartScene::Set(scene);
        int started = 0;
        ftue->OnApplicationLaunch([&] { ++started; });
        // Clearing the start scene here makes the second launch below an ordinary one and keeps
        // the setting out of later tests.
        DeveloperStartScene::Reset();
        EXPECT_EQ(started, 0) << "scene " << scene;
        EXPECT_FALSE(save.FromFile()->FtueProgressionSaveData->IsFirstLaunch);
        EXPECT_FALSE(ShadeShown());
        // The next ordinary launch is not a first one either.
        ftue->OnApplicationLaunch([&] { ++started; });
        EXPECT_EQ(started, 0);
    }
}

TEST_F(MenuTutorial, TheTalentsHintWalksToTheTabAndEndsWhenNothingIsReadyToBuy) {
    menutest::MenuSaveWorld save({{{3}}});
    Flags(save)->IsFirstLaunch = false;
    Flags(save)->IsFirstPlayTutorialComplete = true;
    Build(save);
    ftue->OnApplicationLaunch([] { FAIL() << "not a first launch"; });
    ui.RunSeconds(0.6);
    EXPECT_TRUE(ShadeShown());
    EXPECT_TRUE(PointerShown());
    EXPECT_TRUE(Flags(save)->IsTalentsTutorialComplete) << "set in memory at the start";

    bar->TalentsButton()->_button->ThisButton()->Press();
    // With the 3.0 s run below this makes 3.6 s since the press, enough to pass the end of the 3 s
    // hint.
    ui.RunSeconds(0.6);
    EXPECT_FALSE(PointerShown());
    EXPECT_TRUE(tutor->tutorHint->GetGameObject().ActiveSelf());
    EXPECT_EQ(tutor->tutorHint->GetText(), "Earn experience to unlock new ranks");
    EXPECT_TRUE(ShadeShown());
    // No talent tree here: at the hint's end nothing is ready to buy, so the shade goes.
    ui.RunSeconds(3.0);
    EXPECT_FALSE(ShadeShown());
    EXPECT_FALSE(PointerShown());
    EXPECT_FALSE(ftue->IsTalentsTutorialRunning());
}

TEST_F(MenuTutorial, ClosingTheGameDuringTheHintRepeatsTheTalentsTutorial) {
    // Declared outside the block so the folder outlives the first world and the second can load
    // what it left.
    TempFolder keep;
    {
        menutest::MenuSaveWorld first({{{3}}}, keep.Path());
        Flags(first)->IsFirstLaunch = false;
        Flags(first)->IsFirstPlayTutorialComplete = true;
        // Puts the prepared flags in the file before the tutorial starts. The tutorial then marks
        // itself complete in memory only, which is why the file still says false at the end of the
        // block.
        first.Save->SaveGame();
        Build(first);
        ftue->OnApplicationLaunch([] {});
        bar->TalentsButton()->_button->ThisButton()->Press();
        ui.RunSeconds(1.0);  // closed here, within the 3 s hint, before anything saves
        EXPECT_FALSE(first.FromFile()->FtueProgressionSaveData->IsTalentsTutorialComplete);
    }
    menutest::MenuSaveWorld second({{{3}}}, keep.Path());
    EXPECT_FALSE(Flags(second)->IsTalentsTutorialComplete);
    Build(second);
    ftue->OnApplicationLaunch([] {});
    ui.RunSeconds(0.6);
    EXPECT_TRUE(ShadeShown()) << "the talents tutorial runs again";
    EXPECT_TRUE(PointerShown());
}

TEST_F(MenuTutorial, ThePressedTalentEndsTheHintOnce) {
    menutest::MenuSaveWorld save({{{3}}});
    Flags(save)->IsFirstLaunch = false;
    Flags(save)->IsFirstPlayTutorialComplete = true;
    Build(save);
    eng::Canvas* tree = eng::UiFactory::CreateCanvas("Tree", 7);
    eng::GameObject* talentObject =
        eng::GameObject::CreateWith<eng::RectTransform>("Talent", &tree->GetTransform());
    auto* talent = talentObject->AddComponent<TalentWidget>();
    // A talent that is ready to buy changes the ending: after the hint the shade stays and the
    // pointer is shown again until the purchase is triggered.
    talent->UpdateStatusOfWidget(TalentWidgetStatus::Unlocked_ReadyToBuy);
    ftue->OnApplicationLaunch([] {});
    bar->TalentsButton()->_button->ThisButton()->Press();
    ui.RunSeconds(3.6);
    // The test does not hand the talent to the controller, which has to find it in the scene.
    EXPECT_EQ(ftue->talentWidget.Get(), talent);
    EXPECT_TRUE(ShadeShown());
    EXPECT_TRUE(PointerShown());
    talent->TriggerPurchaseTalent.Invoke(talent);
    ui.RunSeconds(0.6);
    EXPECT_FALSE(ShadeShown());
    EXPECT_FALSE(PointerShown());
    // A later press does not touch the overlay.
    tutor->ShowText("other");
    // The first press detached the controller's listener, so this one leaves the text shown just
    // above alone.
    talent->TriggerPurchaseTalent.Invoke(talent);
    EXPECT_TRUE(tutor->tutorHint->GetGameObject().ActiveSelf());
    EXPECT_EQ(talent->TriggerPurchaseTalent.ListenerCount(), 0u);
}

/*
 * Drives the lobby tab through its real widgets and checks what a save makes it show, how browsing
 * between areas behaves, and what a press on the main button hands to the game scene. The fixture
 * builds a save world from area specs, lets a test edit that save, wires the area configs, the
 * transfer object and a launch counter into a new tab, then switches it on and runs frames. Tests
 * read widget fields directly or press buttons, then compare the widgets, the shared transfer
 * object and the save. Save edits go through the callback of Open so that they are in place before
 * the tab exists.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "frame/audio/AudioManager.h"
#include "frame/audio/GameSoundsConfig.h"
#include "frame/save/AbilityInPocketData.h"
#include "frame/save/GameXP_SaveData.h"
#include "frame/widgets/BasicButton.h"
#include "level/GameSceneTransferingData.h"
#include "menu/MenuSaveWorld.h"
#include "menu/lobby/AreaLevelWidget.h"
#include "menu/lobby/AreaWidget.h"
#include "menu/lobby/LevelWaveWidget.h"
#include "menu/lobby/LobbyTab.h"
#include "menu/lobby/LobbyTabTemplate.h"
#include "menu/lobby/MainMenuEnvironmentController.h"
#include "menu/lobby/MainMenuSceneContentWidget.h"
#include "support/UiTestApp.h"

using menutest::AreaSpec;
using menutest::MenuSaveWorld;

namespace {

// Matches a part of the message, so a test can leave out whatever the code puts around the text.
// The entry's log type is not looked at.
bool Logged(const eng::LogCapture& log, const std::string& text) {
    for (const auto& entry : log.Entries())
        if (entry.Message.find(text) != std::string::npos) return true;
    return false;
}

// The dots of the shown area as the player reads them: completed or open, and which look.
struct Dot {
    // Derived from the sprite on screen, not from the save: a dot is completed when its image
    // carries the completed sprite of its own look, and open with any other sprite.
    bool Completed;
    WaveWidgetType Look;
};

// The lobby tab built as in the menu, over `areas`, shown once it has started.
class Lobby : public ::testing::Test {
protected:
    // Each inner list of a spec gives the wave counts of the area's levels, so {3, 4} is two
    // levels with seven waves. The configs, the transfer object and the listener are set before
    // the tab object is switched on, so the first frames already find them.
    void Open(const std::vector<AreaSpec>& areas,
              const std::function<void(MenuSaveWorld&)>& prepare = nullptr) {
        world = std::make_unique<MenuSaveWorld>(areas);
        if (prepare) prepare(*world);
        eng::Canvas* canvas = eng::UiFactory::CreateCanvas("Lobby", 7);
        lobby = LobbyTabTemplate::Build(canvas->GetRectTransform());
        lobby->_gameAreaConfigContainer = world->Areas;
        lobby->_dataService = transfer;
        lobby->LaunchGameScene.AddListener([this] { ++launches; });
        lobby->_tabObject->SetActive(true);
        // The tab starts up over these frames; the tests read its widgets straight after Open
        // without waiting any further.
        ui.App.RunFrame();
        ui.App.RunFrame();
        ui.App.RunFrame();
    }
    MainMenuSceneContentWidget& Content() const { return *lobby->_mainMenuSceneContentWidget; }
    // Walks the rows in order and the dots within each row, so the result lines up with the area's
    // waves from first to last. Empty row slots are passed over.
    std::vector<Dot> Dots() const {
        std::vector<Dot> dots;
        for (const auto& row : Content()._areaWidget->_avaiulableAreaLevelsWidgets_dynamic) {
            if (!row) continue;
            for (const auto& dot : row->_availableWidgets) {
                for (const LevelWaveWidgetConfig& look : dot->_availableConfig) {
                    // A dot widget holds several looks and shows one by activating its image. If
                    // two were active at once the dot would be counted twice, which the size check
                    // on the result would catch.
                    if (!look.ThisWidgetImage->GetGameObject().ActiveSelf()) continue;
                    dots.push_back({look.ThisWidgetImage->GetSprite() == look.CompletedSprite, look.Type});
                }
            }
        }
        return dots;
    }
    std::string WavesText() const { return Content()._areaWidget->_areaWavesProgress->GetText(); }
    // Locked is the fallback and is returned even if no button is active at all. Pair it with
    // VisibleMainButtons where it matters that exactly one is shown.
    MainMenuScenePlayButtonType ShownButton() const {
        if (Content()._playButton->GetGameObject().ActiveSelf())
            return MainMenuScenePlayButtonType::PlayLevel;
        if (Content()._restartAreaClick->GetGameObject().ActiveSelf())
            return MainMenuScenePlayButtonType::RestartAre;
        return MainMenuScenePlayButtonType::Locked;
    }
    // Each bool adds 0 or 1, so the sum is the number of main buttons on screen.
    int VisibleMainButtons() const {
        return Content()._playButton->GetGameObject().ActiveSelf() +
               Content()._restartAreaClick->GetGameObject().ActiveSelf() +
               Content()._playButton_locked->GetGameObject().ActiveSelf();
    }
    static void Press(eng::Ref<BasicButton>& button) { button->ThisButton()->Press(); }

    // Declared first, so it is built before the save world and the transfer object and destroyed
    // after them.
    uitest::UiTestApp ui;
    std::unique_ptr<MenuSaveWorld> world;
    // Shared with the tab: a launch fills this object, and the tests read the result from their
    // own pointer.
    std::shared_ptr<GameSceneTransferingData> transfer = std::make_shared<GameSceneTransferingData>();
    LobbyTab* lobby = nullptr;
    int launches = 0;
};

}  // namespace

TEST_F(Lobby, ShowsCompletedLevelsWholeAndTheLevelInProgressOpen) {
    // Next level 1 means level 0 is done. Its 3 waves out of 3 + 4 give "WAVE 3/7", and dots 0 to
    // 2 are completed while 3 to 6 are open.
    Open({{{3, 4}}}, [](MenuSaveWorld& w) { w.Area(0)->NextLevelIndex = 1; });
    EXPECT_EQ(WavesText(), "WAVE 3/7");
    const std::vector<Dot> dots = Dots();
    // Fatal on purpose: the loop below indexes the seven expected entries by the size of dots, so
    // a longer list would read past them.
    ASSERT_EQ(dots.size(), 7u);
    const Dot expected[] = {
        {true, WaveWidgetType::Default},      {true, WaveWidgetType::Default},
        {true, WaveWidgetType::LastInLevel},  {false, WaveWidgetType::Default},
        {false, WaveWidgetType::Default},     {false, WaveWidgetType::Default},
        {false, WaveWidgetType::LastInLevel},
    };
    for (size_t i = 0; i < dots.size(); ++i) {
        EXPECT_EQ(dots[i].Completed, expected[i].Completed) << "dot " << i;
        EXPECT_EQ(dots[i].Look, expected[i].Look) << "dot " << i;
    }
    EXPECT_EQ(ShownButton(), MainMenuScenePlayButtonType::PlayLevel);
    EXPECT_EQ(VisibleMainButtons(), 1);
    EXPECT_EQ(Content()._areaNameLabel->GetText(), "Area 0");
}

TEST_F(Lobby, OpensOnTheHighestUnlockedAreaAndShowsLockedOnesLocked) {
    // The single level of area 0 is done, which opens area 1. Area 2 stays locked because area 1
    // is not finished.
    Open({{{2}}, {{2}, true}, {{2}, true}}, [](MenuSaveWorld& w) { w.Area(0)->NextLevelIndex = 1; });
    EXPECT_EQ(lobby->CurrentAreaIndex(), 1);
    EXPECT_EQ(ShownButton(), MainMenuScenePlayButtonType::PlayLevel);
    // A locked area can still be browsed to. What changes is its main button, whose press logs a
    // message and launches nothing.
    Press(Content()._moveToNextAreaButton);
    EXPECT_EQ(lobby->CurrentAreaIndex(), 2);
    EXPECT_EQ(ShownButton(), MainMenuScenePlayButtonType::Locked);
    eng::LogCapture log;
    Press(Content()._playButton_locked);
    EXPECT_TRUE(Logged(log, "CLICK ON LOCKED BUTTON"));
    EXPECT_EQ(launches, 0);
}

TEST_F(Lobby, BrowsingPastEitherEndLogsAndChangesNothing) {
    struct Case {
        int startArea;
        bool next;
        const char* message;
    };
    const Case cases[] = {{0, false, "SKIP MOVE TO PREVIOUS AREA -> OUT OF BOUNDS"},
                          {1, true, "SKIP MOVE TO NEXT AREA -> OUT OF BOUNDS"}};
    // The wave totals differ, 2 against 6, so a move that should not have happened would also show
    // in the counter text.
    Open({{{2}}, {{3, 3}}});
    for (const Case& c : cases) {
        // Puts each case on its own starting area, so the second does not depend on where the
        // first ended.
        lobby->LaunchAreaProgressinitialization(c.startArea, true);
        const std::string text = WavesText();
        // A new capture for each case, so a message from the previous press cannot satisfy this
        // check.
        eng::LogCapture log;
        Press(c.next ? Content()._moveToNextAreaButton : Content()._moveToPreviousAreaButton);
        EXPECT_TRUE(Logged(log, c.message)) << c.message;
        EXPECT_EQ(lobby->CurrentAreaIndex(), c.startArea) << c.message;
        EXPECT_EQ(WavesText(), text) << c.message;
    }
}

TEST_F(Lobby, ACompletedAreaRestartsFromItsFirstLevelWithAFreshRun) {
    Open({{{2, 2}}}, [](MenuSaveWorld& w) {
        auto area = w.Area(0);
        // Equal to the number of levels, which is what makes the area complete: 2 + 2 waves give
        // "WAVE 4/4", and the level to play falls back to index 0.
        area->NextLevelIndex = 2;
        // The wheels, the XP level and the ability are set to something other than a fresh run's
        // values, so the checks on the saved file can tell a reset from a record that was never
        // filled.
        area->WheelsWatched = 3;
        area->PlayerLevelXPData->GameXP_Level = 4;
        auto ability = std::make_shared<AbilityInPocketData>();
        area->AvailableAbilities.Add(ability);
    });
    EXPECT_EQ(WavesText(), "WAVE 4/4");
    for (const Dot& dot : Dots()) EXPECT_TRUE(dot.Completed);
    EXPECT_EQ(ShownButton(), MainMenuScenePlayButtonType::RestartAre);
    EXPECT_EQ(lobby->CurrentAreaLevelIndex(), 0);

    Press(Content()._restartAreaClick);
    EXPECT_EQ(launches, 1);
    EXPECT_EQ(transfer->AreaIndex, 0);
    EXPECT_EQ(transfer->AreaLevelIndex, 0);
    // Compares pointers: the scene must get the very config object of the container, not an equal
    // one.
    EXPECT_EQ(transfer->CurrentLevelConfig, world->Areas->GameAreasConfig[0]->AreaLevelsConfig[0]);
    EXPECT_EQ(transfer->ThisAreaSaveData, world->Area(0)) << "the record of the save itself";
    // Saved before the launch: a new run, and the area still counts as once completed.
    const auto saved = world->AreaFromFile(0);
    // Fatal, because the checks below dereference the record read back from the file.
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->NextLevelIndex, 0);
    EXPECT_EQ(saved->WheelsWatched, 0);
    EXPECT_EQ(saved->PlayerLevelXPData->GameXP_Level, 0);
    EXPECT_EQ(saved->AvailableAbilities.Count(), 0);
    EXPECT_TRUE(saved->WasEverComplete);
}

TEST_F(Lobby, PlayHandsOverTheShownLevelAndAFreshRecord) {
    // Next level 1 of three, so both the index and the config handed over must be those of the
    // second level.
    Open({{{2, 2, 2}}}, [](MenuSaveWorld& w) { w.Area(0)->NextLevelIndex = 1; });
    Press(Content()._playButton);
    EXPECT_EQ(launches, 1);
    EXPECT_EQ(transfer->AreaLevelIndex, 1);
    EXPECT_EQ(transfer->ThisAreaConfig, world->Areas->GameAreasConfig[0]);
    EXPECT_EQ(transfer->CurrentLevelConfig, world->Areas->GameAreasConfig[0]->AreaLevelsConfig[1]);
    EXPECT_EQ(transfer->ThisAreaSaveData, world->Area(0));

    // Before any area is shown nothing can start.
    LobbyTab* fresh = LobbyTabTemplate::Build(eng::UiFactory::CreateCanvas("Other", 7)->GetRectTransform());
    // This tab gets a transfer object but no area configs and is not switched on, so no area has
    // been shown. A launch then logs an error, and the ability query returns an empty list instead
    // of failing.
    fresh->_dataService = std::make_shared<GameSceneTransferingData>();
    eng::LogCapture log;
    fresh->TryToLaunchGameScene();
    EXPECT_TRUE(Logged(log, "ERROR! Can not start the level"));
    EXPECT_EQ(fresh->GetPlayerAbilitiesAvailableForThisGameArea().Count(), 0);
}

TEST_F(Lobby, BrowsingMovesTheCameraToTheAreasEnvironment) {
    Open({{{2}, false, EnvironmentType::Forest}, {{2}, false, EnvironmentType::Winter}});
    eng::GameObject* lift = eng::GameObject::Create("Lift");
    eng::GameObject* forest = eng::GameObject::Create("ForestPoint");
    eng::GameObject* winter = eng::GameObject::Create("WinterPoint");
    // The forest point keeps its default position, so the x of the lift alone tells where the
    // camera is: 90 at winter, 0 at forest.
    winter->GetTransform().SetPosition({90, 0, 0});
    auto* environment = lift->AddComponent<MainMenuEnvironmentController>();
    environment->_cameraLift = eng::Ref<eng::Transform>(&lift->GetTransform());
    environment->_availableEnvironment = {
        {EnvironmentType::Forest, eng::Ref<eng::Transform>(&forest->GetTransform())},
        {EnvironmentType::Winter, eng::Ref<eng::Transform>(&winter->GetTransform())}};
    // Set after Open has already shown an area, which is why the next line shows area 1 again,
    // this time with the controller in place.
    lobby->_environmentController = environment;
    lobby->LaunchAreaProgressinitialization(1, true);
    EXPECT_EQ(lift->GetTransform().GetPosition().x, 90.0f) << "the opening shows its area at once";
    lobby->MoveToAnotherGameArea(0);
    // The move must be under way at 0.2 s and have landed exactly on 0 by 0.5 s, so its duration
    // has to lie between the two.
    ui.RunSeconds(0.2);
    const float halfWay = lift->GetTransform().GetPosition().x;
    EXPECT_GT(halfWay, 0.0f);
    EXPECT_LT(halfWay, 90.0f);
    ui.RunSeconds(0.3);
    EXPECT_EQ(lift->GetTransform().GetPosition().x, 0.0f);
}

TEST_F(Lobby, ARecordWithANegativeNextLevelStillHandsOverALevelThatExists) {
    // A damaged save: nothing counts as completed and play starts the area's first level.
    eng::LogCapture log;
    // The capture starts before Open because the message is logged while the tab is opening. The
    // -3 counts as no completed level, hence 0 of 2 + 2 waves, and index 0 is handed over.
    Open({{{2, 2}}}, [](MenuSaveWorld& w) { w.Area(0)->NextLevelIndex = -3; });
    EXPECT_EQ(WavesText(), "WAVE 0/4");
    EXPECT_TRUE(Logged(log, "Area 0 save names level -3, which the area does not have: level 0 is played"));
    Press(Content()._playButton);
    EXPECT_EQ(launches, 1);
    EXPECT_EQ(transfer->AreaLevelIndex, 0);
    EXPECT_EQ(transfer->CurrentLevelConfig, world->Areas->GameAreasConfig[0]->AreaLevelsConfig[0]);
}

TEST_F(Lobby, EveryAreaShownPlaysItsEnvironmentsMenuMusic) {
    eng::AudioSystem::SetBackend(std::make_unique<eng::NullAudioBackend>());
    AudioManager* audio = AudioManager::CreateObject();
    // A short stretch of zero samples is enough, since the test compares which clip is set and not
    // how it sounds.
    auto forest = std::make_shared<eng::AudioClip>("forest_theme", std::vector<std::int16_t>(441, 0));
    auto winter = std::make_shared<eng::AudioClip>("winter_theme", std::vector<std::int16_t>(441, 0));
    auto sounds = std::make_shared<GameSoundsConfig>(
        std::vector<MainMenuMusicToEnvironmentType>{{true, EnvironmentType::Forest, {forest}},
                                                    {true, EnvironmentType::Winter, {winter}}},
        nullptr, std::vector<GameSoundTypeToResource>{});
    // Winter comes first and forest second, so showing index 1 must pick forest by environment
    // type. A lookup by area index would pick the winter entry of the sound config.
    Open({{{2}, false, EnvironmentType::Winter}, {{2}, false, EnvironmentType::Forest}});
    lobby->_soundsConfig = sounds;
    lobby->LaunchAreaProgressinitialization(1, true);
    // Leaves time for the music to change before the clip is checked.
    ui.RunSeconds(1.2);
    EXPECT_EQ(audio->GetMusicSource()->GetClip(), forest);
    // The running music fades out first, then the next area's plays.
    Press(Content()._moveToPreviousAreaButton);
    // Shortly after the press the old clip is still set; 1.2 s after it the new one must be.
    ui.RunSeconds(0.2);
    EXPECT_EQ(audio->GetMusicSource()->GetClip(), forest);
    ui.RunSeconds(1.0);
    EXPECT_EQ(audio->GetMusicSource()->GetClip(), winter);
}

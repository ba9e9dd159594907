// The first level of the shipped content played headless from the lobby's hand-over back to the main menu,
// tapping only what its pop-ups ask for; a second run reads the save it wrote.
#include <gtest/gtest.h>

#include <string>

#include "app/GameMain.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "frame/save/GameAreaSaveData.h"
#include "frame/save/GameAreaSaveDataByAreaIndex.h"
#include "frame/save/GameSaveDataHelper.h"
#include "frame/startup/ProjectContext.h"
#include "level/GameSceneTransferingData.h"
#include "level/cards/CardsSelectionPopUp.h"
#include "level/popups/result/LevelWinPopUp.h"
#include "menu/lobby/LobbyTab.h"
#include "menu/tutorial/MainMenuFTUEController.h"
#include "support/TempFolder.h"

namespace {

class FirstLevel : public ::testing::Test {
protected:
    static eng::LaunchOptions Options(const TempFolder& data) {
        eng::LaunchOptions options = eng::Application::HeadlessOptions();
        options.DataDir = data.Path().string();
        options.Seed = 7;
        return options;
    }

    static bool RunUntilScene(eng::Application& app, int buildIndex, int limit) {
        for (int frame = 0; frame < limit; ++frame) {
            app.RunFrame();
            if (eng::SceneManager::GetActiveScene().GetBuildIndex() == buildIndex &&
                !eng::SceneManager::IsLoading())
                return true;
        }
        return false;
    }

    // A press and release on the middle of `button`, as a finger would.
    static void Tap(const BasicButton* button) {
        auto* rect = dynamic_cast<eng::RectTransform*>(&button->GetGameObject().GetTransform());
        const auto corners = rect->GetWorldCorners();
        const glm::vec2 middle = (glm::vec2(corners[0]) + glm::vec2(corners[2])) * 0.5f;
        eng::Canvas::ForceUpdateCanvases();
        eng::Input::InjectPointerDown(0, middle);
        eng::EventSystem::Instance().Process();
        eng::Input::InjectPointerUp(0, middle);
        eng::EventSystem::Instance().Process();
        eng::Input::BeginFrame(0.0f);
    }

    static bool Shown(const eng::Component* component) {
        return component && component->GetGameObject().ActiveInHierarchy();
    }

    int Count(const std::string& part) const {
        int count = 0;
        for (const auto& entry : capture.Entries())
            if (entry.Message.find(part) != std::string::npos) ++count;
        return count;
    }

    eng::LogCapture capture;
    TempFolder data;
};

TEST_F(FirstLevel, IsPlayedFromTheHandOverToTheMenuAndTheNextRunOpensTheNextLevel) {
    int taps = 0;
    {
        eng::Application app{Options(data)};
        GameMain::Register(app);
        app.Boot();
        // A first launch goes from the main menu straight into the lobby's level.
        ASSERT_TRUE(RunUntilScene(app, 1, 1200));
        ASSERT_TRUE(RunUntilScene(app, 2, 1200));
        auto record = ProjectContext::Current().Resolve<GameSceneTransferingData>();
        EXPECT_EQ(record->AreaIndex, 0);
        EXPECT_EQ(record->AreaLevelIndex, 0);
        // Play: the hero shoots by itself; the cards pop-up gets its free card and continue, the win screen
        // its home button. Five minutes of play at most.
        bool backInMenu = false;
        for (int frame = 0; frame < 60 * 300 && !backInMenu; ++frame) {
            app.RunFrame();
            if (auto* cards = eng::SceneManager::FindObjectOfType<CardsSelectionPopUp>(); Shown(cards)) {
                if (!cards->IsFreeClaimed() && !cards->_availableCardsWidgets.empty() &&
                    Shown(cards->_availableCardsWidgets.front()->_widgetButton.Get())) {
                    Tap(cards->_availableCardsWidgets.front()->_widgetButton.Get());
                    ++taps;
                } else if (cards->IsFreeClaimed() && Shown(cards->_continueButton.Get())) {
                    Tap(cards->_continueButton.Get());
                    ++taps;
                }
            }
            if (auto* win = eng::SceneManager::FindObjectOfType<LevelWinPopUp>();
                Shown(win) && Shown(win->_homeButton.Get())) {
                Tap(win->_homeButton.Get());
                ++taps;
            }
            backInMenu = Count("Level-Success") > 0 &&
                         eng::SceneManager::GetActiveScene().GetBuildIndex() == 1 &&
                         !eng::SceneManager::IsLoading();
        }
        ASSERT_TRUE(backInMenu);
        // Back in the menu after the first level, the talents tutorial leads the player to a talent.
        bool talentsTutorial = false;
        for (int frame = 0; frame < 60 * 10 && !talentsTutorial; ++frame) {
            app.RunFrame();
            const auto* tutorial = eng::SceneManager::FindObjectOfType<MainMenuFTUEController>();
            talentsTutorial = tutorial != nullptr && tutorial->IsTalentsTutorialRunning();
        }
        EXPECT_TRUE(talentsTutorial);
    }
    EXPECT_EQ(Count("Level-WaveComplete"), 5);
    EXPECT_GE(Count("AbilityPopUp-Open"), 1);
    EXPECT_EQ(Count("AbilityPopUp-Open"), Count("AbilityPopUp-ClaimSelected"));
    EXPECT_EQ(Count("Level-Success"), 1);
    EXPECT_EQ(Count("Level-LastChance-Open"), 0);
    EXPECT_GE(Count("ADD INCOME FOR WAVE"), 5);
    EXPECT_EQ(Count("LEVEL END -> GAME SAVED"), 1);
    EXPECT_GE(taps, 2 * Count("AbilityPopUp-Open") + 1);

    // The next run starts from the save it wrote: the lobby shows the area's second level and stays.
    eng::Application app{Options(data)};
    GameMain::Register(app);
    app.Boot();
    ASSERT_TRUE(RunUntilScene(app, 1, 1200));
    for (int frame = 0; frame < 180; ++frame) app.RunFrame();
    EXPECT_EQ(eng::SceneManager::GetActiveScene().GetBuildIndex(), 1);
    auto saved = ProjectContext::Current().Resolve<GameSaveDataHelper>()->GetThisGameArea_SaveData_ByIndex(0);
    EXPECT_EQ(saved->AreaSaveData->NextLevelIndex, 1);
    auto* lobby = eng::SceneManager::FindObjectOfType<LobbyTab>(true);
    ASSERT_NE(lobby, nullptr);
    EXPECT_EQ(lobby->CurrentAreaLevelIndex(), 1);
}

}  // namespace

/*
 * Drives the main menu controller through real bars and tabs built from their templates, on top of
 * a test save. A press on a bottom button travels through the panel to the controller, which hides
 * the tab it showed before and shows the asked one. Coin changes in the save travel the other way,
 * to the store tab, the coin label and the talents badge. The controller opens the lobby by itself
 * a few frames after Initialize, so most tests first let some time pass, while the settings test
 * presses before that happens.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "combat/talents/TalentConfig.h"
#include "combat/talents/TalentIconsConfig.h"
#include "combat/talents/TalentsXP_ConfigsContainer.h"
#include "combat/talents/TalentsXP_LevelConfig.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/di/Container.h"
#include "engine/serial/json/ContentLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiFactory.h"
#include "frame/audio/AudioManager.h"
#include "frame/audio/GameSoundsConfig.h"
#include "frame/save/AbilityInPocketData.h"
#include "frame/save/CurrencyPrice.h"
#include "frame/widgets/BasicButton.h"
#include "level/GameSceneTransferingData.h"
#include "level/popups/settings/GameSettingsPopUp.h"
#include "level/popups/settings/GameSettingsPopUpTemplate.h"
#include "menu/MainMenuSceneController.h"
#include "menu/MenuSaveWorld.h"
#include "menu/lobby/LobbyTab.h"
#include "menu/lobby/LobbyTabTemplate.h"
#include "menu/tabs/BottomMenuButton.h"
#include "menu/tabs/BottomMenuPanel.h"
#include "menu/tabs/BottomMenuPanelTemplate.h"
#include "menu/tabs/CommingSoonTab.h"
#include "menu/tabs/GameStoreTab.h"
#include "menu/tabs/PlainTabTemplate.h"
#include "menu/talents/TalentsTab.h"
#include "menu/topbar/CurrencyWidget.h"
#include "menu/topbar/TopMenuPanel.h"
#include "menu/topbar/TopMenuPanelTemplate.h"
#include "support/UiTestApp.h"

namespace {

// Tests create the capture just before the action they check, so that a match comes from that
// action.
bool Logged(const eng::LogCapture& log, const std::string& text) {
    for (const auto& entry : log.Entries())
        if (entry.Message.find(text) != std::string::npos) return true;
    return false;
}

// A store tab that counts what the menu tells it.
class CountingStoreTab : public GameStoreTab {
public:
    int CurrencyUpdates = 0;
    int Hides = 0;
    // Replaces the store's own reaction, so a currency change leaves nothing but the count.
    void HandleCurrenciesUpdated() override { ++CurrencyUpdates; }
    // Counts and then calls the base, because the tests also check that the tab object is really
    // hidden.
    void AnimateTab_Hide() override {
        ++Hides;
        GameStoreTab::AnimateTab_Hide();
    }
};

// The menu's bars and the lobby, store and coming-soon tabs under the controller (no hero or talents tab).
class MenuController : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Canvas* tabs = eng::UiFactory::CreateCanvas("Tabs", 0);
        lobby = LobbyTabTemplate::Build(tabs->GetRectTransform());
        lobby->_gameAreaConfigContainer = world.Areas;
        lobby->_dataService = std::make_shared<GameSceneTransferingData>();
        // The template builds the counting subclass in place of the plain store tab, so the
        // controller uses it without knowing.
        store = PlainTabTemplate::Build<CountingStoreTab>(tabs->GetRectTransform(), "Store", "menu_tab_store",
                                                          "S");
        soon =
            PlainTabTemplate::Build<CommingSoonTab>(tabs->GetRectTransform(), "Soon", "menu_tab_soon", "C");
        eng::Canvas* bars = eng::UiFactory::CreateCanvas("Bars", 20);
        top = TopMenuPanelTemplate::Build(bars->GetRectTransform());
        bottom = BottomMenuPanelTemplate::Build(bars->GetRectTransform());
        // The arguments go by position, and a null stands for a part this menu does without. Keep
        // the places when changing the list: lobby is tenth, talents eleventh, store twelfth and
        // coming-soon thirteenth.
        controller = std::make_shared<MainMenuSceneController>(bottom, top, nullptr, nullptr, world.Areas,
                                                               nullptr, nullptr, nullptr, nullptr, lobby,
                                                               nullptr, store, soon, nullptr);
        controller->Initialize();
    }

    // Declared first, so the app exists before the world and the widgets and outlives the
    // controller, which is destroyed first as the last member.
    uitest::UiTestApp ui;
    menutest::MenuSaveWorld world{{{{2, 2}}}};
    LobbyTab* lobby = nullptr;
    CountingStoreTab* store = nullptr;
    CommingSoonTab* soon = nullptr;
    TopMenuPanel* top = nullptr;
    BottomMenuPanel* bottom = nullptr;
    std::shared_ptr<MainMenuSceneController> controller;
};

}  // namespace

TEST_F(MenuController, TheLobbyOpensTwoFramesAfterTheStart) {
    ui.App.RunFrame();
    // The store is merely the value reported before a tab has been opened, so this type alone does
    // not prove that a tab is showing.
    EXPECT_EQ(controller->CurrentOpenedTabType(), BottomMenuButtonType::GameStore) << "nothing open yet";
    EXPECT_FALSE(lobby->_tabObject->ActiveSelf());
    ui.App.RunFrame();
    ui.App.RunFrame();
    EXPECT_EQ(controller->CurrentOpenedTabType(), BottomMenuButtonType::Lobby);
    EXPECT_TRUE(lobby->_tabObject->ActiveSelf());
    EXPECT_EQ(bottom->CurrentActiveButton(), bottom->_lobbyMenuButton.Get());
    // The reported type was the store until now, but that tab was never shown, so opening the
    // lobby must not hide it.
    EXPECT_EQ(store->Hides, 0) << "the controller hides only what it showed";
    eng::LogCapture log;
    // The refusal for the tab that is already open carries a different message from the
    // controller's own refusal, which the next test checks.
    bottom->_lobbyMenuButton->_button->ThisButton()->Press();
    EXPECT_TRUE(Logged(log, "Skip same tab click"));
    EXPECT_TRUE(lobby->_tabObject->ActiveSelf());
}

TEST_F(MenuController, SwitchingHidesTheOpenTabAndShowsTheAskedOne) {
    // Lets the lobby open by itself first; a press before that would not test a switch away from
    // an open tab.
    ui.RunSeconds(0.1);
    bottom->_gameStoreButton->_button->ThisButton()->Press();
    // No frame runs between the press and these checks, so the switch has to happen within the
    // press itself.
    EXPECT_FALSE(lobby->_tabObject->ActiveSelf());
    EXPECT_TRUE(store->_tabObject->ActiveSelf());
    EXPECT_EQ(bottom->CurrentOpenedTab(), BottomMenuButtonType::GameStore);
    bottom->_comingSoonButton->_button->ThisButton()->Press();
    EXPECT_EQ(store->Hides, 1);
    EXPECT_FALSE(store->_tabObject->ActiveSelf());
    EXPECT_TRUE(soon->_tabObject->ActiveSelf());
    // A request for the open tab that reaches the controller anyway is refused there.
    eng::LogCapture log;
    // Skips the bottom panel and asks the controller directly, as the panel would not pass on a
    // press for the open tab.
    controller->DetectSuccessPressOfTabButton(BottomMenuButtonType::ComingSoon);
    EXPECT_TRUE(Logged(log, "Skip activate os already active tab"));
    EXPECT_TRUE(soon->_tabObject->ActiveSelf());
}

TEST_F(MenuController, EveryTabHearsOfACurrencyChange) {
    ui.RunSeconds(0.1);
    world.Save->AddCoinsAmount(40);
    world.Save->RemoveCoins(10);
    // One update for each change: the gain of 40 and the loss of 10 are not merged.
    EXPECT_EQ(store->CurrencyUpdates, 2);
    // The save starts with 100 coins: 100 + 40 - 10 = 130. The space at the end is part of the
    // label's text.
    EXPECT_EQ(top->_coinsCurrencyWidget->_currencyAmountLabel->GetText(), "130 ");
}

TEST(MenuControllerSettings, TheSettingsOpenedBeforeTheLobbyShowsAnAreaListNoAbilities) {
    uitest::UiTestApp ui;
    menutest::MenuSaveWorld world{{{{2}}}};
    eng::Container container;
    eng::Canvas* canvas = eng::UiFactory::CreateCanvas("PopUps", 100);
    auto* settings = GameSettingsPopUpTemplate::Build(container, &canvas->GetTransform())
                         ->GetComponent<GameSettingsPopUp>();
    eng::Canvas* bars = eng::UiFactory::CreateCanvas("Bars", 20);
    TopMenuPanel* top = TopMenuPanelTemplate::Build(bars->GetRectTransform());
    LobbyTab* lobby = LobbyTabTemplate::Build(eng::UiFactory::CreateCanvas("Tabs", 0)->GetRectTransform());
    lobby->_gameAreaConfigContainer = world.Areas;
    // The area's saved abilities, which the lobby has not shown yet.
    world.Area(0)->AvailableAbilities.Add(std::make_shared<AbilityInPocketData>());
    auto controller = std::make_shared<MainMenuSceneController>(nullptr, top, nullptr, nullptr, world.Areas,
                                                                nullptr, nullptr, nullptr, settings, lobby,
                                                                nullptr, nullptr, nullptr, nullptr);
    controller->Initialize();
    // No frame has run since Initialize, so the lobby has not opened yet when the settings are
    // asked for.
    top->_settingsButton->ThisButton()->Press();
    EXPECT_GT(ui.RunUntil([&] { return settings->GetGameObject().ActiveSelf(); }, 10), 0);
    EXPECT_EQ(settings->_abilitiesParent->ChildCount(), 0u);
}

TEST(MenuControllerTalents, TheTalentsBadgeFollowsTheCoinsNotOnlyTheTree) {
    uitest::UiTestApp ui;
    menutest::MenuSaveWorld world{{{{2}}}};
    // Starts from zero coins, so the badge depends only on what the test adds later.
    world.Save->RemoveCoins(world.Save->GetCoinsAmount());
    auto ranks = eng::ContentLoader::Load<TalentsXP_ConfigsContainer>(
        std::filesystem::path(WW_SOURCE_DIR) / "content" / "TalentsXP_ConfigsContainer.json");
    // The price comes from the game's content file, so the test still holds when the talent costs
    // are changed. An empty level or talent list makes `at` throw here.
    const int firstPrice =
        ranks->_availableXPLevelConfigs.at(0)->AvailableTalents.at(0)->PurchaseCost->CurrencyAmount;
    eng::Canvas* tabs = eng::UiFactory::CreateCanvas("Tabs", 7);
    TalentsTab* talents = TalentsTab::Build(tabs->GetRectTransform());
    eng::Canvas* bars = eng::UiFactory::CreateCanvas("Bars", 20);
    TopMenuPanel* top = TopMenuPanelTemplate::Build(bars->GetRectTransform());
    // The top panel gets the same ranks as the controller below, so both work from one set of
    // prices.
    top->_talentsConfig = ranks;
    BottomMenuPanel* bottom = BottomMenuPanelTemplate::Build(bars->GetRectTransform());
    auto controller = std::make_shared<MainMenuSceneController>(
        bottom, top, nullptr, nullptr, world.Areas, ranks, std::make_shared<TalentIconsConfig>(), nullptr,
        nullptr, nullptr, talents, nullptr, nullptr, nullptr);
    controller->Initialize();
    eng::GameObject& badge = bottom->TalentsButton()->indicator->GetGameObject();
    // The badge is not expected to change at once, so each coin change is followed by the same
    // wait.
    ui.RunSeconds(0.6);
    EXPECT_FALSE(badge.ActiveSelf()) << "nothing affordable";
    // Adds exactly the price, the smallest amount that makes the first talent affordable.
    world.Save->AddCoinsAmount(firstPrice);  // a level's income
    ui.RunSeconds(0.6);
    EXPECT_TRUE(badge.ActiveSelf()) << "the first talent is affordable now";
    // One coin below the price is enough to turn the badge off, although no talent was bought and
    // the tree is unchanged.
    world.Save->RemoveCoins(1);  // spent on a hero or an item
    ui.RunSeconds(0.6);
    EXPECT_FALSE(badge.ActiveSelf());
}

TEST_F(MenuController, PlayingFadesTheMenuMusicOut) {
    // Set before the audio manager is created, so the test needs no sound device.
    eng::AudioSystem::SetBackend(std::make_unique<eng::NullAudioBackend>());
    AudioManager* audio = AudioManager::CreateObject();
    // The samples are all zero, since only the clip's identity and the source's volume matter
    // here.
    auto theme = std::make_shared<eng::AudioClip>("menu_theme", std::vector<std::int16_t>(441, 0));
    // Given to the lobby before the first frame runs, because the lobby opens during the wait
    // below and the music starts with it. A single clip for the environment leaves no doubt about
    // which one plays.
    lobby->_soundsConfig = std::make_shared<GameSoundsConfig>(
        std::vector<MainMenuMusicToEnvironmentType>{{true, EnvironmentType::Forest, {theme}}}, nullptr,
        std::vector<GameSoundTypeToResource>{});
    ui.RunSeconds(1.0);
    ASSERT_EQ(audio->GetMusicSource()->GetClip(), theme);
    // The volume has to be up first, or the silence at the end would prove nothing.
    EXPECT_GT(audio->GetMusicSource()->GetVolume(), 0.1f);
    lobby->TryToLaunchLevel();
    // The fade's own length plus a small margin, so the wait follows the constant if it changes.
    ui.RunSeconds(AudioManager::MUSIC_FADE_DURATION + 0.1);
    // Compared exactly, so the fade has to end at zero and not merely close to it.
    EXPECT_EQ(audio->GetMusicSource()->GetVolume(), 0.0f);
}

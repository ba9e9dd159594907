/*
 * Checks the settings pop-up of a level and its route: closing, leaving for home through a
 * confirmation, the switches, the privacy and rating buttons and the list of collected abilities.
 * The route reports through one bool, false for closing and true for quitting, which the fixture
 * gathers in results. The pop-up lives through a whole test while Open adds a new route each time,
 * so repeated openings also show whether old listeners and old contents are removed. Audio,
 * publisher services and the call recorder are shared state and are prepared in SetUp.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/di/Container.h"
#include "engine/sdk/CallRecorder.h"
#include "engine/sdk/publisher/PublisherServices.h"
#include "engine/sdk/publisher/PublisherStandIns.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiFactory.h"
#include "frame/audio/AudioManager.h"
#include "level/popups/settings/GameSettingsPopUp.h"
#include "level/popups/settings/GameSettingsPopUpRoute.h"
#include "level/popups/settings/GameSettingsPopUpTemplate.h"
#include "services/publisher/VorlandSDK.h"
#include "support/AbilityTestData.h"
#include "support/UiTestApp.h"

namespace {

class SettingsRoute : public ::testing::Test {
protected:
    void SetUp() override {
        // The silent backend is set before the AudioManager is created, so the manager never
        // starts on a real audio device.
        eng::AudioSystem::SetBackend(std::make_unique<eng::NullAudioBackend>());
        AudioManager::CreateObject();
        // Clears the services left by an earlier test before the main object is created on top of
        // them.
        eng::publisher::VorlandInternal::Reset();
        Vorland::SabelSDK::VorlandSDK::CreateMainObject();
        // Comes after the SDK object, so calls recorded during its creation do not enter the
        // tests' counts.
        eng::CallRecorder::Clear();
        canvas = eng::UiFactory::CreateCanvas("PopUps", 0);
        popUp = GameSettingsPopUpTemplate::Build(container, &canvas->GetTransform())
                    ->GetComponent<GameSettingsPopUp>();
        ui.App.RunFrame();
    }
    // One test replaces the privacy service; the reset keeps that from reaching the next test.
    void TearDown() override { eng::publisher::VorlandInternal::Reset(); }

    // A new route per opening, as the level controller makes one per settings task.
    GameSettingsPopUpRoute& Open(std::vector<AbilityInPocketData> abilities = {}) {
        routes.push_back(std::make_unique<GameSettingsPopUpRoute>());
        GameSettingsPopUpRoute& route = *routes.back();
        route.CallbackTryToQuitLevel.AddListener(
            eng::Delegate<bool>([this](bool quit) { results.push_back(quit); }));
        route.Initialize(popUp);
        // The route gets a plain pointer to the trees; the fixture's shared pointer keeps them
        // alive for the test.
        route.StartRoute(abilities, trees.get());
        ui.RunSeconds(0.5);
        return route;
    }
    void Press(BasicButton& button) { button.ThisButton()->OnClick.Invoke(); }
    // Returns void because ASSERT_GT needs that. A failure leaves this helper but does not stop
    // the calling test.
    void CloseAndWait() {
        const std::size_t before = results.size();
        Press(*popUp->_closeButton);
        ASSERT_GT(ui.RunUntil([&] { return results.size() > before; }), 0);
    }

    uitest::UiTestApp ui;
    eng::Container container;
    eng::Canvas* canvas = nullptr;
    GameSettingsPopUp* popUp = nullptr;
    std::shared_ptr<AbilitiesTreesConfig> trees = ability_test::Trees(3);
    std::vector<std::unique_ptr<GameSettingsPopUpRoute>> routes;
    std::vector<bool> results;
};

}  // namespace

TEST_F(SettingsRoute, ClosingReportsFalseOnceAndLeavesThePopUpInactiveAtFullSize) {
    Open();
    EXPECT_TRUE(popUp->GetGameObject().ActiveSelf());
    CloseAndWait();
    // Extra time in which a second report could still arrive.
    ui.RunSeconds(0.5);
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_FALSE(popUp->GetGameObject().ActiveSelf());
    // Hiding shrinks the content, so full size here means it was restored once the pop-up was
    // closed.
    EXPECT_FLOAT_EQ(popUp->_contentContainer->GetLocalScale().x, 1.0f);
}

TEST_F(SettingsRoute, VibrationSwitchOpensOnEveryTime) {
    for (int opening = 0; opening < 3; ++opening) {
        Open();
        EXPECT_EQ(popUp->_vibrationsButton->CurrentStatus(), ButtonStatus::Active) << opening;
        // Switched off before each closing, so the Active status at the next opening shows that
        // the choice is not carried over.
        popUp->_vibrationsButton->_widgetButton->OnClick.Invoke();
        EXPECT_EQ(popUp->_vibrationsButton->CurrentStatus(), ButtonStatus::Passive);
        CloseAndWait();
    }
}

TEST_F(SettingsRoute, SoundAndMusicSwitchesFollowAndDriveTheAudioManager) {
    // Changed before Open, so the music switch has to show the manager's state and not a fixed
    // default.
    AudioManager::Instance()->UpdateStatus_Music(false);
    Open();
    EXPECT_EQ(popUp->_soundsButton->CurrentStatus(), ButtonStatus::Active);
    EXPECT_EQ(popUp->_musicButton->CurrentStatus(), ButtonStatus::Passive);
    // One click flips each switch from where it stood: sounds go from on to off, music from off to
    // on.
    popUp->_soundsButton->_widgetButton->OnClick.Invoke();
    popUp->_musicButton->_widgetButton->OnClick.Invoke();
    EXPECT_FALSE(AudioManager::Instance()->IsSoundsOn());
    EXPECT_TRUE(AudioManager::Instance()->IsMusicOn());
}

TEST_F(SettingsRoute, PrivacyFormShownOnceAfterFiveOpenings) {
    for (int opening = 0; opening < 5; ++opening) {
        Open();
        EXPECT_TRUE(popUp->_privacyPolicyButton->GetGameObject().ActiveSelf());
        // The fifth opening stays up so that its button can be pressed. A count of one below means
        // the four earlier routes no longer listen to it.
        if (opening < 4) CloseAndWait();
    }
    Press(*popUp->_privacyPolicyButton);
    EXPECT_EQ(eng::CallRecorder::CallsOf("publisher.Privacy", "ShowPrivacyForm").size(), 1u);
}

TEST_F(SettingsRoute, PrivacyButtonHiddenWithoutAPolicy) {
    auto privacy = std::make_shared<eng::publisher::PrivacyStandIn>();
    privacy->HasPrivacyRegime = false;
    // Swapped in before Open although the pop-up is already built: the button's visibility must
    // follow the service found at opening.
    eng::publisher::VorlandInternal::Current().Privacy = privacy;
    Open();
    EXPECT_FALSE(popUp->_privacyPolicyButton->GetGameObject().ActiveSelf());
}

TEST_F(SettingsRoute, HomeAbortHomeConfirmLeavesOnceAndKeepsThePopUpsUp) {
    Open();
    auto& confirmation = *popUp->_ensureLeaveLevelPopUp;
    EXPECT_FALSE(confirmation.GetGameObject().ActiveSelf());
    Press(*popUp->_homeButton);
    ui.RunSeconds(0.5);
    EXPECT_TRUE(confirmation.GetGameObject().ActiveSelf());
    Press(*confirmation._abortLeaveButton);
    // Aborting closes only the confirmation; the settings stay up and nothing is reported, so the
    // single true below comes from the later confirmation.
    ui.RunSeconds(0.6);
    EXPECT_FALSE(confirmation.GetGameObject().ActiveSelf());
    EXPECT_TRUE(popUp->GetGameObject().ActiveSelf());
    Press(*popUp->_homeButton);
    ui.RunSeconds(0.5);
    Press(*confirmation._confirmLeaveButton);
    ui.RunSeconds(0.5);
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_TRUE(popUp->GetGameObject().ActiveSelf());
    EXPECT_TRUE(confirmation.GetGameObject().ActiveSelf());
}

TEST_F(SettingsRoute, RateUsOpensTheStorePage) {
    Open();
    Press(*popUp->_rateUsButton);
    const auto opened = eng::CallRecorder::CallsOf("platform", "OpenURL");
    ASSERT_EQ(opened.size(), 1u);
    // Looks for a fragment of the address, so the test does not depend on the identifier that
    // follows it.
    EXPECT_NE(opened[0].Args.dump().find("details?id="), std::string::npos);
}

TEST_F(SettingsRoute, AbilityListSkipsEmptyEntriesAndKeepsBadLevelsWithTheirIcon) {
    // Created before Open, so the error logged while the list is built is caught.
    eng::LogCapture log;
    // {kind, level}: None is skipped; level 5 lies outside a three-card tree.
    Open({{AbilityCardType::Headshot, 0},
          {AbilityCardType::None, 0},
          {AbilityCardType::ExplosionShot, 2},
          {AbilityCardType::ElectricPushBack, 5}});
    // Four entries go in and the None entry makes no widget, so three remain, in the given order.
    ASSERT_EQ(popUp->_abilitiesDisplaying.size(), 3u);
    // Labels show the level plus one: 0 becomes 1, 2 becomes 3 and 5 becomes 6. Trees of three
    // cards cover levels 0 to 2, so the last entry logs an error and is still listed.
    EXPECT_EQ(popUp->_abilitiesDisplaying[0]->_abilityLevelLabel->GetText(), "1");
    EXPECT_EQ(popUp->_abilitiesDisplaying[1]->_abilityLevelLabel->GetText(), "3");
    EXPECT_EQ(popUp->_abilitiesDisplaying[2]->_abilityLevelLabel->GetText(), "6");
    EXPECT_TRUE(log.Contains(eng::LogType::Error, "[===] ERROR! Out of bounds fortune wheel reward"));
    // A second opening replaces the list.
    CloseAndWait();
    // The three old widgets must leave both the list and the parent's children; otherwise one of
    // the two counts below would stay too high.
    Open({{AbilityCardType::Headshot, 1}});
    ui.App.RunFrame();
    EXPECT_EQ(popUp->_abilitiesDisplaying.size(), 1u);
    EXPECT_EQ(popUp->_abilitiesParent->ChildCount(), 1u);
}

/*
 * Drives three on/off widgets through button presses and compares their status, the objects they
 * show and the sounds they play. The fixture supplies a canvas on which each test builds its own
 * widget, and a null audio backend that records clip names. A widget's fields must be filled in
 * before Initialize, which sets the starting state; presses then flip it. The sliding switch also
 * needs frames to run, because its knobs and icons change through tweens.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "frame/audio/AudioManager.h"
#include "frame/widgets/OnOffButton.h"
#include "frame/widgets/OnOffButtonWithColor.h"
#include "frame/widgets/OnOffButton_CustomSettings.h"
#include "support/UiTestApp.h"

namespace {

// The samples are silent; only the name matters, because that is what Played() returns and what
// tells one sound from another.
eng::AudioClipPtr Clip(const char* name) {
    return std::make_shared<eng::AudioClip>(name, std::vector<std::int16_t>(441, 0));
}

class Toggles : public ::testing::Test {
protected:
    void SetUp() override {
        eng::AudioSystem::SetBackend(std::make_unique<eng::NullAudioBackend>());
        AudioManager::CreateObject();
        canvas = eng::UiFactory::CreateCanvas("Settings", 0);
        ui.App.RunFrame();
    }
    // The button is added to an image's object, so a test can fetch that image from the button and
    // use it as the background.
    eng::Button* MakeButton(const char* name) {
        eng::Image* image = eng::UiFactory::CreateImage(name, &canvas->GetTransform(), "", glm::vec4(1.0f));
        return image->GetGameObject().AddComponent<eng::Button>();
    }
    eng::Transform* Child(const char* name) {
        return eng::UiFactory::CreateRect(name, &canvas->GetTransform());
    }
    std::vector<std::string> Played() const { return eng::AudioSystem::Recording()->PlayedClips(); }

    uitest::UiTestApp ui;
    eng::Canvas* canvas = nullptr;
    // Filled by the status listeners in the order of the notifications, so it shows both their
    // sequence and any duplicates.
    std::vector<ButtonStatus> statuses;
};

}  // namespace

TEST_F(Toggles, OnOffButtonFlipsShowsAndPlaysTheSoundOfTheStateLeft) {
    auto* toggle = canvas->GetGameObject().AddComponent<OnOffButton>();
    eng::Button* button = MakeButton("Vibration");
    toggle->_widgetButton = button;
    toggle->_visualsConfig.ActiveContainer = Child("On");
    toggle->_visualsConfig.PassiveContainer = Child("Off");
    toggle->_clickSound_Active = Clip("leaving on");
    toggle->_clickSound_Passive = Clip("leaving off");
    // Added before Initialize on purpose, to show that Initialize clears the listeners. If this
    // one survived, each press would be recorded twice and two presses would give four entries
    // instead of two.
    toggle->OnStatusUpdated.AddListener(
        eng::Delegate<ButtonStatus>([this](ButtonStatus s) { statuses.push_back(s); }));
    toggle->Initialize(true);  // the earlier listener is gone
    toggle->OnStatusUpdated.AddListener(
        eng::Delegate<ButtonStatus>([this](ButtonStatus s) { statuses.push_back(s); }));
    EXPECT_TRUE(toggle->_visualsConfig.ActiveContainer->GetGameObject().ActiveSelf());
    EXPECT_FALSE(toggle->_visualsConfig.PassiveContainer->GetGameObject().ActiveSelf());

    button->Press();
    EXPECT_EQ(toggle->CurrentStatus(), ButtonStatus::Passive);
    EXPECT_FALSE(toggle->_visualsConfig.ActiveContainer->GetGameObject().ActiveSelf());
    EXPECT_TRUE(toggle->_visualsConfig.PassiveContainer->GetGameObject().ActiveSelf());
    button->Press();
    EXPECT_EQ(statuses, (std::vector<ButtonStatus>{ButtonStatus::Passive, ButtonStatus::Active}));
    // The sound belongs to the state before the flip: the first press goes from Active to Passive
    // and plays the active clip, the second goes back and plays the passive one.
    EXPECT_EQ(Played(), (std::vector<std::string>{"leaving on", "leaving off"}));
}

TEST_F(Toggles, AClickBeforeInitializeLogsAndDoesNothing) {
    auto* toggle = canvas->GetGameObject().AddComponent<OnOffButton>();
    toggle->_widgetButton = MakeButton("Vibration");
    toggle->OnStatusUpdated.AddListener(
        eng::Delegate<ButtonStatus>([this](ButtonStatus s) { statuses.push_back(s); }));
    eng::LogCapture log;
    // The handler is called directly while the status is still None. There is no state to flip, so
    // it must log and return before it notifies a listener or plays a clip.
    toggle->HandleClickOnButton();
    EXPECT_EQ(toggle->CurrentStatus(), ButtonStatus::None);
    EXPECT_TRUE(statuses.empty());
    EXPECT_TRUE(Played().empty());
    ASSERT_FALSE(log.Entries().empty());
    EXPECT_NE(log.Entries()[0].Message.find("ERROR! Button status was not initialized"), std::string::npos);
}

TEST_F(Toggles, ColourToggleAlwaysStartsOnWithTheOnColour) {
    auto* toggle = canvas->GetGameObject().AddComponent<OnOffButtonWithColor>();
    eng::Button* button = MakeButton("Cheats");
    toggle->_widgetButton = button;
    toggle->_buttonBackground = button->GetComponent<eng::Image>();
    toggle->_visualsConfig.ActiveContainer = Child("On");
    toggle->_visualsConfig.ActiveColor = {0, 1, 0, 1};
    toggle->_visualsConfig.PassiveContainer = Child("Off");
    toggle->_visualsConfig.PassiveColor = {1, 0, 0, 1};
    toggle->Initialize();
    button->Press();
    EXPECT_EQ(toggle->_buttonBackground->GetColor(), glm::vec4(1, 0, 0, 1));
    // The press has left the toggle Passive with the red background. Initializing again takes no
    // starting value and must bring back Active, the green colour and the active container.
    toggle->Initialize();
    EXPECT_EQ(toggle->CurrentStatus(), ButtonStatus::Active);
    EXPECT_EQ(toggle->_buttonBackground->GetColor(), glm::vec4(0, 1, 0, 1));
    EXPECT_TRUE(toggle->_visualsConfig.ActiveContainer->GetGameObject().ActiveSelf());
    EXPECT_TRUE(Played().empty());
}

namespace {

struct Switch {
    OnOffButton_CustomSettings* Toggle = nullptr;
    eng::Button* Button = nullptr;
};

}  // namespace

TEST_F(Toggles, SlidingSwitchSnapsThenHandsOverInTheMiddle) {
    auto* toggle = canvas->GetGameObject().AddComponent<OnOffButton_CustomSettings>();
    eng::Button* button = MakeButton("Music");
    toggle->_widgetButton = button;
    // The checks below are timed against this duration: the knobs hand over at 0.4 / 2 = 0.2 s and
    // the slide ends at 0.4 s.
    toggle->_switchDuration = 0.4f;
    // Places the three areas on one horizontal line, so a knob's x alone tells where it is: 100
    // for off, 200 for the middle, 300 for on.
    auto area = [&](const char* name, float x) {
        eng::Transform* t = Child(name);
        t->SetPosition({x, 500.0f, 0.0f});
        return t;
    };
    toggle->_passiveArea = area("OffArea", 100.0f);
    toggle->_middleArea = area("Middle", 200.0f);
    toggle->_activeArea = area("OnArea", 300.0f);
    toggle->_passiveButton = Child("OffKnob");
    toggle->_activeButton = Child("OnKnob");
    toggle->_passiveIcon = Child("OffIcon");
    toggle->_activeIcon = Child("OnIcon");
    toggle->_clickSound_Active = Clip("leaving on");
    toggle->_clickSound_Passive = Clip("leaving off");
    toggle->Initialize(true);
    ui.App.RunFrame();  // zero-length scale tweens land at the tween update
    EXPECT_FLOAT_EQ(toggle->_activeButton->GetLocalScale().x, 1.0f);
    EXPECT_FLOAT_EQ(toggle->_passiveButton->GetLocalScale().x, 0.0f);
    EXPECT_FLOAT_EQ(toggle->_activeButton->GetPosition().x, 300.0f);
    // Setting the starting state isn't a click, so it makes no sound.
    EXPECT_TRUE(Played().empty());

    button->Press();  // on -> off: the on knob leaves from its area to the middle
    EXPECT_EQ(toggle->CurrentStatus(), ButtonStatus::Passive);
    EXPECT_EQ(Played(), std::vector<std::string>{"leaving on"});
    // The incoming off knob is put in the middle immediately, before a frame has run, ready to
    // take over there.
    EXPECT_FLOAT_EQ(toggle->_passiveButton->GetPosition().x, 200.0f);
    ui.RunSeconds(0.1);
    // At a quarter of the duration the leaving knob is enlarged to 1.2. It has to shrink to 0 by
    // the hand-over.
    EXPECT_NEAR(toggle->_activeButton->GetLocalScale().x, 1.2f, 1e-3f);
    ui.RunSeconds(0.11);  // past the hand-over at D/2
    // 0.1 + 0.11 = 0.21 s have passed, just beyond the hand-over at 0.2 s. The margin keeps the
    // check off the exact boundary.
    EXPECT_FLOAT_EQ(toggle->_activeButton->GetLocalScale().x, 0.0f);
    // This brings the total to 0.51 s, past the full 0.4 s, so the off knob must have arrived at
    // its area at full size and the icons must have swapped.
    ui.RunSeconds(0.3);
    EXPECT_NEAR(toggle->_passiveButton->GetPosition().x, 100.0f, 1e-3f);
    EXPECT_NEAR(toggle->_passiveButton->GetLocalScale().x, 1.0f, 1e-3f);
    EXPECT_NEAR(toggle->_passiveIcon->GetLocalScale().x, 1.0f, 1e-3f);
    EXPECT_NEAR(toggle->_activeIcon->GetLocalScale().x, 0.0f, 1e-3f);

    button->Press();  // off -> on, interrupted at once by another click
    ui.RunSeconds(0.05);
    // The second click comes 0.05 s into a 0.4 s slide, so the status goes Passive, Active,
    // Passive while the first animation is still moving. The running tweens must not carry their
    // half-way positions into the next one.
    button->Press();
    EXPECT_EQ(toggle->CurrentStatus(), ButtonStatus::Passive);
    // The opposite animation starts from the snap: the on knob back at its area, the off knob in the middle.
    EXPECT_FLOAT_EQ(toggle->_activeButton->GetPosition().x, 300.0f);
    EXPECT_FLOAT_EQ(toggle->_passiveButton->GetPosition().x, 200.0f);
    // Long enough for the new slide to finish. The end state must match an uninterrupted switch to
    // off, with no leftover from the cancelled one.
    ui.RunSeconds(0.5);
    EXPECT_NEAR(toggle->_passiveButton->GetPosition().x, 100.0f, 1e-3f);
    EXPECT_FLOAT_EQ(toggle->_activeButton->GetLocalScale().x, 0.0f);
}

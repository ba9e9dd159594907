/*
 * Presses an eng::Button that shares its object with a BasicButton and checks what the BasicButton
 * adds to a click: listeners, press sound, scale pump and background sprite. The fixture installs
 * a null audio backend whose recording lists the played clips, so a sound becomes a countable
 * name. The pump is read from the button's local scale and moves only while the test runs frames
 * through ui.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "frame/audio/AudioManager.h"
#include "frame/widgets/BasicButton.h"
#include "support/UiTestApp.h"

namespace {

class BasicButtons : public ::testing::Test {
protected:
    // Both components sit on one image object, and the button and sound fields are filled in
    // before the frame runs, so the wiring is complete when the first frame reaches the
    // components.
    void SetUp() override {
        eng::AudioSystem::SetBackend(std::make_unique<eng::NullAudioBackend>());
        AudioManager::CreateObject();
        eng::Canvas* canvas = eng::UiFactory::CreateCanvas("Menu", 0);
        eng::Image* image = eng::UiFactory::CreateImage("Play", &canvas->GetTransform(), "", glm::vec4(1.0f));
        button = image->GetGameObject().AddComponent<eng::Button>();
        basic = image->GetGameObject().AddComponent<BasicButton>();
        basic->_thisButton = button;
        basic->_buttonPressSound =
            std::make_shared<eng::AudioClip>("click", std::vector<std::int16_t>(441, 0));
        ui.App.RunFrame();
    }
    int Clicks() const {
        int n = 0;
        // The comparison adds 1 for a match and 0 otherwise, so clips with other names don't
        // count.
        for (const auto& name : eng::AudioSystem::Recording()->PlayedClips()) n += name == "click";
        return n;
    }
    float Scale() const { return button->GetTransform().GetLocalScale().x; }

    uitest::UiTestApp ui;
    eng::Button* button = nullptr;
    BasicButton* basic = nullptr;
    std::vector<std::string> order;
};

}  // namespace

TEST_F(BasicButtons, ListenersRunInOrderAndTheSoundPlaysOncePerClick) {
    basic->AddListener(eng::Delegate<>([this] { order.push_back("a"); }));
    basic->AddListener(eng::Delegate<>([this] { order.push_back("b"); }));
    button->Press();
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(Clicks(), 1);
    button->Press();
    EXPECT_EQ(Clicks(), 2);
}

TEST_F(BasicButtons, RemoveAllListenersDropsRunTimeOnesAndReattachesTheSound) {
    // This listener goes straight onto the button as a persistent one, which RemoveAllListeners
    // must leave alone. The run-time listener a is dropped together with the sound, and the next
    // AddListener attaches the sound again, so one press gives scene, b and a single click.
    button->OnClick.AddPersistentListener(eng::Delegate<>([this] { order.push_back("scene"); }));
    basic->AddListener(eng::Delegate<>([this] { order.push_back("a"); }));
    basic->RemoveAllListeners();
    EXPECT_FALSE(basic->IsSoundAttached());
    basic->AddListener(eng::Delegate<>([this] { order.push_back("b"); }));
    button->Press();
    EXPECT_EQ(order, (std::vector<std::string>{"scene", "b"}));
    EXPECT_EQ(Clicks(), 1);
}

TEST_F(BasicButtons, PumpRunsAfterTheActionAndRestartsFromOne) {
    basic->_animateButtonPump = true;
    basic->AddListener(eng::Delegate<>([this] { order.push_back(std::to_string(Scale())); }));
    button->Press();
    ui.RunSeconds(0.1);
    EXPECT_NEAR(Scale(), 1.1f, 1e-4f);
    button->Press();  // a second pump while the first runs starts again from 1
    // The second press resets the scale at once, without a frame in between. From there the pump
    // needs 0.1 s to reach 1.1 and another 0.1 s to return to 1, after which its sequence is
    // inactive.
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    ui.RunSeconds(0.1);
    EXPECT_NEAR(Scale(), 1.1f, 1e-4f);
    ui.RunSeconds(0.1);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    EXPECT_FALSE(basic->PumpSequence()->IsActive());
}

TEST_F(BasicButtons, ExternalPumpNeedsNoClick) {
    basic->TriggerExternalPump();
    ui.RunSeconds(0.05);
    EXPECT_GT(Scale(), 1.0f);
    EXPECT_EQ(Clicks(), 0);
}

TEST_F(BasicButtons, BackgroundWithoutAnImageLogsAndChangesNothing) {
    eng::LogCapture log;
    basic->SetExternalButtonBackground(eng::SpriteLibrary::Instance().Get("Circle"));
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_NE(log.Entries()[0].Message.find("Try to change button background. No image provided"),
              std::string::npos);
    // With the button's own image assigned, the same call now replaces the sprite.
    basic->_buttonBackgroundImage = button->GetComponent<eng::Image>();
    basic->SetExternalButtonBackground(eng::SpriteLibrary::Instance().Get("Circle"));
    EXPECT_EQ(button->GetComponent<eng::Image>()->GetSprite(), eng::SpriteLibrary::Instance().Get("Circle"));
}

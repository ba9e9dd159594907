/*
 * Checks that JoystickRebooter hides the joystick area at the start and shows it again after one
 * second of scaled game time. Each test builds a small canvas through Stick, then runs frames and
 * looks only at whether the area is active.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFactory.h"
#include "frame/input/JoystickRebooter.h"
#include "support/UiTestApp.h"

namespace {

struct Stick {
    eng::GameObject* Area = nullptr;
    JoystickRebooter* Rebooter = nullptr;

    // Needs a running test app. The rebooter's fields are filled before any frame runs, so they
    // are in place when it starts.
    static Stick Make() {
        Stick stick;
        eng::Canvas* canvas = eng::UiFactory::CreateCanvas("Hud", 0);
        eng::Image* area =
            eng::UiFactory::CreateImage("JoystickArea", &canvas->GetTransform(), "", glm::vec4(0.0f));
        auto* joystick = area->GetGameObject().AddComponent<eng::Joystick>();
        stick.Area = &area->GetGameObject();
        stick.Rebooter = canvas->GetGameObject().AddComponent<JoystickRebooter>();
        stick.Rebooter->_joystickArea = &area->GetTransform();
        stick.Rebooter->_joystick = joystick;
        return stick;
    }
};

}  // namespace

TEST(JoystickRebooterTest, AreaHiddenForTheFirstSecondOfGameTime) {
    uitest::UiTestApp ui;
    Stick stick = Stick::Make();
    ui.App.RunFrame();
    EXPECT_FALSE(stick.Area->ActiveSelf());
    ui.RunSeconds(0.9);
    EXPECT_FALSE(stick.Area->ActiveSelf());
    // 0.9 + 0.15 = 1.05 seconds, just past the delay.
    ui.RunSeconds(0.15);
    EXPECT_TRUE(stick.Area->ActiveSelf());
}

TEST(JoystickRebooterTest, FrozenClockKeepsTheAreaHidden) {
    uitest::UiTestApp ui;
    Stick stick = Stick::Make();
    // Set before the first frame, so none of the delay elapses during the 3 seconds.
    eng::Time::SetTimeScale(0.0f);
    ui.RunSeconds(3.0);
    EXPECT_FALSE(stick.Area->ActiveSelf());
    // The time scale is global; left at zero it would freeze later tests.
    eng::Time::SetTimeScale(1.0f);
}

TEST(JoystickRebooterTest, DestroyedDuringTheDelayIsLeftAlone) {
    uitest::UiTestApp ui;
    Stick stick = Stick::Make();
    ui.App.RunFrame();
    eng::Destroy(stick.Rebooter);
    // Lets the pending destruction take effect before the delay would have run out.
    ui.App.RunFrame();
    ui.RunSeconds(1.5);
    EXPECT_FALSE(stick.Area->ActiveSelf());
}

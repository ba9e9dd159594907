/*
 * Drives InputSystem with injected pointer events and checks the touch, release and drag
 * notifications as well as the polled drag. The fixture records what is raised, and drag distances
 * are expected as fractions of a fixed 1080 by 1920 screen. Raised events need a main camera, so
 * each test decides whether and when to add one.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "frame/input/InputSystem.h"
#include "support/UiTestApp.h"

namespace {

class TouchArea : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Screen::SetSize(1080, 1920);
        input = InputSystem::Create(nullptr);
        input->OnTouch += eng::Delegate<>([this] { events.push_back("touch"); });
        input->OnRelease += eng::Delegate<>([this] { events.push_back("release"); });
        input->OnDragAction += eng::Delegate<glm::vec2>([this](glm::vec2 d) { drags.push_back(d); });
    }
    void AddCamera() {
        eng::GameObject* camera = eng::GameObject::Create("Main Camera");
        camera->SetTag("MainCamera");
        camera->AddComponent<eng::Camera>();
    }
    // Plays a whole gesture within one frame. Process delivers the queued pointer events to the
    // handlers, and BeginFrame then closes the frame so that nothing leaks into the next gesture.
    void Drag(glm::vec2 from, glm::vec2 to) {
        eng::Input::InjectPointerDown(0, from);
        eng::Input::InjectPointerMove(0, from + glm::vec2(20, 0));  // past the drag threshold
        eng::Input::InjectPointerMove(0, to);
        eng::Input::InjectPointerUp(0, to);
        eng::EventSystem::Instance().Process();
        eng::Input::BeginFrame(0.0f);
    }

    // Declared first, so it exists before SetUp creates objects and is destroyed after the
    // recorded lists.
    uitest::UiTestApp ui;
    InputSystem* input = nullptr;
    std::vector<std::string> events;
    std::vector<glm::vec2> drags;
};

}  // namespace

TEST_F(TouchArea, DragIsReportedAsScreenFractions) {
    AddCamera();
    ui.App.RunFrame();
    Drag({500, 900}, {574, 900});  // 20 then 54 pixels right
    EXPECT_EQ(events, (std::vector<std::string>{"touch", "release"}));
    // One drag per move. The second goes from 520 to 574, which is 54 of 1080 pixels or 0.05.
    ASSERT_EQ(drags.size(), 2u);
    EXPECT_FLOAT_EQ(drags[1].x, 54.0f / 1080.0f);
    EXPECT_FLOAT_EQ(drags[1].x, 0.05f);
    EXPECT_FLOAT_EQ(drags[1].y, 0.0f);
}

TEST_F(TouchArea, WithoutAMainCameraNothingIsRaised) {
    ui.App.RunFrame();
    Drag({500, 900}, {600, 900});
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(drags.empty());
    AddCamera();  // a new scene's camera is taken at the next event
    Drag({500, 900}, {600, 900});
    EXPECT_EQ(events.size(), 2u);
}

TEST_F(TouchArea, StartAppliesTheMultiTouchSwitch) {
    // Set before the first frame, because the switch is applied when the component starts.
    input->multiTouchEnabled = false;
    ui.App.RunFrame();
    EXPECT_FALSE(eng::Input::MultiTouchEnabled());
}

TEST_F(TouchArea, PolledDragFollowsThePrimaryPointer) {
    ui.App.RunFrame();
    eng::Input::BeginFrame(0.0f);
    eng::Input::InjectPointerDown(0, {100, 100});
    // The press only records where the pointer is, so there is no movement to report yet.
    EXPECT_EQ(input->GetNormalizedDragInput(), glm::vec2(0.0f));
    eng::Input::BeginFrame(0.0f);
    // Moves by (54, 192), and each axis is divided by its own screen side: 54 / 1080 = 0.05 and
    // 192 / 1920 = 0.1.
    eng::Input::InjectPointerMove(0, {154, 292});
    const glm::vec2 drag = input->GetNormalizedDragInput();
    EXPECT_FLOAT_EQ(drag.x, 0.05f);
    EXPECT_FLOAT_EQ(drag.y, 0.1f);
    eng::Input::BeginFrame(0.0f);
    eng::Input::InjectPointerUp(0, {154, 292});
    EXPECT_EQ(input->GetNormalizedDragInput(), glm::vec2(0.0f));
    // A release also clears the stored position, so the next press cannot measure from an old one.
    EXPECT_EQ(input->previousMousePosition, glm::vec3(0.0f));
}

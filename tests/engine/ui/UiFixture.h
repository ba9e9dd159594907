#pragma once

#include "engine/core/Application.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiSystem.h"

namespace uitest {

// A headless application with the UI hooks on a 1080 x 1920 screen.
struct UiFixture {
    eng::Application App;
    UiFixture() {
        eng::Screen::Reset();
        eng::Input::Reset();
        eng::SceneManager::RegisterScene(0, "Boot", [](eng::Scene&) {});
        App.Boot();
        eng::UiSystem::Install(App);
    }
    // Pointer changes through the event system now, as the frame hook would.
    void Down(glm::vec2 p) {
        Send([&] { eng::Input::InjectPointerDown(0, p); });
    }
    void Move(glm::vec2 p) {
        Send([&] { eng::Input::InjectPointerMove(0, p); });
    }
    void Up(glm::vec2 p) {
        Send([&] { eng::Input::InjectPointerUp(0, p); });
    }
    void Tap(glm::vec2 p) {
        Down(p);
        Up(p);
    }
    template <typename F>
    void Send(F&& inject) {
        eng::Canvas::ForceUpdateCanvases();
        inject();
        eng::EventSystem::Instance().Process();
        eng::Input::BeginFrame(0.0f);
    }
};

}  // namespace uitest

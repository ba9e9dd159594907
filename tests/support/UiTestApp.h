#pragma once

#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiSystem.h"

namespace uitest {

// A headless application at 1/60 s a frame with the UI's frame hooks, on a 1080 x 1920 screen.
struct UiTestApp {
    eng::Application App;

    UiTestApp() {
        eng::Screen::Reset();
        eng::Input::Reset();
        eng::SceneManager::RegisterScene(0, "Boot", [](eng::Scene&) {});
        App.Boot();
        eng::UiSystem::Install(App);
    }

    // Runs frames until `seconds` of game time have passed.
    void RunSeconds(double seconds) {
        const long long frames = std::llround(seconds * 60.0);
        App.RunFrames(frames);
    }

    // Runs frames until `done` reads true; returns the frames run, or -1 after `limit` frames.
    template <typename F>
    int RunUntil(F&& done, int limit = 600) {
        for (int frame = 1; frame <= limit; ++frame) {
            App.RunFrame();
            if (done()) return frame;
        }
        return -1;
    }

    // Pointer changes (pixels) through the event system now, as the frame hook would.
    void Down(glm::vec2 p) {
        Send([&] { eng::Input::InjectPointerDown(0, p); });
    }
    void Move(glm::vec2 p) {
        Send([&] { eng::Input::InjectPointerMove(0, p); });
    }
    void Up(glm::vec2 p) {
        Send([&] { eng::Input::InjectPointerUp(0, p); });
    }
    // A press and a release at `p` within one frame.
    void Tap(glm::vec2 p) {
        Down(p);
        Up(p);
    }
    template <typename F>
    void Send(F&& inject) {
        eng::Canvas::ForceUpdateCanvases();
        inject();
        eng::EventSystem::Instance().Process();
        eng::Input::BeginFrame(0.0f);  // so the frame hook does not replay the change
    }
};

}  // namespace uitest

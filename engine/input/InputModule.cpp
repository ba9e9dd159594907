/*
 * Connects the input sources to Input and runs them once a frame from a phase hook. SDL events
 * pass through the filters first, then become Input or Application calls, and finally reach the
 * listener. Coordinates are converted on the way to drawable pixels with the origin at the bottom
 * left. An input script and the drive mode feed the same Input after SDL, so game code sees no
 * difference between them. The filters, the listener and the finger numbers are static and shared
 * by the whole process.
 */
#include "engine/input/InputModule.h"

#include <SDL.h>

#include <iostream>
#include <memory>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/DriveMode.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"

namespace eng {

namespace {

std::function<void(const SDL_Event&)>& Listener() {
    static std::function<void(const SDL_Event&)> listener;
    return listener;
}

// Mouse and fingers share the pointer ids: the mouse is 0, SDL fingers follow from 1 in the
// order they appear, so a desktop click and a first touch behave the same.
int FingerPointer(SDL_FingerID finger) {
    // A finger's number is its place in this list plus one, so entries must not be removed or
    // reordered, or a finger that is down would change its id.
    static std::vector<SDL_FingerID> fingers;
    for (size_t i = 0; i < fingers.size(); ++i)
        if (fingers[i] == finger) return static_cast<int>(i) + 1;
    fingers.push_back(finger);
    return static_cast<int>(fingers.size());
}

// Scales window coordinates to drawable pixels and turns y upward. In an 800x600 window with a
// 1600x1200 drawable, (100, 50) becomes (200, 1100). A zero size leaves the scale at 1 and avoids
// a division by zero.
glm::vec2 FlipY(SDL_Window* window, int x, int y) {
    int w = 0, h = 0, dw = 0, dh = 0;
    SDL_GetWindowSize(window, &w, &h);
    SDL_GL_GetDrawableSize(window, &dw, &dh);
    const float sx = w > 0 && dw > 0 ? static_cast<float>(dw) / w : 1.0f;
    const float sy = h > 0 && dh > 0 ? static_cast<float>(dh) / h : 1.0f;
    return {x * sx, (h - y) * sy};
}

// SDL gives finger positions as fractions of the window from the top left, so they are multiplied
// by the drawable size: (0.25, 0.25) on 1600x1200 becomes (400, 900). With no window at all the
// result is (0, 0).
glm::vec2 FingerPosition(const SDL_TouchFingerEvent& e) {
    SDL_Window* window = SDL_GetWindowFromID(e.windowID);
    if (!window) window = SDL_GL_GetCurrentWindow();
    int dw = 0, dh = 0;
    if (window) SDL_GL_GetDrawableSize(window, &dw, &dh);
    return {e.x * dw, (1.0f - e.y) * dh};
}

std::vector<std::pair<int, std::function<bool(const SDL_Event&)>>>& Filters() {
    static std::vector<std::pair<int, std::function<bool(const SDL_Event&)>>> filters;
    return filters;
}

}  // namespace

int InputModule::AddEventFilter(std::function<bool(const SDL_Event&)> filter) {
    // Ids start at 1 and are not reused, so removing the same id twice does nothing the second
    // time.
    static int next = 0;
    Filters().emplace_back(++next, std::move(filter));
    return next;
}

void InputModule::RemoveEventFilter(int id) {
    std::erase_if(Filters(), [id](const auto& f) { return f.first == id; });
}

void InputModule::SetEventListener(std::function<void(const SDL_Event&)> listener) {
    Listener() = std::move(listener);
}

void InputModule::PumpSdlEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        bool consumed = false;
        // The first filter to return true ends the search. Filters must not add or remove filters
        // while they run, because this loop walks the live vector.
        for (const auto& [id, filter] : Filters()) {
            if (filter(e)) {
                consumed = true;
                break;
            }
        }
        // A consumed event skips the listener as well as Input. Quit goes through regardless, so
        // an overlay cannot keep the application open.
        if (consumed && e.type != SDL_QUIT) continue;
        switch (e.type) {
            case SDL_QUIT:
                Application::Quit();
                break;
            case SDL_KEYDOWN:
                // The cast relies on KeyCode using SDL's keycode values.
                if (!e.key.repeat) Input::InjectKey(static_cast<KeyCode>(e.key.keysym.sym), true);
                break;
            case SDL_KEYUP:
                Input::InjectKey(static_cast<KeyCode>(e.key.keysym.sym), false);
                break;
            case SDL_MOUSEBUTTONDOWN:
                // Mouse events that SDL makes from touches are left out, since the finger events
                // below already report them.
                if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                    Input::InjectPointerDown(
                        0, FlipY(SDL_GetWindowFromID(e.button.windowID), e.button.x, e.button.y));
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                    Input::InjectPointerUp(
                        0, FlipY(SDL_GetWindowFromID(e.button.windowID), e.button.x, e.button.y));
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which != SDL_TOUCH_MOUSEID) {
                    const glm::vec2 p = FlipY(SDL_GetWindowFromID(e.motion.windowID), e.motion.x, e.motion.y);
                    // With the left button held this is a drag of pointer 0. If a filter consumed
                    // the press, pointer 0 is not down and the move has no effect.
                    if (e.motion.state & SDL_BUTTON_LMASK) {
                        Input::InjectPointerMove(0, p);
                    } else {
                        Input::InjectMouseHover(p);
                    }
                }
                break;
            case SDL_FINGERDOWN:
                Input::InjectPointerDown(FingerPointer(e.tfinger.fingerId), FingerPosition(e.tfinger));
                break;
            case SDL_FINGERMOTION:
                Input::InjectPointerMove(FingerPointer(e.tfinger.fingerId), FingerPosition(e.tfinger));
                break;
            case SDL_FINGERUP:
                Input::InjectPointerUp(FingerPointer(e.tfinger.fingerId), FingerPosition(e.tfinger));
                break;
            case SDL_APP_WILLENTERBACKGROUND:
                Application::SetPaused(true);
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                Application::SetPaused(false);
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) Application::SetFocus(true);
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) Application::SetFocus(false);
                if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) Application::SetPaused(true);
                if (e.window.event == SDL_WINDOWEVENT_RESTORED) Application::SetPaused(false);
                break;
            default:
                break;
        }
        // Calling an empty std::function would throw, hence the test.
        if (Listener()) Listener()(e);
    }
}

void InputModule::Install(Application& app) {
    Input::Reset();
    std::shared_ptr<InputScript> script;
    const std::string& path = app.Options().InputFile;
    if (!path.empty()) {
        // Loaded into its own object, so a failed read leaves script null and the hook skips it.
        // Malformed lines only give warnings, and the remaining lines still run.
        auto loaded = std::make_shared<InputScript>();
        std::vector<std::string> errors;
        if (!InputScript::Load(path, *loaded, errors)) {
            Log::Error("Input script \"" + path + "\" cannot be read; running without it");
        } else {
            for (const auto& error : errors)
                Log::Warning("Input script \"" + path + "\" " + error + " (skipped)");
            script = loaded;
        }
    }
    // SDL's own touch-to-mouse copies would press everything twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    const bool headless = app.Options().Headless;
    DriveMode* drive = nullptr;
    if (app.Options().Drive) {
        drive = &app.Systems().Get<DriveMode>();
        drive->Start(app, std::cin, std::cout);
    }
    // The order matters: BeginFrame clears the old edges before any source adds new ones, and
    // UpdateAxes comes last so that it sees this frame's keys. The hook shares ownership of the
    // script, which keeps it alive after Install returns.
    app.AddPhaseHook(FramePhase::PlatformEvents, PhaseOrder::Input, [script, headless, drive] {
        Input::BeginFrame(Time::UnscaledDeltaTime());
        // Headless runs, and runs without SDL video, do not poll SDL; the script and the drive
        // mode still feed Input.
        if (!headless && SDL_WasInit(SDL_INIT_VIDEO)) PumpSdlEvents();
        if (script) script->Advance(Time::UnscaledTime());
        if (drive) drive->Advance(Time::UnscaledTime());
        Input::UpdateAxes(Time::UnscaledDeltaTime());
    });
}

}  // namespace eng

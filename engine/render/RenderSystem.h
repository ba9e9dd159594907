#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Gizmos.h"
#include "engine/render/IRenderBackend.h"
#include "engine/render/UiBatch.h"

namespace eng {

class Application;
class Camera;
class Window;

/// Draws every frame (frame phase 7): each camera's meshes in ascending depth, then the UI
/// passes over them, and writes the --screenshot files when their time comes.
class RenderSystem {
public:
    /// A pass that adds the UI geometry of the frame to `batch`.
    using OverlayPass = std::function<void(UiBatch& batch)>;
    /// A pass that adds transparent world geometry seen by `camera` (particles) to `batch`.
    using WorldPass = std::function<void(UiBatch& batch, const Camera& camera)>;

    /// Sets up drawing for `app`: a window with the GLES3 backend, or the null backend when
    /// headless (or when no window can be had: logged, and the run goes on without drawing).
    /// Sets the screen model from the window or --screen; registers the render hook.
    static RenderSystem& Install(Application& app);
    /// The system installed on the current application, or null.
    static RenderSystem* Instance();
    /// Removes the installed system (its window closes).
    static void Uninstall();

    /// Makes a system around `backend` without a window (tests, benchmarks).
    explicit RenderSystem(std::unique_ptr<IRenderBackend> backend);
    ~RenderSystem();

    /// Adds a UI pass; passes run in ascending `order` (ties: in the order added). Returns its id.
    int AddOverlay(int order, OverlayPass pass);
    /// Removes a UI pass.
    void RemoveOverlay(int id);
    /// Adds a world pass, run for every camera after its meshes: what it adds is drawn depth tested
    /// against them (with the frame's debug lines). Returns its id.
    int AddWorldPass(WorldPass pass);
    /// Removes a world pass.
    void RemoveWorldPass(int id);
    /// Adds a hook that draws straight to the backend after the UI (the debug overlay), with the
    /// frame's size in pixels and the GL context current; runs only when a window draws.
    /// Returns its id for RemoveDrawHook.
    int AddDrawHook(std::function<void(int width, int height)> hook);
    /// Removes a draw hook.
    void RemoveDrawHook(int id);
    /// Draws one frame now.
    void Render();
    /// Asks for a PNG of the frame drawn at the first render at or after `time` seconds of
    /// unscaled time.
    void RequestScreenshot(double time, std::string path);
    /// The backend in use.
    IRenderBackend& Backend() { return *_backend; }
    /// The window, or null when headless.
    Window* GetWindow() { return _window.get(); }
    /// Draw calls of the last frame.
    int LastDrawCalls() const { return _lastDrawCalls; }
    /// The UI batch of the last frame (for tests).
    const UiBatch& LastUiBatch() const { return _batch; }
    /// Quit after the last screenshot is written (when the run has no other stop condition).
    bool QuitAfterScreenshots = false;

private:
    struct Overlay {
        int Id;
        int Order;
        OverlayPass Pass;
    };
    struct Shot {
        double Time;
        std::string Path;
    };
    void WriteDueScreenshots();

    std::unique_ptr<Window> _window;
    std::unique_ptr<IRenderBackend> _backend;
    std::vector<Overlay> _overlays;
    std::vector<std::pair<int, WorldPass>> _worldPasses;
    UiBatch _worldBatch;
    std::vector<Gizmos::Line> _cameraLines;
    std::vector<std::pair<int, std::function<void(int, int)>>> _drawHooks;
    std::vector<Shot> _shots;
    UiBatch _batch;
    int _nextOverlay = 1;
    int _lastDrawCalls = 0;
    uint64_t _hook = 0;
};

}  // namespace eng

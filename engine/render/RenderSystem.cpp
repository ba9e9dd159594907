/*
 * Owns the window and the drawing backend and turns the scene into a frame. Install chooses a
 * backend, sizes the screen model and hooks Render into the frame loop unless the run is headless.
 * Render collects lights once, then draws meshes, gizmo lines and world passes camera by camera,
 * and finishes with the UI, the draw hooks and any due screenshots. Other systems join in by
 * registering passes and hooks, and keep the returned id to remove them.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Gizmos.h"
#include "engine/render/GlesRenderBackend.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/PngWriter.h"
#include "engine/render/QualityPostProcessVolume.h"
#include "engine/render/QualityRenderSettings.h"
#include "engine/render/QualityResolution.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/Window.h"

namespace eng {

namespace {

// The application's renderer, when one was installed.
struct InstalledRenderer {
    std::unique_ptr<RenderSystem> System;
};

// Returns the slot itself, so Install can fill it and Uninstall can empty it.
std::unique_ptr<RenderSystem>& Installed() {
    return Application::System<InstalledRenderer>().System;
}

constexpr int DEFAULT_WINDOW_WIDTH = 540;
constexpr int DEFAULT_WINDOW_HEIGHT = 960;
constexpr int DEFAULT_HEADLESS_WIDTH = 1080;
constexpr int DEFAULT_HEADLESS_HEIGHT = 1920;

// The scene-wide look of this frame: fog, sky and shadows from the quality and render settings.
void ApplySceneLook(CameraView& view) {
    view.Fog.Enabled = QualityRenderSettings::Fog();
    view.Fog.Color = QualityRenderSettings::FogColor();
    // The backend takes the mode as a plain number, so the values 1 to 3 of FogMode must stay in
    // step with FogData::Mode.
    view.Fog.Mode = static_cast<int>(QualityRenderSettings::GetFogMode());
    view.Fog.Density = QualityRenderSettings::FogDensity();
    view.Fog.Start = QualityRenderSettings::FogStartDistance();
    view.Fog.End = QualityRenderSettings::FogEndDistance();
    if (const auto sky = QualityRenderSettings::Skybox()) {
        view.Sky = true;
        // A skybox without these properties keeps the default gradient colours of CameraView.
        if (sky->HasProperty("_SkyTint")) view.SkyZenith = sky->GetColor("_SkyTint");
        if (sky->HasProperty("_GroundColor")) view.SkyHorizon = sky->GetColor("_GroundColor");
    }
    view.ShadowColor = QualityRenderSettings::SubtractiveShadowColor();
    // Active effects of the enabled volumes, matched by name ("Vignette", "ColorGrading", copies too).
    for (QualityPostProcessVolume* volume : QualityPostProcessVolume::AllVolumes()) {
        if (!volume->IsActiveAndEnabled()) continue;
        for (const QualityPostProcessVolume::Effect& effect : volume->Profile) {
            if (!effect.Active) continue;
            const float strength = std::clamp(effect.Intensity, 0.0f, 1.0f);
            // The prefix test also accepts "Vignette(Clone)". Volumes do not add up, the strongest
            // wins: 0.3 and 0.6 give 0.6.
            if (effect.Name.starts_with("Vignette")) view.Vignette = std::max(view.Vignette, strength);
            if (effect.Name.starts_with("ColorGrading") || effect.Name.starts_with("Color Grading"))
                view.ColorGrading = std::max(view.ColorGrading, strength);
        }
    }
    // Everything below is about shadows and is skipped at this level; settings that must hold at
    // every quality level belong above this line.
    if (QualitySettings::Current().Shadows == ShadowQuality::Disable) return;
    // The first shadow-casting directional light gives the shadows' direction.
    for (Light* light : Light::AllLights()) {
        if (!light->IsActiveAndEnabled() || light->Type != LightType::Directional) continue;
        if (light->Shadows == LightShadows::None || light->Intensity <= 0.0f) continue;
        view.Shadows = true;
        view.ShadowDirection = light->GetTransform().Forward();
        return;
    }
}

}  // namespace

RenderSystem& RenderSystem::Install(Application& app) {
    const LaunchOptions& options = app.Options();
    std::unique_ptr<Window> window;
    std::unique_ptr<IRenderBackend> backend;
    if (!options.Headless) {
        std::string error;
        window = Window::Create("Wall Watch", options.ScreenWidth.value_or(DEFAULT_WINDOW_WIDTH),
                                options.ScreenHeight.value_or(DEFAULT_WINDOW_HEIGHT), error);
        if (window) {
            auto gles = std::make_unique<GlesRenderBackend>(*window);
            if (gles->Ready()) {
                Log::Info("Rendering with " + gles->Version() + " on " + gles->Renderer());
                backend = std::move(gles);
            } else {
                error = gles->Error();
                window.reset();
            }
        }
        if (!backend) Log::Error("Rendering unavailable, running without drawing: " + error);
    }
    // Reached when headless, when no window opened and when GLES did not come up, so the rest of
    // the code can count on having a backend.
    if (!backend) backend = std::make_unique<NullRenderBackend>();
    Installed() = std::make_unique<RenderSystem>(std::move(backend));
    RenderSystem& system = *Installed();
    // The backend was built on a reference to this window. Moving the pointer leaves the window at
    // the same address, so that reference stays valid.
    system._window = std::move(window);
    if (system._window) {
        const auto size = system._window->DrawableSize();
        Screen::SetSize(size.x, size.y);
        Screen::SetDpi(system._window->Dpi());
    } else {
        // A windowed run that failed to start drawing also lands here, and without explicit sizes
        // gets 1080 x 1920, not the 540 x 960 of a window.
        Screen::SetSize(options.ScreenWidth.value_or(DEFAULT_HEADLESS_WIDTH),
                        options.ScreenHeight.value_or(DEFAULT_HEADLESS_HEIGHT));
    }
    // An absent option passes silently; only a text that the screen model refuses is logged, and
    // the run goes on.
    if (options.SafeArea && !Screen::SetSafeAreaInsets(*options.SafeArea)) {
        Log::Warning("Ignoring malformed safe area \"" + *options.SafeArea +
                     "\" (expected L,T,R,B in pixels)");
    }
    for (const auto& [time, path] : options.Screenshots) system.RequestScreenshot(time, path);
    // A run given a frame count or a duration ends by that instead, even after its last
    // screenshot.
    system.QuitAfterScreenshots = !options.Screenshots.empty() && !options.Frames && !options.Seconds;
    // Headless runs draw nothing; tests that check the UI pass call Render themselves.
    if (!options.Headless) {
        // The hook looks the system up on each call instead of capturing it, so it does nothing
        // once the system is uninstalled.
        system._hook = app.AddPhaseHook(FramePhase::Render, PhaseOrder::Render, [] {
            if (RenderSystem* s = Instance()) s->Render();
        });
    } else if (!options.Screenshots.empty()) {
        Log::Warning("Screenshots need a window; --headless draws nothing");
    }
    app.AddQuitHook([] { Uninstall(); });
    return system;
}

RenderSystem* RenderSystem::Instance() {
    return Installed().get();
}

void RenderSystem::Uninstall() {
    // A zero _hook means none was registered, as in headless runs. The hook is removed before the
    // system it serves is destroyed.
    if (Installed() && Installed()->_hook && Application::Exists()) {
        Application::Current().RemovePhaseHook(Installed()->_hook);
    }
    Installed().reset();
}

RenderSystem::RenderSystem(std::unique_ptr<IRenderBackend> backend) : _backend(std::move(backend)) {}

RenderSystem::~RenderSystem() {
    // The backend's GL objects go before the context that owns them.
    _backend.reset();
    _window.reset();
}

int RenderSystem::AddOverlay(int order, OverlayPass pass) {
    // Overlays, world passes and draw hooks share this counter, so an id is unique across the
    // three lists. Each remove method searches only its own list and ignores an id it does not
    // find.
    const int id = _nextOverlay++;
    _overlays.push_back({id, order, std::move(pass)});
    // Sorting on insertion lets Render simply walk the list. The sort must be stable to keep ties
    // in the order added: orders 10, 0, 10 run as 0, first 10, second 10.
    std::stable_sort(_overlays.begin(), _overlays.end(),
                     [](const Overlay& a, const Overlay& b) { return a.Order < b.Order; });
    return id;
}

void RenderSystem::RemoveOverlay(int id) {
    _overlays.erase(
        std::remove_if(_overlays.begin(), _overlays.end(), [id](const Overlay& o) { return o.Id == id; }),
        _overlays.end());
}

int RenderSystem::AddWorldPass(WorldPass pass) {
    const int id = _nextOverlay++;
    _worldPasses.emplace_back(id, std::move(pass));
    return id;
}

void RenderSystem::RemoveWorldPass(int id) {
    std::erase_if(_worldPasses, [id](const auto& pass) { return pass.first == id; });
}

int RenderSystem::AddDrawHook(std::function<void(int, int)> hook) {
    const int id = _nextOverlay++;
    _drawHooks.emplace_back(id, std::move(hook));
    return id;
}

void RenderSystem::RemoveDrawHook(int id) {
    std::erase_if(_drawHooks, [id](const auto& hook) { return hook.first == id; });
}

void RenderSystem::RequestScreenshot(double time, std::string path) {
    // Kept in ascending time, because WriteDueScreenshots looks only at the front and stops at the
    // first shot that is not yet due.
    _shots.push_back({time, std::move(path)});
    std::stable_sort(_shots.begin(), _shots.end(),
                     [](const Shot& a, const Shot& b) { return a.Time < b.Time; });
}

void RenderSystem::Render() {
    if (_window) {
        const auto size = _window->DrawableSize();
        // Follows window resizes, touching the screen model only when the size differs. Without a
        // window the screen keeps the size it was given.
        if (size.x != Screen::Width() || size.y != Screen::Height()) Screen::SetSize(size.x, size.y);
    }
    // Read anew each frame, so a new resolution or DPI factor applies without anyone having to
    // notify the renderer.
    _backend->SetSceneScale(QualityResolution::ScaleX(), QualityResolution::ScaleY());
    _backend->BeginFrame(Screen::Width(), Screen::Height());
    FrameLighting lighting;
    // Gathered once and shared by all cameras of the frame. The list may be longer than
    // MAX_LIGHTS; the limit applies in the shader.
    for (Light* light : Light::AllLights()) {
        if (light->IsActiveAndEnabled() && light->Intensity > 0.0f)
            lighting.Lights.push_back(light->ToData());
    }
    std::vector<MeshDraw> draws;
    const auto cameras = Camera::AllCameras();
    Gizmos::BeginPass();
    // Marks where the lines of game code end; lines past this index come from the drawers run
    // below.
    const std::size_t sharedLines = Gizmos::Lines().size();
    for (Camera* camera : cameras) {
        if (!camera->IsActiveAndEnabled()) continue;
        // Refilled for each camera. The entries hold bare pointers to meshes and materials and
        // serve only the DrawMeshes call below.
        draws.clear();
        for (MeshRenderer* renderer : MeshRenderer::AllRenderers()) {
            if (!renderer->Visible || !renderer->SharedMesh || !renderer->GetSharedMaterial()) continue;
            if (!renderer->IsActiveAndEnabled()) continue;
            draws.push_back({renderer->SharedMesh.get(), renderer->GetSharedMaterial().get(),
                             renderer->GetTransform().LocalToWorldMatrix()});
        }
        CameraView view;
        view.View = camera->ViewMatrix();
        view.Projection = camera->ProjectionMatrix();
        view.Position = camera->GetTransform().GetPosition();
        view.ClearColor = camera->BackgroundColor;
        view.ClearColorBuffer = camera->ClearFlags == CameraClearFlags::SolidColor;
        ApplySceneLook(view);
        _backend->DrawMeshes(view, lighting, draws);
        // The gizmo pass: drawers see the camera being rendered.
        const std::size_t firstOfCamera = Gizmos::Lines().size();
        Camera::SetCurrent(camera);
        Gizmos::RunDrawers();
        // Cleared straight away, so code that runs outside the drawers does not find a camera left
        // over from this pass.
        Camera::SetCurrent(nullptr);
        // Lines drawn by game code reach every camera; a drawer's lines only the camera it drew for.
        const std::vector<Gizmos::Line>& lines = Gizmos::Lines();
        _cameraLines.assign(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(sharedLines));
        _cameraLines.insert(_cameraLines.end(), lines.begin() + static_cast<std::ptrdiff_t>(firstOfCamera),
                            lines.end());
        // Emptied per camera, since passes may build geometry to suit the camera they are given.
        _worldBatch.Clear();
        // Walking a copy keeps the loop valid when a pass changes the list; a pass removed midway
        // still runs for this camera and is gone for the next.
        const auto passes = _worldPasses;  // a pass may remove itself
        for (const auto& [id, pass] : passes) pass(_worldBatch, *camera);
        _backend->DrawWorldOverlay(view, _worldBatch, _cameraLines, SpriteLibrary::Instance().Atlas());
    }
    Gizmos::EndPass();
    _batch.Clear();
    // The UI is built once per frame, after all cameras, so it lies over everything they drew. The
    // batch keeps its contents until the next Render, which is what LastUiBatch returns.
    for (const Overlay& overlay : _overlays) overlay.Pass(_batch);
    _backend->DrawUi(_batch, SpriteLibrary::Instance().Atlas());
    if (_window) {
        const auto hooks = _drawHooks;  // a hook may remove itself
        for (const auto& [id, hook] : hooks) hook(Screen::Width(), Screen::Height());
    }
    // Comes after the draw hooks, so the capture follows all of the frame's drawing, and before
    // EndFrame closes the frame.
    WriteDueScreenshots();
    _lastDrawCalls = _backend->DrawCalls();
    _backend->EndFrame();
}

void RenderSystem::WriteDueScreenshots() {
    const double now = Time::UnscaledTime();
    bool wrote = false;
    // One frame can serve several shots: with times 1.00 and 1.01 and the clock at 1.02, both are
    // written from the same picture.
    while (!_shots.empty() && _shots.front().Time <= now) {
        // Copied because the erase on the next line destroys the queued entry, while its path is
        // still needed for writing and logging.
        const Shot shot = _shots.front();
        _shots.erase(_shots.begin());
        std::vector<uint8_t> pixels;
        int width = 0, height = 0;
        if (!_backend->ReadPixels(pixels, width, height)) {
            Log::Warning("Screenshot \"" + shot.Path +
                         "\" not taken: nothing is drawn in this run (headless?)");
        } else if (!PngWriter::Write(shot.Path, width, height, pixels)) {
            Log::Error("Screenshot \"" + shot.Path + "\" could not be written");
        } else {
            Log::Info("Screenshot written: " + shot.Path);
        }
        // Set for failed shots too. They are already off the queue and are not retried, so a
        // failure cannot keep a screenshot run from ending.
        wrote = true;
    }
    // The wrote test ties quitting to a frame that handled a shot; an empty queue alone does not
    // end the run.
    if (wrote && _shots.empty() && QuitAfterScreenshots) Application::Quit();
}

}  // namespace eng

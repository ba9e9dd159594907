/*
 * Assembles the template kit in separate phases. Register adds start-up hooks for the safe area
 * and the debug overlay, Build creates the screens, tools and quality controller, and Inject later
 * passes them services from the container. The Objects value returned by Build is what Inject
 * works on, so Build must come first.
 */
#include "frame/uikit/TemplateObjectsBuilder.h"

#include <string>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/di/Container.h"
#include "engine/render/QualitySettings.h"
#include "engine/sdk/DebugOverlay.h"
#include "frame/quality/AdaptivePerformanceController.h"
#include "frame/save/ISaveLoadSystem.h"
#include "frame/scenes/SceneLoader.h"
#include "frame/startup/MenuUI.h"
#include "frame/uikit/SafeArea.h"

void TemplateObjectsBuilder::Register(eng::Application& app) {
    app.AddStartupHook(eng::StartupStage::BeforeFirstSceneLoad, [] { SafeArea::Refresh(); });
    app.AddStartupHook(eng::StartupStage::BeforeFirstSceneLoad, [] {
        eng::DebugOverlay& overlay = eng::DebugOverlay::Instance();
        overlay.AttachLog();
        // Passed as a function so that version, quality level and frame rate are read when it is
        // called, not when the hook runs.
        overlay.SetSystemInfo([] {
            const int level = eng::QualitySettings::GetQualityLevel();
            return std::vector<std::string>{
                "Version: " + eng::Application::Version(),
                "Quality level: " + std::to_string(level) + " (" +
                    eng::QualitySettings::Levels()[level].Name + ")",
                "Target frame rate: " + std::to_string(eng::Application::TargetFrameRate())};
        });
        overlay.Install();
    });
}

TemplateObjectsBuilder::Objects TemplateObjectsBuilder::Build(eng::Transform& root, MenuUI& menuUI) {
    Objects objects;
    // Screens come first because both MenuUI and the developer tools take pointers from them.
    objects.Screens = UiKitBuilder::BuildMenuScreens(menuUI.GetTransform());
    menuUI.SetScreens(objects.Screens.Win, objects.Screens.Lose, objects.Screens.Level, objects.Screens.Coins,
                      objects.Screens.Settings);
    objects.Tools = Nordvik::DeveloperUtilities::DeveloperToolsBuilder::Build(root, objects.Screens.Settings);
    objects.Quality = eng::GameObject::Create("AdaptivePerformanceController", &root)
                          ->AddComponent<Nordvik::Perfomance::AdaptivePerformanceController>();
    return objects;
}

void TemplateObjectsBuilder::Inject(const Objects& objects, eng::Container& container) {
    UiKitBuilder::Inject(objects.Screens, container);
    Nordvik::DeveloperUtilities::DeveloperToolsBuilder::Inject(objects.Tools, container);
    // The controller is created without its services and gets them here; a null Quality, the
    // default in Objects, is skipped.
    if (objects.Quality) {
        objects.Quality->Construct(container.Resolve<SaveLoadSystem::ISaveLoadSystem>(),
                                   container.Resolve<SceneLoader>());
    }
}

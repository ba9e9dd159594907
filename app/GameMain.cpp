#include "app/GameMain.h"

#include <cstdlib>
#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "app/ApplicationInstaller.h"
#include "app/BootInstaller.h"
#include "app/ConfigurationAssetsLoader.h"
#include "app/DriveReport.h"
#include "app/DriveTextReport.h"
#include "app/StartupErrorScreen.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "frame/audio/AudioManager.h"
#include "frame/devtools/DeveloperStartScene.h"
#include "frame/input/InputSystem.h"
#include "frame/input/SwipeSystem.h"
#include "frame/scenes/CustomSceneController.h"
#include "frame/scenes/SceneBackground.h"
#include "frame/scenes/SceneFaderController.h"
#include "frame/scenes/cover/CoverBuilder.h"
#include "frame/startup/MenuUI.h"
#include "frame/startup/ProjectContext.h"
#include "frame/startup/SceneContext.h"
#include "frame/toolkits/uichain/UIChainProvider.h"
#include "frame/uikit/TemplateObjectsBuilder.h"
#include "frame/widgets/CoinsAnimator.h"
#include "level/GameSceneInstaller.h"
#include "level/GameSceneTransferingData.h"
#include "level/hero/WallHeroBuilder.h"
#include "level/hero/WallTopBuilder.h"
#include "level/popups/preview/PopUpPreview.h"
#include "level/tutorial/HintPreview.h"
#include "menu/MainMenuSceneInstaller.h"
#include "movement/demo/CharacterDemoBuilder.h"
#include "services/ServicesStartup.h"
#include "services/lunvio/LunvioConfig.h"

namespace {

// Per run: whether the main menu has been built once (the start-up is over), and the deadline's hook.
bool g_mainMenuBuilt = false;
eng::Application::HookId g_deadlineHook = 0;

// The game scene's build index.
constexpr int GAME_SCENE = 2;

// Runs `build`; a failure before the main menu first opened fails the start-up with `what` and the
// exception's text, and is passed on to the caller's own handling.
template <typename Build>
void StartupCritical(const char* what, Build&& build) {
    try {
        build();
    } catch (const std::exception& error) {
        if (!g_mainMenuBuilt)
            eng::Application::Current().FailStartup(std::string(what) + ": " + error.what());
        throw;
    }
}

// Developer start-up setting (WW_START_SCENE): the game scene (2) or the template character's demo (3)
// opens as soon as the main menu has opened, without going through the lobby.
void OpenGameSceneOnceTheMenuIsUp() {
    static eng::Application::HookId hook = 0;
    static int framesInMenu = 0;
    framesInMenu = 0;
    eng::Application& app = eng::Application::Current();
    hook = app.AddPhaseHook(eng::FramePhase::Update, [] {
        // A few frames in the menu let its load finish before the next one is asked for.
        if (eng::SceneManager::GetActiveScene().GetBuildIndex() != 1 || ++framesInMenu < 5) return;
        eng::Application::Current().RemovePhaseHook(hook);
        // The game scene goes through the scene controller (the level's data and the fader), any other
        // scene (the character demo, WW_START_SCENE=3) is loaded as it stands.
        const std::optional<int> scene = DeveloperStartScene::Requested();
        if (!scene) return;
        if (*scene != GAME_SCENE) {
            eng::SceneManager::LoadSceneAsync(*scene);
        } else if (auto controller = ProjectContext::Current().TryResolve<CustomSceneController>()) {
            // Back from a first launch's own first level the hand-over still names that level: left as it
            // is, the level would be played again (and counted as the next one won). Play the save's next.
            if (auto record = ProjectContext::Current().TryResolve<GameSceneTransferingData>()) {
                record->ThisAreaConfig = nullptr;
                record->ThisAreaSaveData = nullptr;
                record->CurrentLevelConfig = nullptr;
            }
            controller->OpenScene(SceneType::GameScene);
        }
    });
}

SceneContext* CreateSceneContext() {
    eng::GameObject* object = eng::GameObject::Create("SceneContext");
    return object->AddComponent<SceneContext>(&ProjectContext::Current());
}

}  // namespace

void GameMain::Register(eng::Application& app) {
    g_mainMenuBuilt = false;
    g_deadlineHook = 0;
    app.AddStartupFailureHook(&StartupErrorScreen::Show);
    eng::SceneManager::RegisterScene(0, "Boot", &GameMain::BuildBootScene);
    eng::SceneManager::RegisterScene(1, "MainMenu", &GameMain::BuildMainMenuScene);
    eng::SceneManager::RegisterScene(GAME_SCENE, "GameScene", &GameMain::BuildGameScene);
    CharacterDemoBuilder::Register();
    TemplateObjectsBuilder::Register(app);
    app.AddStartupHook(eng::StartupStage::BeforeFirstSceneLoad, &GameMain::BuildProjectContext);
    app.AddStartupHook(eng::StartupStage::AfterFirstSceneLoad,
                       &Features::UI::UIChain::UIChainProvider::Initialize);
    LunvioConfig::Register(app);
    if (app.Options().Drive) {
        DriveReport::Install(app);
        DriveTextReport::Install(app);
    }
    ServicesStartup::Register(app);
    app.AddStartupHook(eng::StartupStage::AfterFirstSceneLoad, &GameMain::WatchForTheMainMenu);
}

void GameMain::WatchForTheMainMenu() {
    eng::Application& app = eng::Application::Current();
    const double deadline = eng::Time::UnscaledTime() + MAIN_MENU_DEADLINE_SECONDS;
    g_deadlineHook = app.AddPhaseHook(eng::FramePhase::Update, [deadline] {
        eng::Application& current = eng::Application::Current();
        if (g_mainMenuBuilt || !current.StartupFailure().empty()) {
            current.RemovePhaseHook(g_deadlineHook);
        } else if (eng::Time::UnscaledTime() >= deadline) {
            current.RemovePhaseHook(g_deadlineHook);
            current.FailStartup("the main menu did not open within " +
                                std::to_string(static_cast<int>(MAIN_MENU_DEADLINE_SECONDS)) + " seconds");
        }
    });
}

void GameMain::BuildProjectContext() {
    StartupCritical("the application container could not be built", &GameMain::BuildProjectContextObjects);
}

void GameMain::BuildProjectContextObjects() {
    const std::filesystem::path& content = eng::Application::ContentPath();
    if (!std::filesystem::is_directory(content)) {
        throw std::runtime_error("the content folder " + content.string() + " does not exist");
    }
    eng::GameObject* root = eng::GameObject::Create("ProjectContext");
    eng::SceneManager::DontDestroyOnLoad(root);
    auto* context = root->AddComponent<ProjectContext>();

    Installers::ApplicationInstaller::SceneObjects sceneObjects;
    sceneObjects.MenuUI = eng::GameObject::Create("MenuUI", &root->GetTransform())->AddComponent<MenuUI>();
    sceneObjects.SceneFaderController = Nordvik::SceneFader::CoverBuilder::Build();
    eng::SceneManager::DontDestroyOnLoad(sceneObjects.SceneFaderController);
    AudioManager::CreateObject(&root->GetTransform());
    sceneObjects.InputSystem = InputSystem::Create(&root->GetTransform());
    sceneObjects.SwipeSystem =
        eng::GameObject::Create("SwipeSystem", &root->GetTransform())->AddComponent<SwipeSystem>();
    sceneObjects.SwipeSystem->Construct(sceneObjects.InputSystem);
    sceneObjects.CoinsAnimator = CoinsAnimator::Create(&root->GetTransform());
    const TemplateObjectsBuilder::Objects templateObjects =
        TemplateObjectsBuilder::Build(root->GetTransform(), *sceneObjects.MenuUI);
    sceneObjects.QAConsole = templateObjects.Tools.Console;
    sceneObjects.DeveloperPanel = templateObjects.Tools.Panel;
    sceneObjects.PerfomanceTester = templateObjects.Tools.Tester;
    sceneObjects.AdaptivePerformanceController = templateObjects.Quality;

    Installers::ApplicationInstaller installer(sceneObjects, ConfigurationAssetsLoader::Load());
    installer.InstallBindings(context->GetContainer());
    context->GetContainer().Build();
    TemplateObjectsBuilder::Inject(templateObjects, context->GetContainer());
}

void GameMain::BuildBootScene(eng::Scene& /*scene*/) {
    StartupCritical("the boot scene could not be built", [] {
        Installers::BootInstaller installer;
        CreateSceneContext()->Install(installer);
    });
}

void GameMain::BuildMainMenuScene(eng::Scene& /*scene*/) {
    StartupCritical("the main menu could not be built", [] {
        SceneBackground::BuildMainMenu();
        MainMenuSceneInstaller installer;
        CreateSceneContext()->Install(installer);
    });
    if (!g_mainMenuBuilt && DeveloperStartScene::Requested()) OpenGameSceneOnceTheMenuIsUp();
    g_mainMenuBuilt = true;
}

void GameMain::BuildGameScene(eng::Scene& /*scene*/) {
    SceneBackground::BuildGameScene();
    WallTopBuilder::Build();
    WallHeroBuilder::Build(/*startsItself=*/false);
    GameSceneInstaller installer;
    CreateSceneContext()->Install(installer);
    PopUpPreview::ShowFromEnvironment();
    HintPreview::ShowFromEnvironment();
}

#include "app/GameMain.h"

#include "app/ApplicationInstaller.h"
#include "app/BootInstaller.h"
#include "app/ConfigurationAssetsLoader.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "frame/audio/AudioManager.h"
#include "frame/input/InputSystem.h"
#include "frame/input/SwipeSystem.h"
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
#include "menu/MainMenuSceneInstaller.h"
#include "services/ServicesStartup.h"
#include "services/lunvio/LunvioConfig.h"

namespace {

SceneContext* CreateSceneContext() {
    eng::GameObject* object = eng::GameObject::Create("SceneContext");
    return object->AddComponent<SceneContext>(&ProjectContext::Current());
}

}  // namespace

void GameMain::Register(eng::Application& app) {
    eng::SceneManager::RegisterScene(0, "Boot", &GameMain::BuildBootScene);
    eng::SceneManager::RegisterScene(1, "MainMenu", &GameMain::BuildMainMenuScene);
    eng::SceneManager::RegisterScene(2, "GameScene", &GameMain::BuildGameScene);
    TemplateObjectsBuilder::Register(app);
    app.AddStartupHook(eng::StartupStage::BeforeFirstSceneLoad, &GameMain::BuildProjectContext);
    app.AddStartupHook(eng::StartupStage::AfterFirstSceneLoad,
                       &Features::UI::UIChain::UIChainProvider::Initialize);
    LunvioConfig::Register(app);
    ServicesStartup::Register(app);
}

void GameMain::BuildProjectContext() {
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
    Installers::BootInstaller installer;
    CreateSceneContext()->Install(installer);
}

void GameMain::BuildMainMenuScene(eng::Scene& /*scene*/) {
    SceneBackground::BuildMainMenu();
    MainMenuSceneInstaller installer;
    CreateSceneContext()->Install(installer);
}

void GameMain::BuildGameScene(eng::Scene& /*scene*/) {
    SceneBackground::BuildGameScene();
    GameSceneInstaller installer;
    CreateSceneContext()->Install(installer);
}

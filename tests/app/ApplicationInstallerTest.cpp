/*
 * Checks what the application installer binds, before and after the container is built, and that a
 * boot container created beneath it runs the start-up steps. The fixture boots a headless
 * application on a temporary data folder with three empty scenes, then makes the scene objects and
 * loads the configuration assets that the installer takes. Each test gets a new fixture and so a
 * new container, installs the bindings into it and builds it before resolving anything.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/ApplicationInstaller.h"
#include "app/BootInstaller.h"
#include "app/ConfigurationAssetsLoader.h"
#include "combat/abilities/AbilitiesValidatorController.h"
#include "combat/items/CharacterSelectionTabConfigsHelper.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/core/SceneManager.h"
#include "engine/di/Container.h"
#include "frame/progress/GameProgressController.h"
#include "frame/progress/GameResourcesController.h"
#include "frame/save/GameSaveDataHelper.h"
#include "frame/save/SaveLoadSystemBinaryFIle.h"
#include "frame/scenes/CustomSceneController.h"
#include "frame/scenes/SceneLoader.h"
#include "frame/startup/MenuUI.h"
#include "frame/statemachine/application/ApplicationStateMachine.h"
#include "level/GameSceneTransferingData.h"
#include "support/CoverFixture.h"
#include "support/TempFolder.h"

namespace {

// Members are destroyed in reverse order of declaration, so the container and what it holds go
// before the application, and the data folder goes last.
class ApplicationBindings : public ::testing::Test {
protected:
    // Static because it is called from the initialiser of app, while the fixture is still being
    // constructed; the folder it reads is declared earlier and exists by then.
    static eng::LaunchOptions Options(const TempFolder& data) {
        eng::LaunchOptions options = eng::Application::HeadlessOptions();
        options.DataDir = data.Path().string();
        return options;
    }

    void SetUp() override {
        for (int i = 0; i < 3; ++i) {
            eng::SceneManager::RegisterScene(i, "scene" + std::to_string(i), [](eng::Scene&) {});
        }
        app.Boot();
        objects.MenuUI = eng::GameObject::Create("MenuUI")->AddComponent<MenuUI>();
        objects.SceneFaderController = spinetest::Cover::Make(nullptr).Controller;
        configs = ConfigurationAssetsLoader::Load();
    }

    TempFolder data;  // before the application, which writes into it
    eng::Application app{Options(data)};
    Installers::ApplicationInstaller::SceneObjects objects;
    Installers::ApplicationInstaller::ConfigurationAssets configs;
    eng::Container container;
};

}  // namespace

TEST_F(ApplicationBindings, TheDataSingletonsGetTheBoundAssetsWhileTheBindingsAreMade) {
    Installers::ApplicationInstaller installer(objects, configs);
    installer.InstallBindings(container);
    // The container is still unbuilt here, so the checks on the singletons below show that
    // InstallBindings itself filled them and not Build.
    EXPECT_FALSE(container.IsBuilt());

    CharacterSelectionTabConfigsHelper* helper = CharacterSelectionTabConfigsHelper::Instance();
    EXPECT_EQ(helper->HeroDataConfigCollection(), configs.HeroDataConfigs);
    EXPECT_EQ(helper->AbilitiesTrees(), configs.AbilitiesConfigData);
    EXPECT_EQ(helper->StatsVisuals(), configs.StatsVisuals);
    EXPECT_EQ(helper->GetName(), "CharacterSelectionTabConfigsHelper");
    EXPECT_EQ(AbilitiesValidatorController::Instance()->GetName(), "AbilitiesValidatorController");

    container.Build();
    // The comparison is of pointers: the container must hand out the very asset that was loaded,
    // not an equal copy.
    EXPECT_EQ(container.Resolve<HeroDataConfigCollection>(), configs.HeroDataConfigs);
    EXPECT_EQ(container.Resolve<GameAreaConfigContainer>(), configs.GameAreaConfigContainer);
    EXPECT_EQ(configs.GameAreaConfigContainer->GameAreasConfig.size(), 2u);
}

TEST_F(ApplicationBindings, BindingsAreSingleAndTheSceneObjectsAreBoundAsTheyAre) {
    Installers::ApplicationInstaller installer(objects, configs);
    installer.InstallBindings(container);
    container.Build();

    EXPECT_EQ(container.Resolve<MenuUI>().get(), objects.MenuUI);
    EXPECT_EQ(container.Resolve<SceneFaderController>().get(), objects.SceneFaderController);
    // Resolving goes through the interface, so the cast is what shows which concrete store is
    // bound behind it.
    EXPECT_NE(dynamic_cast<SaveLoadSystem::SaveLoadSystemBinaryFIle*>(
                  container.Resolve<SaveLoadSystem::ISaveLoadSystem>().get()),
              nullptr);
    // Two resolves must give the same pointer; a binding that made a new object at each request
    // would fail here.
    EXPECT_EQ(container.Resolve<SceneLoader>(), container.Resolve<SceneLoader>());
    EXPECT_EQ(container.Resolve<GameSceneTransferingData>(), container.Resolve<GameSceneTransferingData>());
    // The state machine is bound with its interfaces, but its states wait for the start-up sequence.
    EXPECT_EQ(container.Resolve<ApplicationStateMachine>()->CurrentState(), nullptr);
    // Nothing the container made has initialised the save store yet.
    EXPECT_EQ(container.Resolve<SaveLoadSystem::ISaveLoadSystem>()->Data(), nullptr);
}

TEST_F(ApplicationBindings, TheBootContainerSeesTheApplicationBindingsAndInitialisesItsLoader) {
    Installers::ApplicationInstaller installer(objects, configs);
    installer.InstallBindings(container);
    container.Build();

    // Capturing begins before the boot container is set up, because the start-up lines checked
    // below have been logged by the time Build returns.
    eng::LogCapture capture;
    // The child keeps to its parent by pointer, so it must not outlive it; as a local it is
    // destroyed before the fixture's container.
    eng::Container boot(&container);
    Installers::BootInstaller bootInstaller;
    bootInstaller.InstallBindings(boot);
    boot.Build();
    EXPECT_TRUE(capture.Contains(eng::LogType::Info, "[###] Start-up step 1. Target frame rate 60"));
    EXPECT_TRUE(capture.Contains(eng::LogType::Info, "[###] Start-up step 9. Abilities validator"));
    // The previous test finds this null after the application container alone is built, so a value
    // here shows that the start-up initialised the parent's store.
    EXPECT_NE(container.Resolve<SaveLoadSystem::ISaveLoadSystem>()->Data(), nullptr);
    // The static facade must be the container's own instance, or code using the one would miss
    // changes made through the other.
    EXPECT_EQ(GameSaveDataHelper::Instance, container.Resolve<GameSaveDataHelper>().get());
}

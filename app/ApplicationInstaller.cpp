/*
 * Registers, by type, the services, scene objects and configuration assets that the rest of the
 * program looks up. The constructor only stores what it is given; InstallBindings then puts those
 * same objects into the container and adds the services the container builds itself. Two
 * singletons living outside the container get their configuration directly in the same call.
 * Binding a service does not bring it up: BootLoader later initialises the save system, resources,
 * progress and state machine in an order of its own.
 */
#include "app/ApplicationInstaller.h"

#include "combat/abilities/AbilitiesValidatorController.h"
#include "combat/items/CharacterSelectionTabConfigsHelper.h"
#include "engine/di/Container.h"
#include "frame/devtools/DeveloperPanel.h"
#include "frame/devtools/PerfomanceTester.h"
#include "frame/devtools/QAConsole.h"
#include "frame/input/InputSystem.h"
#include "frame/input/SwipeSystem.h"
#include "frame/progress/GameProgressController.h"
#include "frame/progress/GameResourcesController.h"
#include "frame/quality/AdaptivePerformanceController.h"
#include "frame/save/GameSaveDataHelper.h"
#include "frame/save/SaveLoadSystemBinaryFIle.h"
#include "frame/scenes/CustomSceneController.h"
#include "frame/scenes/SceneFaderController.h"
#include "frame/scenes/SceneLoader.h"
#include "frame/startup/MenuUI.h"
#include "frame/statemachine/application/ApplicationStateMachine.h"
#include "frame/statemachine/application/ApplicationStatesFactory.h"
#include "frame/widgets/CoinsAnimator.h"
#include "level/GameSceneTransferingData.h"

namespace Installers {

// Copies pointers only, so both structs may be temporaries. The scene objects stay owned
// elsewhere, while each configuration asset gains one more shared owner.
ApplicationInstaller::ApplicationInstaller(const SceneObjects& sceneObjects,
                                           const ConfigurationAssets& configs)
    : _menuUI(sceneObjects.MenuUI),
      _inputSystem(sceneObjects.InputSystem),
      _swipeSystem(sceneObjects.SwipeSystem),
      _coinsAnimator(sceneObjects.CoinsAnimator),
      _developerPanel(sceneObjects.DeveloperPanel),
      _perfomanceTester(sceneObjects.PerfomanceTester),
      _qaConsole(sceneObjects.QAConsole),
      _adaptivePerformanceController(sceneObjects.AdaptivePerformanceController),
      sceneFaderController(sceneObjects.SceneFaderController),
      _xpLevelConfigContainer(configs.XpLevelConfigContainer),
      _talentsXP_ConfigsContainer(configs.TalentsXP_ConfigsContainer),
      _abilitiesConfigData(configs.AbilitiesConfigData),
      _talentIconsConfig(configs.TalentIconsConfig),
      _gameAreaConfigContainer(configs.GameAreaConfigContainer),
      _playerBuffConfigDataCollection(configs.PlayerBuffConfigDataCollection),
      _gameSoundsConfig(configs.GameSoundsConfig),
      _heroDataConfigs(configs.HeroDataConfigs),
      _scrollConfigsCollection(configs.ScrollConfigsCollection),
      _rarityConfig(configs.RarityConfig),
      _itemsAbilitiesConfig(configs.ItemsAbilitiesConfig),
      _itemsContainer(configs.ItemsContainer),
      _statsVisuals(configs.StatsVisuals) {}

void ApplicationInstaller::InstallBindings(eng::Container& container) {
    container.Bind<ApplicationStatesFactory>().AsSingle();
    // BootLoader resolves this by its own type, so the self binding is needed beside the interface
    // ones.
    container.BindInterfacesAndSelfTo<ApplicationStateMachine>().AsSingle();

    // The application-wide scene objects.
    if (_qaConsole) container.BindInstance(_qaConsole).AsSingle();
    container.BindInstance(_menuUI).AsSingle().NonLazy();
    // Scene objects behind such a guard are optional: one left null in SceneObjects gets no
    // binding, so code using it must cope with its absence.
    if (_inputSystem) container.BindInstance(_inputSystem).AsSingle();
    if (_swipeSystem) container.BindInstance(_swipeSystem).AsSingle();
    if (_developerPanel) container.BindInstance(_developerPanel).AsSingle();
    if (_coinsAnimator) container.BindInstance(_coinsAnimator).AsSingle();
    if (_perfomanceTester) container.BindInstance(_perfomanceTester).AsSingle();
    container.BindInstance(sceneFaderController).AsSingle();

    // Bound under the interface alone, so users depend on ISaveLoadSystem and the storage format
    // can be swapped on this one line. BootLoader fills it in step 2.
    container.Bind<SaveLoadSystem::ISaveLoadSystem>()
        .To<SaveLoadSystem::SaveLoadSystemBinaryFIle>()
        .AsSingle()
        .NonLazy();
    container.Bind<GameResourcesController>().AsSingle().NonLazy();
    container.Bind<GameProgressController>().AsSingle().NonLazy();
    // Self only, so the container never calls its Initialize.
    container.Bind<SceneLoader>().AsSingle().NonLazy();
    // A factory is used because the constructor takes the area configuration, which has to be
    // looked up first.
    container.Bind<GameSaveDataHelper>()
        .FromFactory([](eng::Container& c) {
            // Runs when the helper is created, not here, so the area configuration may be bound
            // further down.
            return std::make_shared<GameSaveDataHelper>(c.Resolve<GameAreaConfigContainer>());
        })
        .AsSingle()
        .NonLazy();
    // BootLoader looks this up with TryResolve and tests it for null in step 8, so a scene without
    // it still reaches the menu.
    if (_adaptivePerformanceController)
        container.BindInstance(_adaptivePerformanceController).AsSingle().NonLazy();

    // Each asset is registered under its class, not its field name: this one is found as
    // AbilitiesTreesConfig, the next as GameXP_ConfigsContainer.
    container.BindInstance(_abilitiesConfigData).AsSingle();
    container.BindInstance(_xpLevelConfigContainer).AsSingle();
    container.BindInstance(_gameAreaConfigContainer).AsSingle();
    container.BindInstance(_talentsXP_ConfigsContainer).AsSingle();
    container.BindInstance(_playerBuffConfigDataCollection).AsSingle();
    container.BindInstance(_gameSoundsConfig).AsSingle();
    container.BindInstance(_talentIconsConfig).AsSingle();
    container.BindInstance(_heroDataConfigs).AsSingle();
    container.BindInstance(_scrollConfigsCollection).AsSingle();
    container.BindInstance(_rarityConfig).AsSingle();
    container.BindInstance(_itemsAbilitiesConfig).AsSingle();
    container.BindInstance(_itemsContainer).AsSingle();
    container.BindInstance(_statsVisuals).AsSingle();

    // Both run now, while the bindings are made, before the container creates any bound object.
    AbilitiesValidatorController::Instance()->Initialize(_playerBuffConfigDataCollection,
                                                         _abilitiesConfigData);
    // This singleton is not resolved from the container, so its assets are passed by hand. They
    // are the very objects bound above, so both routes see the same data.
    CharacterSelectionTabConfigsHelper::Instance()->Initialize(
        _heroDataConfigs, _scrollConfigsCollection, _rarityConfig, _itemsAbilitiesConfig, _itemsContainer,
        _statsVisuals, _abilitiesConfigData);

    // Holds the area and level indices that DriveReport::WriteLevel reads back through the project
    // context.
    container.Bind<GameSceneTransferingData>().AsSingle().NonLazy();
    // BootLoader opens the main menu through this in its last step.
    container.BindInterfacesAndSelfTo<CustomSceneController>().AsSingle().NonLazy();
}

}  // namespace Installers

/*
 * Makes the application-wide bindings: state machine, save and progress controllers, scene
 * services, scene objects and configuration assets. The constructor takes the scene objects and
 * assets into members, and InstallBindings hands them to the container. Two shared helpers reached
 * through Instance() are set up directly from the same members during that call. Apart from those,
 * the call only registers; bound objects are created later, which is why a binding may rely on one
 * made further down.
 */
#include "frame/installers/ApplicationInstaller.h"

#include "combat/abilities/AbilitiesValidatorController.h"
#include "combat/items/CharacterSelectionTabConfigsHelper.h"
#include "engine/di/Container.h"
#include "frame/progress/GameProgressController.h"
#include "frame/progress/GameResourcesController.h"
#include "frame/save/GameSaveDataHelper.h"
#include "frame/save/SaveLoadSystemBinaryFIle.h"
#include "frame/scenes/CustomSceneController.h"
#include "frame/scenes/GameSceneTransferingData.h"
#include "frame/scenes/SceneFaderController.h"
#include "frame/scenes/SceneLoader.h"
#include "frame/startup/MenuUI.h"
#include "frame/statemachine/application/ApplicationStateMachine.h"
#include "frame/statemachine/application/ApplicationStatesFactory.h"

namespace Installers {

// Every member set here is read by InstallBindings, so a new configuration asset needs both a line
// here and a binding there.
ApplicationInstaller::ApplicationInstaller(const SceneObjects& sceneObjects, const ConfigurationAssets& configs)
    : _menuUI(sceneObjects.MenuUI),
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
    // Bound with its interfaces too, so the container can find and drive it through them, unlike
    // the self-only SceneLoader below.
    container.BindInterfacesAndSelfTo<ApplicationStateMachine>().AsSingle();

    // The application-wide scene objects.
    container.BindInstance(_menuUI).AsSingle().NonLazy();
    container.BindInstance(sceneFaderController).AsSingle();

    // Bound as ISaveLoadSystem, so users of the interface need not know the binary-file class.
    container.Bind<SaveLoadSystem::ISaveLoadSystem>().To<SaveLoadSystem::SaveLoadSystemBinaryFIle>().AsSingle().NonLazy();
    container.Bind<GameResourcesController>().AsSingle().NonLazy();
    container.Bind<GameProgressController>().AsSingle().NonLazy();
    // Self only, so the container never calls its Initialize.
    container.Bind<SceneLoader>().AsSingle().NonLazy();
    // The factory asks the container for GameAreaConfigContainer when the helper is created, not
    // now. That lets this binding stand above the one that supplies the config.
    container.Bind<GameSaveDataHelper>()
        .FromFactory([](eng::Container& c) {
            return std::make_shared<GameSaveDataHelper>(c.Resolve<GameAreaConfigContainer>());
        })
        .AsSingle()
        .NonLazy();
    // The adaptive performance controller binds here.

    container.BindInstance(_abilitiesConfigData).AsSingle();
    container.BindInstance(_xpLevelConfigContainer).AsSingle();
    // Needed by the GameSaveDataHelper factory above; without this binding its Resolve has no
    // config to hand over.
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
    AbilitiesValidatorController::Instance()->Initialize(_playerBuffConfigDataCollection, _abilitiesConfigData);
    // Takes the members directly, not through the container, so it depends on the constructor
    // having set them; the abilities data goes to both calls.
    CharacterSelectionTabConfigsHelper::Instance()->Initialize(_heroDataConfigs, _scrollConfigsCollection, _rarityConfig,
                                                               _itemsAbilitiesConfig, _itemsContainer, _statsVisuals,
                                                               _abilitiesConfigData);

    // A single instance, so whoever resolves it shares the same data.
    container.Bind<GameSceneTransferingData>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<CustomSceneController>().AsSingle().NonLazy();
}

}  // namespace Installers

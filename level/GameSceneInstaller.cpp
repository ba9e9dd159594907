/*
 * Assembles the game scene in one pass over the dependency container. Content and the level choice
 * come first, then the scene objects that share one registry, then the pop-ups, and last the
 * controllers that tie them together. Scene objects and the waves controller are created at once
 * and bound as instances, while the other controllers are bound as factories that run later and
 * resolve each other from the container. Objects the scene may lack travel as null pointers, so
 * the steps that use them test for null. Most steps read what an earlier one stored, so their
 * order matters.
 */
#include "level/GameSceneInstaller.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>

#include "combat/abilities/AbilitiesTreesConfig.h"
#include "combat/abilities/offers/AbilitiesCategoriesMap.h"
#include "combat/areas/AreaLevelConfig.h"
#include "combat/areas/EnemyGangLogicConfig.h"
#include "combat/areas/GameAreaConfig.h"
#include "combat/areas/GameAreaConfigContainer.h"
#include "combat/enemies/EnemiesSceneContext.h"
#include "combat/enemies/EnemyConfigContainer.h"
#include "combat/enemies/EnemyTemplates.h"
#include "combat/experience/GameXP_ConfigsContainer.h"
#include "combat/experience/GameXP_LevelProgressionController.h"
#include "combat/experience/GameXP_LevelProgressionWidget.h"
#include "combat/hero/PlayerController.h"
#include "combat/heroes/HeroDataConfig.h"
#include "combat/heroes/HeroDataConfigCollection.h"
#include "combat/talents/TalentsXP_ConfigsContainer.h"
#include "combat/talents/TalentsXP_GameProgressionController.h"
#include "combat/units/buffs/BuffEffectTemplates.h"
#include "combat/waves/EnemySpawnerWidget.h"
#include "combat/waves/EnemyWavesController.h"
#include "combat/waves/IceAreaTemplate.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"
#include "engine/core/SceneManager.h"
#include "engine/di/Container.h"
#include "engine/serial/json/ContentLoader.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiFactory.h"
#include "frame/audio/GameSoundsConfig.h"
#include "frame/devtools/GameTestPanelControlWidget.h"
#include "frame/devtools/PauseWidget_TEST.h"
#include "frame/installers/GameplayInstaller.h"
#include "frame/logging/CustomLogger.h"
#include "frame/progress/GameResourcesController.h"
#include "frame/save/GameAreaSaveData.h"
#include "frame/save/GameAreaSaveDataByAreaIndex.h"
#include "frame/save/GameSaveDataHelper.h"
#include "frame/scenes/CustomSceneController.h"
#include "frame/uikit/SafeAreaLayout.h"
#include "level/GameEnvironmentController.h"
#include "level/GameSceneController.h"
#include "level/GameSceneObjectsMaster.h"
#include "level/GameSceneTransferingData.h"
#include "level/HiddenTrigghersHelper.h"
#include "level/LevelPopUpScreens.h"
#include "level/PauseController.h"
#include "level/cards/CardsSelectionPopUp.h"
#include "level/cards/CardsSelectionPopUpTemplate.h"
#include "level/end/LevelEnding.h"
#include "level/environment/GameEnvironmentBuilder.h"
#include "level/field/FieldScenePoints.h"
#include "level/field/GameFieldBuilder.h"
#include "level/field/SiegeLevelParts.h"
#include "level/hero/PlayerLevelHero.h"
#include "level/hud/GameHudBuilder.h"
#include "level/hud/GameTestPanelBuilder.h"
#include "level/hud/LevelHud.h"
#include "level/parts/ILevelEnding.h"
#include "level/popups/lastchance/LastChancePopUpTemplate.h"
#include "level/popups/lastchance/LastChanceToContinuePopUp.h"
#include "level/popups/rateus/RateUsCustomPopUp.h"
#include "level/popups/rateus/RateUsPopUpTemplate.h"
#include "level/popups/result/LevelLosePopUp.h"
#include "level/popups/result/LevelResultPopUpTemplates.h"
#include "level/popups/result/LevelWinPopUp.h"
#include "level/popups/settings/GameSettingsPopUp.h"
#include "level/popups/settings/GameSettingsPopUpTemplate.h"
#include "level/tutorial/GameplayTutorialLink.h"
#include "level/tutorial/InLevelTutorials.h"
#include "level/waves/WavesProgressorWidget.h"
#include "level/wheel/FortuneWheelPopUp.h"
#include "level/wheel/FortuneWheelPopUpRoute.h"
#include "level/wheel/FortuneWheelPopUpTemplate.h"

namespace {

// Creates the named prefab under the parent and returns its T component. A prefab that could not
// be created and one without a T both give null and one logged error, so the scene goes on without
// that pop-up and callers must accept null. The name has to be registered as a template before
// this runs.
template <typename T>
T* PlacePopUp(const char* name, eng::Container& container, eng::Transform* parent) {
    eng::GameObject* object = eng::Prefabs::Instantiate(name, container, parent);
    T* popUp = object ? object->GetComponent<T>() : nullptr;
    if (!popUp) CustomLogger::LogError(std::string("The game scene has no pop-up ") + name);
    return popUp;
}

// The wheel task's way onto the scene's wheel pop-up.
LevelPopUpScreens::WheelLauncher FortuneWheelLauncher(FortuneWheelPopUp* popUp,
                                                      std::shared_ptr<TalentsXP_ConfigsContainer> talents) {
    // A null launcher becomes an empty std::function, which
    // LevelPopUpScreens::TryToShowFortuneWheel tests before calling.
    if (popUp == nullptr) return nullptr;
    // The closure outlives this call, so it keeps a Ref to the pop-up and tests it at each launch
    // instead of trusting the raw pointer. The talents configuration is held by shared pointer for
    // the same reason.
    return [popUp = eng::Ref<FortuneWheelPopUp>(popUp), talents](
               const std::shared_ptr<FortuneWheelConfig>& config,
               const std::vector<AbilityInPocketData>& abilities,
               std::function<void(const UniversalFortuneWheelReward&)> onReward,
               std::function<void()> onRespin, eng::WaitScope& waits) -> std::optional<eng::Task<>> {
        // No task at all tells the caller that the wheel did not start, which differs from a task
        // that has finished.
        if (!popUp) return std::nullopt;
        return FortuneWheelPopUpRoute::Launch(popUp.Get(), config, talents, abilities, std::move(onReward),
                                              std::move(onRespin), &waits);
    };
}

}  // namespace

// Fills the area, its save record and the level in that order, because each step reads the one
// before: the record is looked up by the area index, and the level comes from the area's list at
// an index the record may supply. On return all three pointers have been through a fallback, and a
// hand-over that was already complete is left untouched.
void GameSceneInstaller::ChooseLevelWithoutLobby(GameSceneTransferingData& data, eng::Container& container) {
    if (data.ThisAreaConfig && data.CurrentLevelConfig && data.ThisAreaSaveData) return;
    // Only what the hand-over left empty is filled in.
    const bool areaChosenHere = !data.ThisAreaConfig;
    // The variable is read only when no area was handed over. Text that is not a number reads as 0
    // and negative values are raised to 0, so "-3" and "abc" both pick area 0.
    if (areaChosenHere) {
        // Developer setting WW_START_AREA=<index> picks another area for such a start.
        if (const char* area = std::getenv("WW_START_AREA")) data.AreaIndex = std::max(0, std::atoi(area));
        auto areas = container.TryResolve<GameAreaConfigContainer>();
        // A missing area container and an index without an area both end in null here. The default
        // config created below then keeps the later reads of ThisAreaConfig valid.
        data.ThisAreaConfig = areas ? areas->GetAreaConfig(data.AreaIndex) : nullptr;
        if (!data.ThisAreaConfig) {
            CustomLogger::LogError("NO AREA FOR THE GAME SCENE: " + std::to_string(data.AreaIndex));
            data.ThisAreaConfig = std::make_shared<GameAreaConfig>();
        }
    }
    if (!data.ThisAreaSaveData) {
        std::shared_ptr<GameAreaSaveDataByAreaIndex> saved;
        if (auto save = container.TryResolve<GameSaveDataHelper>())
            saved = save->GetThisGameArea_SaveData_ByIndex(data.AreaIndex);
        // Without a save helper or a record for this area, a new default record stands in. It is
        // created here and so is not part of any loaded save.
        data.ThisAreaSaveData = saved ? saved->AreaSaveData : std::make_shared<GameAreaSaveData>();
    }
    if (!data.CurrentLevelConfig) {
        const auto& levels = data.ThisAreaConfig->AreaLevelsConfig;
        // The saved progress picks the level only when the area was also picked here. If the area
        // was handed over, the level index that came with it is kept and merely clamped below.
        if (areaChosenHere) data.AreaLevelIndex = data.ThisAreaSaveData->NextLevelIndex;
        // The empty list needs its own branch: its last index would be -1, and std::clamp requires
        // a lower bound that is not above the upper one.
        if (levels.empty()) {
            data.CurrentLevelConfig = std::make_shared<AreaLevelConfig>();
        } else {
            // Keeps the index inside the list and writes the corrected value back to the shared
            // data. With 5 levels, a saved next index of 5 becomes 4, so a finished area replays
            // its last level.
            data.AreaLevelIndex = std::clamp(data.AreaLevelIndex, 0, static_cast<int>(levels.size()) - 1);
            data.CurrentLevelConfig = levels[static_cast<std::size_t>(data.AreaLevelIndex)];
        }
    }
    CustomLogger::LogMessage("GAME SCENE OPENED WITHOUT THE LOBBY: AREA " + std::to_string(data.AreaIndex) +
                             " LEVEL " + std::to_string(data.AreaLevelIndex));
}

// Runs once per game scene while the container is still being filled. Code here may resolve only
// what is already bound, so anything that needs a controller bound further down does so inside a
// factory or a callback.
void GameSceneInstaller::InstallBindings(eng::Container& container) {
    // Comes first so that the lookups in the rest of this method can find what it binds.
    Installers::GameplayInstaller().InstallBindings(container);
    // The card plan of the level-ups; a missing or bad file plans nothing and every card is drawn at random.
    auto cardsPlan = eng::ContentLoader::Load<AbilitiesCategoriesMap>(eng::Application::ContentPath() /
                                                                      AbilitiesCategoriesMap::CONTENT_FILE);
    container.BindInstance(cardsPlan).AsSingle();
    // The enemy catalogue and the gang table that the level's waves spawn from.
    auto enemies = eng::ContentLoader::Load<EnemyConfigContainer>(eng::Application::ContentPath() /
                                                                  "EnemyConfigContainer.json");
    container.BindInstance(enemies).AsSingle();
    container
        .BindInstance(eng::ContentLoader::Load<EnemyGangLogicConfig>(eng::Application::ContentPath() /
                                                                     "EnemyGangLogicConfig.json"))
        .AsSingle();

    // An instance that is already bound is reused and filled in place, so its other holders see
    // the chosen level too. A new one is bound only when none was found, which keeps a single
    // instance in the container.
    auto data = container.TryResolve<GameSceneTransferingData>();
    if (!data) {
        data = std::make_shared<GameSceneTransferingData>();
        container.BindInstance(data).AsSingle();
    }
    ChooseLevelWithoutLobby(*data, container);

    // The registry first: the field, the hero and the siege objects read it.
    auto* master = eng::GameObject::Create("GameSceneObjectsMaster")->AddComponent<GameSceneObjectsMaster>();
    // The field named _test is the enemy catalogue that the registry returns from
    // EnemyConfigContainer(). It is the same instance that was bound above.
    master->_test = enemies;
    master->_abilitiesLevelToCategoriesMap = cardsPlan;
    // The field the waves run on, with its spawner and the enemy units it spawns.
    EnemyTemplates::RegisterTemplates();
    IceAreaTemplate::Register();
    // The burning ground and the particles that the weapon buffs of the ability content name.
    BuffEffectTemplates::Register();
    EnemySpawnerWidget* spawner = GameFieldBuilder::Build(container);
    // Must be set before the registry is handed to the builders below, which receive it as their
    // way to the scene's shared objects.
    master->_enemySpawnerWidget = spawner;
    FieldScenePoints::Build(*master);
    // The trigger and collider shapes a developer can show; the scene draws none of them today.
    master->GetGameObject().AddComponent<HiddenTrigghersHelper>();
    // The enemy brains and bosses read the registry's points through their scene context.
    EnemiesSceneContext::Clear();
    // The scene context is static and outlives a scene, hence the clearing before it is filled.
    // These lines copy the registry's points as they are now, so a point set on the registry later
    // would not reach the enemies.
    EnemiesSceneContext::MainPoint = master->_mainPoint;
    EnemiesSceneContext::AvailablePoints = master->_availablePoints;
    EnemiesSceneContext::WallCenterPoint = master->_wallCenterPoint;
    EnemiesSceneContext::GiantHitWidgetSpawnPoint = master->_giantHitWidgetSpawnPoint;
    EnemiesSceneContext::Spawner = spawner;
    // Forwards to the registry, which scales wall climbs by the hero's multiplier. The Ref is
    // tested at each call: with a multiplier of 1.5 a wall climb of 2 seconds takes 3, and once
    // the registry is gone it stays at 2.
    EnemiesSceneContext::CorrectClimbTime = [registry = eng::Ref<GameSceneObjectsMaster>(master)](
                                                EnemyClimbType type, float originalTime) {
        return registry ? registry->GetCorrectClimbTime(type, originalTime) : originalTime;
    };
    GameEnvironmentController* environment = GameEnvironmentBuilder::Build(master);
    const SiegeLevelParts siege = SiegeLevelParts::Build(container, *master);
    const GameHudBuilder::Hud hud = GameHudBuilder::Build(container);
    const GameTestPanelBuilder::Panel testPanel = GameTestPanelBuilder::Build();

    // The hero may be null. SetPlayerController accepts that and publishes a null transform, and
    // the binding and the hints below test for it.
    std::shared_ptr<ILevelHero> hero = PlayerLevelHero::FindInScene();
    master->SetPlayerController(hero);

    // The pop-ups over the display.
    GameSettingsPopUpTemplate::Register();
    // All these templates have to be registered before the PlacePopUp calls, which create the
    // pop-ups by template name.
    LastChancePopUpTemplate::Register();
    LevelResultPopUpTemplates::Register();
    RateUsPopUpTemplate::Register();
    CardsSelectionPopUpTemplate::Register();
    FortuneWheelPopUpTemplate::Register();
    eng::Canvas* popUpCanvas = eng::UiFactory::CreateCanvas("GamePopUps", 100);
    // The pop-ups are parented to this panel, not to the canvas itself, so they are laid out
    // within the safe area.
    eng::Transform* popUps = SafeAreaLayout::CreatePanel("SafeArea", &popUpCanvas->GetTransform());
    auto screens = std::make_shared<LevelPopUpScreens>();
    // Each of these may be null after a failed placement. LevelPopUpScreens tests its pop-up
    // before showing it and completes at once when there is none.
    screens->CardsPopUp =
        PlacePopUp<CardsSelectionPopUp>(CardsSelectionPopUpTemplate::NAME, container, popUps);
    screens->LastChancePopUp =
        PlacePopUp<LastChanceToContinuePopUp>(LastChancePopUpTemplate::NAME, container, popUps);
    screens->SettingsPopUp =
        PlacePopUp<GameSettingsPopUp>(GameSettingsPopUpTemplate::NAME, container, popUps);
    screens->RateUsPopUp = PlacePopUp<RateUsCustomPopUp>(RateUsPopUpTemplate::NAME, container, popUps);
    // The win and lose pop-ups are not part of LevelPopUpScreens. They go to LevelEnding and are
    // bound on their own further down.
    auto* winPopUp = PlacePopUp<LevelWinPopUp>(LevelResultPopUpTemplates::WIN, container, popUps);
    auto* losePopUp = PlacePopUp<LevelLosePopUp>(LevelResultPopUpTemplates::LOSE, container, popUps);
    screens->CardsPlan = cardsPlan;
    // Has to be set before the wheel launcher is made, because the launcher copies this pointer
    // when it is created.
    screens->TalentsConfigs = container.TryResolve<TalentsXP_ConfigsContainer>();
    screens->FortuneWheel = FortuneWheelLauncher(
        PlacePopUp<FortuneWheelPopUp>(FortuneWheelPopUpTemplate::NAME, container, popUps),
        screens->TalentsConfigs);

    container.BindInstance(master).AsSingle();
    container.BindInstance(spawner).AsSingle();
    container.BindInstance(environment).AsSingle();
    container.BindInstance(hud.Waves).AsSingle();
    container.BindInstance(hud.Experience).AsSingle();
    container.BindInstance(hud.Counters).AsSingle();
    // Null objects are not bound, so an optional lookup of these types finds nothing instead of a
    // bound null.
    if (winPopUp) container.BindInstance(winPopUp).AsSingle();
    if (losePopUp) container.BindInstance(losePopUp).AsSingle();
    if (hero) container.BindInstance(hero).AsSingle();
    // The cast makes the container register the object under its interface, the type that users
    // ask for. The ending and the tutorial below are bound the same way.
    container.BindInstance(std::static_pointer_cast<ILevelScreens>(screens)).AsSingle();
    // The level's endings and its first-time hints (their pause is the tutorial's hold on the level's pause).
    container
        .BindInstance(
            std::static_pointer_cast<ILevelEnding>(std::make_shared<LevelEnding>(winPopUp, losePopUp)))
        .AsSingle();
    InLevelTutorials::Wiring hints;
    // Without a hero or an experience bar the hints get null for it.
    hints.Player = hero ? hero->PlayerTransform() : nullptr;
    hints.ExperienceBar = hud.Experience ? &hud.Experience->GetGameObject() : nullptr;
    // The hints receive the address of the spawner's own event, so the spawner must exist here and
    // outlive whatever listens through that pointer.
    hints.EnemyDied = &spawner->OnEnemyDiedTriggered;
    hints.Container = &container;
    // PauseController is only bound further down, so both callbacks look it up when they run. If
    // there is none at that moment they do nothing. Hold and release name the same holder and must
    // stay paired.
    hints.Pause = {[] {
                       if (auto* pause = PauseController::PauseControllerRef)
                           pause->HoldPause(PauseHolder::Tutorial);
                   },
                   [] {
                       if (auto* pause = PauseController::PauseControllerRef)
                           pause->ReleasePause(PauseHolder::Tutorial);
                   }};
    container
        .BindInstance(std::static_pointer_cast<IGameplayTutorial>(
            std::make_shared<GameplayTutorialLink>(InLevelTutorials::Build(hints))))
        .AsSingle();

    // The controllers. The waves come first: the experience counts their kills.
    auto waves = std::make_shared<EnemyWavesController>(hud.Waves, spawner);
    // Built at once rather than by a factory, so the factories below can resolve it whatever order
    // they run in.
    container.BindInstance(waves).AsSingle();
    // The widget is captured as a Ref because the factory runs after this method has returned. The
    // controller is given the waves controller's death event, not the spawner's, so it hears of
    // kills through the waves.
    container.BindInterfacesAndSelfTo<GameXP_LevelProgressionController>()
        .FromFactory([widget = eng::Ref<GameXP_LevelProgressionWidget>(hud.Experience)](eng::Container& c) {
            return std::make_shared<GameXP_LevelProgressionController>(
                c.TryResolve<GameXP_ConfigsContainer>(), widget.Get(),
                c.Resolve<EnemyWavesController>()->OnEnemyDiedTriggered);
        })
        .AsSingle()
        .NonLazy();
    container.BindInterfacesAndSelfTo<TalentsXP_GameProgressionController>()
        .FromFactory([](eng::Container& c) {
            return std::make_shared<TalentsXP_GameProgressionController>(
                c.TryResolve<GameResourcesController>(), c.TryResolve<TalentsXP_ConfigsContainer>());
        })
        .AsSingle()
        .NonLazy();
    // Not marked NonLazy, but the level controller's factory resolves it and so creates it at the
    // latest then. The static reference used by the tutorial's callbacks is looked up separately.
    container.BindInterfacesAndSelfTo<PauseController>()
        .FromFactory([hero](eng::Container& c) {
            return std::make_shared<PauseController>(hero, c.Resolve<EnemyWavesController>());
        })
        .AsSingle();
    // The default capture copies the shared pointers to the hero, screens and data, along with the
    // siege parts, so they survive until the factory runs. Scene objects are captured as Refs.
    // Inside this lambda the name waves means the progress widget and hides the outer waves
    // controller, which is why the controller is resolved from the container.
    container.BindInterfacesAndSelfTo<GameSceneController>()
        .FromFactory(
            [=, waves = eng::Ref<WavesProgressorWidget>(hud.Waves),
             environmentRef = eng::Ref<GameEnvironmentController>(environment),
             spawnerRef = eng::Ref<EnemySpawnerWidget>(spawner),
             testButtons = eng::Ref<PauseWidget_TEST>(testPanel.Buttons),
             testToggle = eng::Ref<GameTestPanelControlWidget>(testPanel.Toggle)](eng::Container& c) {
                GameSceneController::Dependencies parts;
                parts.PlayerController = hero;
                // Resolve is used for the controllers this method binds itself. TryResolve is used
                // for parts the level controller may have to do without, and these can arrive as
                // null.
                parts.EnemyWavesController = c.Resolve<EnemyWavesController>();
                parts.EnemySpawnerWidget = spawnerRef;
                parts.PauseController = c.Resolve<PauseController>();
                parts.GameXP_LevelProgressionController = c.Resolve<GameXP_LevelProgressionController>();
                parts.TalentsXR_ProgressionController = c.Resolve<TalentsXP_GameProgressionController>();
                parts.WavesProgressorWidget = waves;
                parts.PauseResumeWidget = testButtons;
                parts.GameTestPanelControlWidget = testToggle;
                parts.GameEnvironmentController = environmentRef;
                parts.AbilitiesConfigData = c.TryResolve<AbilitiesTreesConfig>();
                parts.GameSoundsConfig = c.TryResolve<GameSoundsConfig>();
                parts.TalentsXP_ConfigsContainer = c.TryResolve<TalentsXP_ConfigsContainer>();
                parts.HeroDataConfigCollection = c.TryResolve<HeroDataConfigCollection>();
                // The same object that is bound as ILevelScreens, passed directly.
                parts.Screens = screens;
                parts.WallController = siege.Wall;
                parts.BarricadeController = siege.Barricade;
                // The level's endings and its tutorial join here once the scene has them.
                parts.Ending = c.TryResolve<ILevelEnding>();
                parts.Tutorial = c.TryResolve<IGameplayTutorial>();
                parts.SceneController = c.TryResolve<CustomSceneController>();
                // The level controller shares this data object with the container, so it reads the
                // area and level settled at the start of this method.
                parts.DataService = data;
                return std::make_shared<GameSceneController>(std::move(parts));
            })
        .AsSingle()
        .NonLazy();

    // The display's health and coins follow the hero and the run (read once the container is built).
    auto level = std::make_shared<std::weak_ptr<GameSceneController>>();
    // Looks the level controller up on first use and caches it, since it does not exist while the
    // bindings are being installed. The cache is weak so that the display does not keep the
    // controller alive, and an expired entry leads to a new lookup. The container is captured by
    // address and must outlive these callbacks.
    auto levelOf = [level, scene = &container]() {
        if (level->expired()) *level = scene->TryResolve<GameSceneController>();
        return level->lock();
    };
    // Shows 0 coins as long as no level controller can be found.
    hud.Counters->CoinsSource = [levelOf] {
        auto controller = levelOf();
        return controller ? controller->RuntimeCoins() : 0;
    };
    // The cast gives null both for a missing hero and for a hero of another class. Either case,
    // like a hero without a controller, reads as 0 of 0 health.
    hud.Counters->HealthSource = [hero] {
        auto* player = dynamic_cast<PlayerLevelHero*>(hero.get());
        PlayerController* controller = player ? player->Hero() : nullptr;
        return controller ? std::pair<int, int>{controller->Health_Current, controller->Health_Max}
                          : std::pair<int, int>{0, 0};
    };
}

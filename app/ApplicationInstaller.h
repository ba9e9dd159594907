/*
 * Declares the installer for the application-wide container together with the two bundles of input
 * it needs. SceneObjects carries plain pointers to objects that live in a scene, and
 * ConfigurationAssets carries shared data assets. A caller fills both, the assets usually through
 * ConfigurationAssetsLoader, and passes them to the constructor, which keeps its own copies of the
 * pointers. InstallBindings later reads only those copies, so the bundles need not outlive
 * construction, but the scene objects must outlive their use.
 */
#pragma once

#include <memory>

#include "combat/abilities/AbilitiesTreesConfig.h"
#include "combat/abilities/PlayerBuffConfigDataCollection.h"
#include "combat/areas/GameAreaConfigContainer.h"
#include "combat/experience/GameXP_ConfigsContainer.h"
#include "combat/heroes/HeroDataConfigCollection.h"
#include "combat/items/ItemsAbilitiesIconsConfig.h"
#include "combat/items/RarityConfig.h"
#include "combat/items/ScrollConfigCollection.h"
#include "combat/items/UniversalItemStatsConfig.h"
#include "combat/items/UniversalItemsContainer.h"
#include "combat/talents/TalentIconsConfig.h"
#include "combat/talents/TalentsXP_ConfigsContainer.h"
#include "engine/di/Installer.h"
#include "frame/audio/GameSoundsConfig.h"

// Forward declarations are enough for the scene types, as this header only holds pointers to them.
// The configuration types need their full headers because the default initialisers below construct
// them.
class MenuUI;
class InputSystem;
class SwipeSystem;
class CoinsAnimator;
namespace Nordvik::DeveloperUtilities {
class QAConsole;
class DeveloperPanel;
class PerfomanceTester;
}  // namespace Nordvik::DeveloperUtilities
namespace Nordvik::Perfomance {
class AdaptivePerformanceController;
}
namespace Nordvik::SceneFader {
// The using declaration that follows brings this name into the global namespace, which is what
// lets the struct and the field write ::SceneFaderController.
class SceneFaderController;
}
using Nordvik::SceneFader::SceneFaderController;

namespace Installers {

// The application-wide bindings, made once before the boot scene's own container.
class ApplicationInstaller : public eng::Installer {
public:
    // The application-wide scene objects the installer binds as they are.
    struct SceneObjects {
        // Members here share their type's name, and inside the struct the member hides the type.
        // That is why the types are written with a namespace or a leading ::, which must stay when
        // a member is added.
        Nordvik::DeveloperUtilities::QAConsole* QAConsole = nullptr;
        ::MenuUI* MenuUI = nullptr;
        ::InputSystem* InputSystem = nullptr;
        ::SwipeSystem* SwipeSystem = nullptr;
        ::CoinsAnimator* CoinsAnimator = nullptr;
        Nordvik::DeveloperUtilities::DeveloperPanel* DeveloperPanel = nullptr;
        Nordvik::DeveloperUtilities::PerfomanceTester* PerfomanceTester = nullptr;
        // Null means the scene has none: no binding is made, and start-up step 8 logs a failure
        // and goes on.
        Nordvik::Perfomance::AdaptivePerformanceController* AdaptivePerformanceController = nullptr;
        ::SceneFaderController* SceneFaderController = nullptr;
    };
    // The configuration assets, bound as given; each starts as a default (empty) asset.
    struct ConfigurationAssets {
        // The defaults keep each slot non-null until a caller assigns it, so InstallBindings binds
        // the assets without null checks. Assigning null to a slot would break that rule.
        std::shared_ptr<::GameXP_ConfigsContainer> XpLevelConfigContainer =
            std::make_shared<::GameXP_ConfigsContainer>();
        std::shared_ptr<::TalentsXP_ConfigsContainer> TalentsXP_ConfigsContainer =
            std::make_shared<::TalentsXP_ConfigsContainer>();
        // The slot and class names differ here: lookups in the container use AbilitiesTreesConfig,
        // while the loader's table refers to the slot AbilitiesConfigData.
        std::shared_ptr<::AbilitiesTreesConfig> AbilitiesConfigData =
            std::make_shared<::AbilitiesTreesConfig>();
        // The content table of ConfigurationAssetsLoader has no row for this slot, so after a load
        // it still holds the default object unless the caller sets it.
        std::shared_ptr<::TalentIconsConfig> TalentIconsConfig = std::make_shared<::TalentIconsConfig>();
        std::shared_ptr<::GameAreaConfigContainer> GameAreaConfigContainer =
            std::make_shared<::GameAreaConfigContainer>();
        std::shared_ptr<::PlayerBuffConfigDataCollection> PlayerBuffConfigDataCollection =
            std::make_shared<::PlayerBuffConfigDataCollection>();
        std::shared_ptr<::GameSoundsConfig> GameSoundsConfig = std::make_shared<::GameSoundsConfig>();
        std::shared_ptr<::HeroDataConfigCollection> HeroDataConfigs =
            std::make_shared<::HeroDataConfigCollection>();
        std::shared_ptr<::ScrollConfigCollection> ScrollConfigsCollection =
            std::make_shared<::ScrollConfigCollection>();
        std::shared_ptr<::RarityConfig> RarityConfig = std::make_shared<::RarityConfig>();
        std::shared_ptr<::ItemsAbilitiesIconsConfig> ItemsAbilitiesConfig =
            std::make_shared<::ItemsAbilitiesIconsConfig>();
        std::shared_ptr<::UniversalItemsContainer> ItemsContainer =
            std::make_shared<::UniversalItemsContainer>();
        std::shared_ptr<::UniversalItemStatsConfig> StatsVisuals =
            std::make_shared<::UniversalItemStatsConfig>();
    };

    // Changing a slot of the caller's struct after this call has no effect on the installer, but
    // changing the asset a slot points to does, since that object is shared.
    ApplicationInstaller(const SceneObjects& sceneObjects, const ConfigurationAssets& configs);

    // Besides binding, this initialises two global singletons from the configuration, so the
    // assets should be loaded before it is called.
    void InstallBindings(eng::Container& container) override;
    void InstallService() {}

private:
    ::MenuUI* _menuUI;
    ::InputSystem* _inputSystem;
    ::SwipeSystem* _swipeSystem;
    ::CoinsAnimator* _coinsAnimator;
    // The scene object pointers are not owned: nothing here deletes them or notices when their
    // object is destroyed.
    Nordvik::DeveloperUtilities::DeveloperPanel* _developerPanel;
    Nordvik::DeveloperUtilities::PerfomanceTester* _perfomanceTester;
    Nordvik::DeveloperUtilities::QAConsole* _qaConsole;
    Nordvik::Perfomance::AdaptivePerformanceController* _adaptivePerformanceController;
    ::SceneFaderController* sceneFaderController;
    // Shared ownership keeps the assets alive for as long as the installer exists, whatever the
    // caller does with its own struct.
    std::shared_ptr<::GameXP_ConfigsContainer> _xpLevelConfigContainer;
    std::shared_ptr<::TalentsXP_ConfigsContainer> _talentsXP_ConfigsContainer;
    std::shared_ptr<::AbilitiesTreesConfig> _abilitiesConfigData;
    std::shared_ptr<::TalentIconsConfig> _talentIconsConfig;
    std::shared_ptr<::GameAreaConfigContainer> _gameAreaConfigContainer;
    std::shared_ptr<::PlayerBuffConfigDataCollection> _playerBuffConfigDataCollection;
    std::shared_ptr<::GameSoundsConfig> _gameSoundsConfig;
    std::shared_ptr<::HeroDataConfigCollection> _heroDataConfigs;
    std::shared_ptr<::ScrollConfigCollection> _scrollConfigsCollection;
    std::shared_ptr<::RarityConfig> _rarityConfig;
    std::shared_ptr<::ItemsAbilitiesIconsConfig> _itemsAbilitiesConfig;
    std::shared_ptr<::UniversalItemsContainer> _itemsContainer;
    std::shared_ptr<::UniversalItemStatsConfig> _statsVisuals;
};

}  // namespace Installers

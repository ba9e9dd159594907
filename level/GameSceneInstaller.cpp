#include "level/GameSceneInstaller.h"

#include "combat/abilities/offers/AbilitiesCategoriesMap.h"
#include "combat/areas/EnemyGangLogicConfig.h"
#include "combat/enemies/EnemyConfigContainer.h"
#include "engine/core/Application.h"
#include "engine/di/Container.h"
#include "engine/serial/json/ContentLoader.h"
#include "frame/installers/GameplayInstaller.h"
#include "level/cards/CardsSelectionPopUpTemplate.h"
#include "level/field/GameFieldBuilder.h"
#include "level/popups/lastchance/LastChancePopUpTemplate.h"
#include "level/popups/rateus/RateUsPopUpTemplate.h"
#include "level/popups/result/LevelResultPopUpTemplates.h"
#include "level/popups/settings/GameSettingsPopUpTemplate.h"

void GameSceneInstaller::InstallBindings(eng::Container& container) {
    Installers::GameplayInstaller().InstallBindings(container);
    // The card plan of the level-ups; a missing or bad file plans nothing and every card is drawn at random.
    container
        .BindInstance(eng::ContentLoader::Load<AbilitiesCategoriesMap>(eng::Application::ContentPath() /
                                                                       AbilitiesCategoriesMap::CONTENT_FILE))
        .AsSingle();
    // The enemy catalogue and the gang table that the level's waves spawn from.
    container
        .BindInstance(eng::ContentLoader::Load<EnemyConfigContainer>(eng::Application::ContentPath() /
                                                                     "EnemyConfigContainer.json"))
        .AsSingle();
    container
        .BindInstance(eng::ContentLoader::Load<EnemyGangLogicConfig>(eng::Application::ContentPath() /
                                                                     "EnemyGangLogicConfig.json"))
        .AsSingle();
    // The field the waves run on, with its spawner.
    GameFieldBuilder::Build(container);
    // The pop-up templates the level places.
    GameSettingsPopUpTemplate::Register();
    LastChancePopUpTemplate::Register();
    LevelResultPopUpTemplates::Register();
    RateUsPopUpTemplate::Register();
    CardsSelectionPopUpTemplate::Register();
}

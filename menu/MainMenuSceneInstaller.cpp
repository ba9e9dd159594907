/*
 * Fills the main menu's container in a fixed order: the gameplay bindings, the objects made by
 * MainMenuSceneBuilder, then the controller that runs them. The builder takes services from this
 * same container, so the gameplay bindings have to be in place before Build, and the controller is
 * resolved from the objects bound ahead of it.
 */
#include "menu/MainMenuSceneInstaller.h"

#include "combat/hero/skins/PlayerSkinsHandler.h"
#include "engine/di/Container.h"
#include "frame/installers/GameplayInstaller.h"
#include "level/popups/settings/GameSettingsPopUp.h"
#include "menu/MainMenuSceneBuilder.h"
#include "menu/MainMenuSceneController.h"
#include "menu/heroes/CharacterSelectionTab.h"
#include "menu/lobby/LobbyTab.h"
#include "menu/lobby/MainMenuEnvironmentController.h"
#include "menu/tabs/BottomMenuPanel.h"
#include "menu/tabs/CommingSoonTab.h"
#include "menu/tabs/GameStoreTab.h"
#include "menu/talents/TalentsTab.h"
#include "menu/topbar/TopMenuPanel.h"
#include "menu/tutorial/MainMenuFTUEController.h"

namespace {

// A null object is skipped, so its type stays unbound instead of being bound to null.
template <typename T>
void BindSceneObject(eng::Container& container, T* object) {
    if (object) container.BindInstance(object).AsSingle();
}

}  // namespace

void MainMenuSceneInstaller::InstallBindings(eng::Container& container) {
    Installers::GameplayInstaller().InstallBindings(container);
    const MainMenuSceneBuilder::Objects objects = MainMenuSceneBuilder::Build(container);
    BindSceneObject(container, objects.BottomPanel);
    BindSceneObject(container, objects.TopPanel);
    BindSceneObject(container, objects.Environment);
    BindSceneObject(container, objects.Lobby);
    BindSceneObject(container, objects.Talents);
    BindSceneObject(container, objects.GameStore);
    BindSceneObject(container, objects.CharacterSelection);
    BindSceneObject(container, objects.ComingSoon);
    BindSceneObject(container, objects.SettingsPopUp);
    BindSceneObject(container, objects.SkinsHandler);
    BindSceneObject(container, objects.Ftue);
    // NonLazy has the controller made without anyone asking for it, and binding its interfaces
    // lets it be found as an eng::IInitializable.
    container.BindInterfacesAndSelfTo<MainMenuSceneController>().AsSingle().NonLazy();
}

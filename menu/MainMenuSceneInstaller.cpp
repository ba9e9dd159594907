#include "menu/MainMenuSceneInstaller.h"

#include "engine/di/Container.h"
#include "frame/installers/GameplayInstaller.h"
#include "menu/MainMenuSceneController.h"

void MainMenuSceneInstaller::InstallBindings(eng::Container& container) {
    Installers::GameplayInstaller().InstallBindings(container);
    container.BindInterfacesAndSelfTo<MainMenuSceneController>().AsSingle().NonLazy();
}

#include "menu/MainMenuSceneInstaller.h"

#include "frame/installers/GameplayInstaller.h"

void MainMenuSceneInstaller::InstallBindings(eng::Container& container) {
    Installers::GameplayInstaller().InstallBindings(container);
}

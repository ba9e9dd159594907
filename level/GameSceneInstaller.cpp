#include "level/GameSceneInstaller.h"

#include "frame/installers/GameplayInstaller.h"

void GameSceneInstaller::InstallBindings(eng::Container& container) {
    Installers::GameplayInstaller().InstallBindings(container);
}

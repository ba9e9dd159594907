/*
 * Binds a gameplay scene's states factory, state machine and GameplayLoader, each as a single
 * instance.
 */
#include "frame/installers/GameplayInstaller.h"

#include "engine/di/Container.h"
#include "frame/startup/GameplayLoader.h"
#include "frame/statemachine/gameplay/GameplayStateMachine.h"
#include "frame/statemachine/gameplay/GameplayStatesFactory.h"

namespace Installers {

void GameplayInstaller::InstallBindings(eng::Container& container) {
    SetupGameplayStateMachine(container);
    container.BindInterfacesAndSelfTo<GameplayLoader>().AsSingle().NonLazy();
}

void GameplayInstaller::SetupGameplayStateMachine(eng::Container& container) {
    container.Bind<GameplayStatesFactory>().AsSingle();
    // Bound as itself only, so unlike GameplayLoader it is not reachable through its interfaces.
    container.Bind<GameplayStateMachine>().AsSingle();
}

}  // namespace Installers

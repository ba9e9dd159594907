/*
 * Binds the boot scene's entry object, BootLoader, with its interfaces as a single NonLazy
 * instance.
 */
#include "frame/installers/BootInstaller.h"

#include "engine/di/Container.h"
#include "frame/startup/BootLoader.h"

namespace Installers {

void BootInstaller::InstallBindings(eng::Container& container) {
    container.BindInterfacesAndSelfTo<BootLoader>().AsSingle().NonLazy();
}

}  // namespace Installers

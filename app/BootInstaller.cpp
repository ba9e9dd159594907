/*
 * Binds the boot loader non-lazily, so it is created without anybody resolving it.
 */
#include "app/BootInstaller.h"

#include "app/BootLoader.h"
#include "engine/di/Container.h"

namespace Installers {

void BootInstaller::InstallBindings(eng::Container& container) {
    container.BindInterfacesAndSelfTo<BootLoader>().AsSingle().NonLazy();
}

}  // namespace Installers

#include "frame/pools/PoolInstaller.h"

#include "engine/di/Container.h"
#include "frame/pools/IPoolService.h"
#include "frame/pools/PoolFactories.h"
#include "frame/pools/PoolService.h"

namespace Pooling {

void PoolInstaller::InstallBindings(eng::Container& container) {
    container.BindInstance<IPoolService>(static_cast<IPoolService*>(_poolService)).AsSingle();
    container.Bind<PoolFactories>().AsSingle();
    // The service receives its factories as soon as the container can make them.
    if (_poolService) _poolService->Construct(container.Resolve<PoolFactories>());
}

}  // namespace Pooling

#pragma once

namespace Pooling {

// An item told when a pool hands it out and takes it back.
class IPoolable {
public:
    virtual ~IPoolable() = default;
    virtual void OnSpawn() = 0;
    virtual void OnDespawn() = 0;
};

}  // namespace Pooling

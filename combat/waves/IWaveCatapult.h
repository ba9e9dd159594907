#pragma once

namespace eng {
class Transform;
}

// A catapult as the spawner places and removes it.
class IWaveCatapult {
public:
    virtual ~IWaveCatapult() = default;
    // Drives to `moveToPoint` and starts shooting.
    virtual void Initialize(eng::Transform* moveToPoint) = 0;
    // Goes away when the next wave is prepared.
    virtual void LaunchDestroy() = 0;
};

#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace eng {

class VirtualCamera;
class CameraBrain;

/// The virtual cameras and camera brains of the running application. Once a frame, after LateUpdate and
/// the engine's own late work (game hook place), every enabled virtual camera moves and every brain
/// places its camera.
class VirtualCameraSystem {
public:
    VirtualCameraSystem();
    ~VirtualCameraSystem();

    /// The running application's system.
    static VirtualCameraSystem& Current();

    /// Adds an enabled camera; returns its activation order.
    std::uint64_t Register(VirtualCamera* camera);
    void Unregister(VirtualCamera* camera);
    void Register(CameraBrain* brain);
    void Unregister(CameraBrain* brain);

    /// The live camera: the highest priority, the last enabled winning a tie; null when none is enabled.
    VirtualCamera* LiveCamera() const;
    /// One pass: cameras, then brains.
    void Update(float deltaTime);

private:
    std::vector<VirtualCamera*> _cameras;
    std::vector<CameraBrain*> _brains;
    std::uint64_t _nextActivation = 1;
    std::uint64_t _hookId = 0;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

}  // namespace eng

/*
 * Keeps lists of the registered virtual cameras and brains and runs them from a LateUpdate phase
 * hook set up in the constructor. Each pass updates the cameras first, then hands the live one to
 * the brains, so the poses are current when a brain runs. The lists hold plain pointers, so an
 * object must unregister before it is destroyed.
 */
#include "engine/render/VirtualCameraSystem.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/VirtualCamera.h"

namespace eng {

VirtualCameraSystem::VirtualCameraSystem() {
    // The hook holds only a weak reference to the token, so it does nothing once the system is
    // gone.
    std::weak_ptr<int> alive = _alive;
    _hookId = Application::Current().AddPhaseHook(FramePhase::LateUpdate, PhaseOrder::Game, [this, alive] {
        if (!alive.expired()) Update(Time::DeltaTime());
    });
}

VirtualCameraSystem::~VirtualCameraSystem() = default;

VirtualCameraSystem& VirtualCameraSystem::Current() {
    return Application::System<VirtualCameraSystem>();
}

std::uint64_t VirtualCameraSystem::Register(VirtualCamera* camera) {
    // Registering twice keeps one entry but still takes a new number, which lets the camera win
    // ties.
    if (std::find(_cameras.begin(), _cameras.end(), camera) == _cameras.end()) _cameras.push_back(camera);
    return _nextActivation++;
}

void VirtualCameraSystem::Unregister(VirtualCamera* camera) {
    std::erase(_cameras, camera);
}

void VirtualCameraSystem::Register(CameraBrain* brain) {
    if (std::find(_brains.begin(), _brains.end(), brain) == _brains.end()) _brains.push_back(brain);
}

void VirtualCameraSystem::Unregister(CameraBrain* brain) {
    std::erase(_brains, brain);
}

VirtualCamera* VirtualCameraSystem::LiveCamera() const {
    VirtualCamera* live = nullptr;
    for (VirtualCamera* camera : _cameras) {
        if (live == nullptr || camera->Priority > live->Priority ||
            (camera->Priority == live->Priority && camera->ActivationOrder() > live->ActivationOrder()))
            live = camera;
    }
    return live;
}

void VirtualCameraSystem::Update(float deltaTime) {
    // Looping over a copy keeps the iterators valid if an update registers or unregisters
    // something.
    const std::vector<VirtualCamera*> cameras = _cameras;
    for (VirtualCamera* camera : cameras) camera->UpdateState(deltaTime);
    const std::vector<CameraBrain*> brains = _brains;
    for (CameraBrain* brain : brains) brain->UpdateBrain(LiveCamera(), deltaTime);
}

}  // namespace eng

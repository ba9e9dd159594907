/*
 * Shows the wall by switching scene objects on and off, and hands the clearing of the wall to the
 * kill zone. References are tested before use, so a missing one skips its own step and not the
 * rest.
 */
#include "combat/siege/WallController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "frame/logging/CustomLogger.h"

void WallController::Initialize() {
    if (eng::Transform* wall = _originalWall.Get()) wall->GetGameObject().SetActive(true);
}

void WallController::TryToImproveWallToLevel(int targetIndex, bool needParticles) {
    if (_availableConfig.empty()) {
        CustomLogger::LogError("ERROR! No config for wall improvement");
        return;
    }
    // Checked before anything is hidden, so a bad index leaves the wall as it was. With three
    // configs, 0 to 2 pass and 3 is refused.
    if (targetIndex < 0 || targetIndex >= static_cast<int>(_availableConfig.size())) {
        eng::Log::Error("ERROR! Target level-index out of config bounds");
        return;
    }
    if (eng::Transform* wall = _originalWall.Get()) wall->GetGameObject().SetActive(false);
    if (eng::Transform* model = _availableConfig[static_cast<std::size_t>(targetIndex)].WallModel.Get())
        model->GetGameObject().SetActive(true);
    if (!needParticles) return;
    KillAllOnWall();
    if (eng::ParticleSystem* particles = _changeWallParticleSystem.Get()) particles->Play();
}

void WallController::KillAllOnWall() {
    if (WallKillZone* zone = _killZone.Get()) zone->LaunchKillZone();
}

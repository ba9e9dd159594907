/*
 * Hides the barricade wall at start, then on each gain replays its rise, activates the wall,
 * launches the kill zone and plays the particles; unset references are skipped.
 */
#include "combat/siege/BarricadeController.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"

void BarricadeController::Initialize() {
    if (BarricadeDynamicWall* wall = _barricadeWall.Get()) wall->GetGameObject().SetActive(false);
}

void BarricadeController::TryToImproveWallToLevel(int /*targetIndex*/) {
    if (eng::Transform* model = _barricadeModelContainer.Get()) {
        // Stops a rise still in progress, so two tweens do not drive the same scale.
        if (_raiseTween) _raiseTween->Kill();
        // Flattened to zero height, so only the vertical scale grows.
        model->SetLocalScale({1.0f, 0.0f, 1.0f});
        _raiseTween = eng::TransformTweens::Scale(*model, glm::vec3(1.0f), RAISE_DURATION);
        _raiseTween->SetEase(eng::Ease::OutBack);
    }
    if (BarricadeDynamicWall* wall = _barricadeWall.Get()) wall->GetGameObject().SetActive(true);
    if (WallKillZone* zone = _killZone.Get()) zone->LaunchKillZone();
    for (const auto& particles : _showBarricadeParticles)
        if (eng::ParticleSystem* system = particles.Get()) system->Play();
}

#include "combat/siege/KamikadzeBarrelHandler.h"

#include <cmath>
#include <glm/common.hpp>

#include "engine/core/Time.h"
#include "engine/tween/Easing.h"

namespace {

const glm::vec4 RED{1.0f, 0.0f, 0.0f, 1.0f};

}  // namespace

void KamikadzeBarrelHandler::LaunchExplosionAnimation(float explosionDelay) {
    eng::MeshRenderer* mesh = _barrelMesh.Get();
    eng::Material* material = mesh ? mesh->GetMaterial() : nullptr;
    if (material == nullptr) return;
    _originalColor = material->GetColor();
    _explosionDelay = explosionDelay > 0.0f ? explosionDelay : 0.01f;
    _blinkTime = 0.0f;
    _speedTime = 0.0f;
    _speed = 1.0f;
    _isBlinking = true;
}

void KamikadzeBarrelHandler::Update() {
    if (!_isBlinking) return;
    eng::MeshRenderer* mesh = _barrelMesh.Get();
    eng::Material* material = mesh ? mesh->GetMaterial() : nullptr;
    if (material == nullptr) return;
    const float dt = eng::Time::DeltaTime();
    // The pace goes 1 -> 10 over the delay and back (a yoyo), the blink advances at that pace.
    _speedTime = std::fmod(_speedTime + dt, 2.0f * _explosionDelay);
    const float ramp =
        _speedTime <= _explosionDelay ? _speedTime / _explosionDelay : 2.0f - _speedTime / _explosionDelay;
    _speed = 1.0f + (MAX_SPEED - 1.0f) * ramp;
    _blinkTime = std::fmod(_blinkTime + dt * _speed, _explosionDelay);
    const float half = _explosionDelay * 0.5f;
    float redness;
    if (_blinkTime < half) {
        redness = _blinkTime / half;
    } else {
        redness = 1.0f - eng::Easing::Evaluate(eng::Ease::InQuad, (_blinkTime - half) / half);
    }
    // The blink glows through the emission, which rides per instance: blinking barrels at different
    // phases still draw in one call, where a changing main colour would give each its own.
    const glm::vec4 glow = glm::max(RED - _originalColor, glm::vec4(0.0f)) * redness;
    material->SetColor("_Emission", glm::vec4(glm::vec3(glow), 1.0f));
}

/*
 * Runs a thrower from set-up to landing. Construct must come first, since
 * InitializeBarrelThrowTarget looks up the projectile's settings in the table it resolves, and
 * LaunchProjectile returns without a throw until settings, container and target are all present.
 * Each launch adds its tween to a list that the pause and resume handlers walk.
 */
#include "combat/siege/ProjectileThrowConfig.h"

#include <glm/geometric.hpp>

#include "combat/siege/BarrelTouchDownArea.h"
#include "combat/siege/ProjectileConfigCollection.h"
#include "combat/units/LevelPauseEvents.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"
#include "engine/di/Container.h"
#include "engine/tween/TransformTweens.h"
#include "frame/logging/CustomLogger.h"

void ProjectileThrowConfig::Construct(eng::Container& container) {
    _container = &container;
    _collection = container.TryResolve<ProjectileConfigCollection>();
}

// May be called again for a new target. FlightTween() is then null until the next launch, but
// flights already in the air stay in _flightsInAir and still follow the pause; _listening keeps
// the handlers from being added twice.
void ProjectileThrowConfig::InitializeBarrelThrowTarget(eng::Transform* playerTarget) {
    _playerTarget = playerTarget;
    _barrelTossAnimation.reset();
    _config = _collection ? _collection->GetProjectileConfig(_prijectileType) : nullptr;
    if (!_config)
        CustomLogger::LogError("No data for projectile type: " + eng::EnumToString(_prijectileType));
    if (!_listening) {
        _listening = true;
        LevelPauseEvents::OnPauseEmited().AddListener(*this, [this] { HandlePauseLogic(); });
        LevelPauseEvents::OnResumeEmited().AddListener(*this, [this] { HandleResumeLogic(); });
    }
}

void ProjectileThrowConfig::LaunchProjectile() {
    if (!_config || _container == nullptr) return;
    eng::Transform* hero = _playerTarget.Get();
    if (hero == nullptr) return;
    UpdateStatusOfFakeModels(false);
    // Read once, so circle and projectile share one x and z, and both run for FlyDuration; a hero
    // who walks on is not followed.
    const glm::vec3 heroPosition = hero->GetPosition();
    if (auto* area =
            eng::Prefabs::Instantiate<BarrelTouchDownArea>(_config->TouchDownAreaPrefab, *_container)) {
        area->GetTransform().SetPosition({heroPosition.x, WALL_TOP_HEIGHT, heroPosition.z});
        area->GetTransform().SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        area->Construct(*_container);
        area->Initialize(_config->FlyDuration, _config->DamagePoints);
    }
    eng::GameObject* projectile = eng::Prefabs::Instantiate(_config->ProjectilePrefab, *_container);
    if (projectile == nullptr) return;
    eng::Transform& flying = projectile->GetTransform();
    flying.SetPosition(GetTransform().GetPosition());
    flying.SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    const eng::Transform* held = _fakeProjectileModel.Get();
    const glm::vec3 start = held ? held->GetPosition() : GetTransform().GetPosition();
    // With start and target in the same place there is no direction to look along, so the rotation
    // is left alone.
    if (_config->AllignWithDirection && glm::length(heroPosition - start) > 1e-4f)
        flying.LookAt(flying.GetPosition() + (heroPosition - start));
    // The easing holds its own reference, so a later set-up can replace _config during this
    // flight.
    const std::shared_ptr<ProjectileConfig> config = _config;
    _barrelTossAnimation =
        eng::TransformTweens::Jump(flying, heroPosition, config->JumpPower, 1, config->FlyDuration);
    _barrelTossAnimation->SetEase([config](float t) { return config->AnimationCurve.Evaluate(t); })
        .OnComplete([projectile] { eng::Object::Destroy(projectile); });
    std::erase_if(_flightsInAir, [](const eng::TweenPtr& flight) { return !flight->IsActive(); });
    _flightsInAir.push_back(_barrelTossAnimation);
}

// Launching only hides the held models; showing them again is up to the caller.
void ProjectileThrowConfig::UpdateStatusOfFakeModels(bool status) {
    if (eng::Transform* held = _fakeProjectileModel.Get()) held->GetGameObject().SetActive(status);
    if (eng::Transform* extra = _additionalFakePart.Get()) extra->GetGameObject().SetActive(status);
}

void ProjectileThrowConfig::HandlePauseLogic() {
    for (const eng::TweenPtr& flight : _flightsInAir) flight->Pause();
}

void ProjectileThrowConfig::HandleResumeLogic() {
    for (const eng::TweenPtr& flight : _flightsInAir) flight->Play();
}

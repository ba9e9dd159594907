/*
 * Counts the hits a shield takes and times its return. An upgrade switches the shield on,
 * TryToAbsorbHit spends its free hits, and the last of them starts a reload that Update times
 * until ReactivateShield restores the full count. The level's pause events freeze only that
 * timing. The sphere's scale follows these states, and a missing sphere skips the animation
 * without changing the counting.
 */
#include "combat/hero/PlayerShieldHandler.h"

#include "combat/units/LevelPauseEvents.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

void PlayerShieldHandler::Start() {
    LevelPauseEvents::OnPauseEmited().AddListener(*this, [this] { _isPaused = true; });
    LevelPauseEvents::OnResumeEmited().AddListener(*this, [this] { _isPaused = false; });
}

void PlayerShieldHandler::EnsureIsDisabled() {
    _isAvailable = false;
    if (eng::Transform* sphere = _shieldSphereVisuals.Get()) {
        eng::Tweens::Kill(sphere);
        sphere->SetLocalScale(glm::vec3(0.0f));
    }
}

void PlayerShieldHandler::UpgradeShieldHandler(const ShieldAbilityConfig& configData) {
    _configCoolDownTimer = configData.ReloadCoolDownTime_Seconds;
    _configFreeHits = configData.FreeAbsorbingHits;
    // An owned shield only takes the new numbers: a running reload goes on, counted hits stay counted.
    if (_isAvailable) return;
    _currentFreeHitsAmount = 0;
    _isAvailable = true;
    _isReloading = false;
    _currentCoolDownTimer = 0.0f;
    AnimateShieldAppear();
}

bool PlayerShieldHandler::TryToAbsorbHit() {
    if (!_isAvailable || _isReloading) return false;
    // With 3 free hits, counts 1 and 2 pulse the sphere and count 3 starts the reload. That third
    // hit is still absorbed; later ones get through until the reload ends. A setting of 0 or 1
    // breaks on the first hit.
    ++_currentFreeHitsAmount;
    if (_currentFreeHitsAmount < _configFreeHits)
        AnimateShieldHit();
    else
        LaunchShieldReloadLogic();
    return true;
}

void PlayerShieldHandler::LaunchShieldReloadLogic() {
    AnimateShieldDissappeare();
    _currentCoolDownTimer = 0.0f;
    _isReloading = true;
}

void PlayerShieldHandler::ReactivateShield() {
    // Without this reset the old count would still be at the limit, and the first hit after a
    // reload would break the shield again.
    _currentFreeHitsAmount = 0;
    _currentCoolDownTimer = 0.0f;
    AnimateShieldAppear();
}

void PlayerShieldHandler::Update() {
    if (!_isReloading || _isPaused) return;
    _currentCoolDownTimer += eng::Time::DeltaTime();
    if (_configCoolDownTimer <= _currentCoolDownTimer) {
        _isReloading = false;
        ReactivateShield();
    }
}

void PlayerShieldHandler::AnimateShieldHit() {
    eng::Transform* sphere = _shieldSphereVisuals.Get();
    if (sphere == nullptr) return;
    eng::Tweens::Kill(sphere);
    if (_shieldSequence) _shieldSequence->Kill();
    // Back to full size first, so hits in quick succession do not start a pulse from a half-grown
    // sphere.
    sphere->SetLocalScale(glm::vec3(1.0f));
    _shieldSequence = eng::Tweens::NewSequence();
    _shieldSequence->Append(eng::TransformTweens::Scale(*sphere, 1.1f, 0.1f));
    _shieldSequence->Append(eng::TransformTweens::Scale(*sphere, 1.0f, 0.1f));
}

void PlayerShieldHandler::AnimateShieldDissappeare() {
    if (eng::Transform* sphere = _shieldSphereVisuals.Get()) eng::TransformTweens::Scale(*sphere, 0.0f, 0.1f);
}

void PlayerShieldHandler::AnimateShieldAppear() {
    if (eng::Transform* sphere = _shieldSphereVisuals.Get()) eng::TransformTweens::Scale(*sphere, 1.0f, 0.1f);
}

/*
 * Runs a projectile's landing spot from warning to blast. Initialize resets the circles and starts
 * the fill tween, whose completion triggers particles, sound and damage, then shrinks the visuals
 * and destroys the object. The pause and resume handlers act on that same tween, so holding it
 * also delays the blast.
 */
#include "combat/siege/BarrelTouchDownArea.h"

#include <algorithm>

#include "combat/siege/LandingCircleFill.h"
#include "combat/siege/SiegeSounds.h"
#include "combat/units/BasicAliveUnit.h"
#include "combat/units/BasicEnemy.h"
#include "combat/units/LevelPauseEvents.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

void BarrelTouchDownArea::Initialize(float barrelFlyTime_Seconds, int damagePoints) {
    _damagePoints = damagePoints;
    if (eng::Transform* visuals = _visualsContainer.Get()) visuals->SetLocalScale(glm::vec3(0.0f));
    if (eng::Transform* fill = _fillCircle.Get()) fill->SetLocalScale(glm::vec3(0.0f));
    // The flag keeps a repeated Initialize from adding the listeners twice.
    if (!_listening) {
        _listening = true;
        LevelPauseEvents::OnPauseEmited().AddListener(*this, [this] { HandlePauseLogic(); });
        LevelPauseEvents::OnResumeEmited().AddListener(*this, [this] { HandleResumeLogic(); });
    }
    AnimateTouchDownArea(barrelFlyTime_Seconds);
}

void BarrelTouchDownArea::AnimateTouchDownArea(float barrelFlyTime_Seconds) {
    // The fill is the clock of the blast: it is what a pause holds.
    _touchDownFillAnimation =
        LandingCircleFill::Start(_visualsContainer.Get(), _fillCircle.Get(), barrelFlyTime_Seconds, *this);
    _touchDownFillAnimation->OnComplete([this] { HandleBarrelTouchDownLogic(); });
}

void BarrelTouchDownArea::HandleBarrelTouchDownLogic() {
    // Particles need both a template name and the container given to Construct; without either,
    // the sound and damage still follow.
    if (!_explosionParticles.empty() && _container != nullptr) {
        if (eng::GameObject* particles = eng::Prefabs::Instantiate(_explosionParticles, *_container))
            particles->GetTransform().SetPosition(GetTransform().GetPosition() + glm::vec3(0.0f, 1.0f, 0.0f));
    }
    LaunchBarrelExplosionSound();
    DamageHeroInSphere();
    // Clearing the pointer makes IsFilling false and turns later pause and resume events into
    // no-ops.
    _touchDownFillAnimation.reset();
    eng::GameObject* self = &GetGameObject();
    eng::Transform* visuals = _visualsContainer.Get();
    // With no visuals there is nothing to shrink, so the object is destroyed at once.
    if (visuals == nullptr) {
        eng::Object::Destroy(self);
        return;
    }
    auto shrink = eng::TransformTweens::Scale(*visuals, 0.0f, SCALE_DURATION);
    // Destruction waits for the shrink to end. This tween is not stored in the member, so the
    // pause handlers do not reach it.
    shrink->SetEase(eng::Ease::InBack).OnComplete([self] { eng::Object::Destroy(self); });
}

void BarrelTouchDownArea::DamageHeroInSphere() {
    // Synchronised before the query so that the overlap test works with current positions.
    eng::Physics::SyncTransforms();
    // The hero is the unit that is not an enemy; however many of its colliders are inside, one hit.
    std::vector<BasicAliveUnit*> hit;
    for (eng::Collider* collider :
         eng::Physics::OverlapSphere(GetTransform().GetPosition(), _damageSphereScale)) {
        BasicAliveUnit* unit = collider->GetGameObject().GetComponent<BasicAliveUnit>();
        // Skips colliders without a unit, enemies and units already dead.
        if (unit == nullptr || dynamic_cast<BasicEnemy*>(unit) != nullptr || unit->IsDead()) continue;
        if (std::find(hit.begin(), hit.end(), unit) != hit.end()) continue;
        hit.push_back(unit);
    }
    // Damage is dealt after the scan, so effects of AcceptDamage cannot disturb the loop over
    // colliders.
    for (BasicAliveUnit* unit : hit)
        unit->AcceptDamage(_damagePoints, true, false, true, WeaponType::General);
}

void BarrelTouchDownArea::LaunchBarrelExplosionSound() {
    SiegeSounds::PlayRandom(_explosionSounds);
}

void BarrelTouchDownArea::HandlePauseLogic() {
    if (_touchDownFillAnimation) _touchDownFillAnimation->Pause();
}

void BarrelTouchDownArea::HandleResumeLogic() {
    if (_touchDownFillAnimation) _touchDownFillAnimation->Play();
}

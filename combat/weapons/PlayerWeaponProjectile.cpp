/*
 * Flies one arrow at an enemy that may be moving. A launch stores the target and both callbacks
 * and starts the flight; each frame then steers toward the enemy's current arrow point. An arrival
 * runs the reach callback and leaves the object alive, while a vanished target runs the die
 * callback and destroys the object.
 */
#include "combat/weapons/PlayerWeaponProjectile.h"

#include "combat/units/BasicEnemy.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"

void PlayerWeaponProjectile::LaunchArrowToTarget(float duration, BasicEnemy* enemy,
                                                 std::function<void()> reachCallback,
                                                 std::function<void()> dieCallback) {
    _thisTarget = enemy;
    _reachCallback = std::move(reachCallback);
    _dieCallback = std::move(dieCallback);
    // Each leg starts from where the arrow is now, so a relaunch after a hit continues from the
    // last impact point.
    _flight.Launch(GetTransform().GetPosition(), duration);
}

void PlayerWeaponProjectile::OverrideCustomTrailColor(const glm::vec4& colour) {
    _trailColor = colour;
    if (eng::MeshRenderer* renderer = _trailRenderer.Get()) renderer->GetMaterial()->SetColor(colour);
}

void PlayerWeaponProjectile::Update() {
    if (!_flight.IsFlying()) return;
    BasicEnemy* target = _thisTarget.Get();
    if (target == nullptr) {
        // The target is gone: the rest of the chain is lost.
        _flight.SetFlying(false);
        if (_dieCallback) _dieCallback();
        eng::Destroy(&GetGameObject());
        return;
    }
    const bool arrived =
        _flight.Advance(eng::Time::DeltaTime(), target->ArrowDestinationPoint()->GetPosition());
    GetTransform().SetPosition(_flight.Position());
    if (arrived && _reachCallback) {
        // The callback may launch the next leg, which replaces the callbacks.
        auto reach = _reachCallback;
        // Calling the local copy keeps the running closure and its captures alive while a relaunch
        // assigns over the member.
        reach();
    }
}

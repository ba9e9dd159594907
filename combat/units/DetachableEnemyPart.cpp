/*
 * Turns a piece of armour from a passive attachment into a loose rigid body and removes it after a
 * while. LaunchPart frees the piece from its enemy, enables its collider, pushes and spins it, and
 * starts the timed removal. The shield variant also keeps its whole object inactive until the
 * launch.
 */
#include "combat/units/DetachableEnemyPart.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

// Switches off the collider and leaves the model as it is, so a worn piece does not collide;
// LaunchPart switches it back on.
void DetachableEnemyPart::HideDetachableModel() {
    if (_collider) _collider->SetEnabled(false);
}

void DetachableEnemyPart::LaunchPart(const glm::vec3& launchDirection) {
    // Detached first, so the piece no longer follows the enemy it came from.
    GetTransform().SetParent(nullptr, true);
    if (_detachPartParticles) _detachPartParticles->Play();
    if (_collider) _collider->SetEnabled(true);
    eng::Rigidbody* body = GetGameObject().GetComponent<eng::Rigidbody>();
    // A body is added just when the piece has none, so a prepared one keeps its settings.
    if (body == nullptr) body = GetGameObject().AddComponent<eng::Rigidbody>();
    body->AddForce(launchDirection * PART_LAUNCH_FORCE, eng::ForceMode::Force);
    body->AddTorque(glm::vec3(eng::Random::Range(-PART_TORQUE_FORCE, PART_TORQUE_FORCE),
                              eng::Random::Range(-PART_TORQUE_FORCE, PART_TORQUE_FORCE),
                              eng::Random::Range(-PART_TORQUE_FORCE, PART_TORQUE_FORCE)),
                    eng::ForceMode::Force);
    DestroyAfterDelay();
}

void DetachableEnemyPart::DestroyAfterDelay() {
    // The piece is scenery once it flies: its clock ignores the level's pause.
    eng::Ref<DetachableEnemyPart> self(this);
    // The piece waits 5000 / 1000 = 5 seconds, then shrinks for 1 second. Both callbacks test
    // `self` because the piece may be destroyed by other means in between.
    eng::Tweens::DelayedCall(STAY_ALIVE_DURATION_MS / 1000.0f, [self] {
        if (!self) return;
        eng::TransformTweens::Scale(self->GetTransform(), 0.0f, SHRINK_DURATION)->OnComplete([self] {
            if (self) eng::Object::Destroy(&self->GetGameObject());
        });
    });
}

void DetachableShield::Initialize() {
    if (_collider) _collider->SetEnabled(false);
    GetGameObject().SetActive(false);
}

void DetachableShield::LaunchPart(const glm::vec3& launchDirection) {
    // The object is activated before the base launch plays particles and applies forces to it.
    GetGameObject().SetActive(true);
    DetachableEnemyPart::LaunchPart(launchDirection);
}

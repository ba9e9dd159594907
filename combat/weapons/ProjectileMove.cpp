/*
 * Carries a projectile forward frame by frame and stops it at the first solid surface that is not
 * its own. Start places the muzzle effect; Update casts a ray over the coming step and either
 * moves the full step or snaps to the contact point and ends the flight. Both effects are separate
 * objects that outlive the projectile and are released by a delayed call.
 */
#include "combat/weapons/ProjectileMove.h"

#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/tween/Tweens.h"
#include "frame/logging/CustomLogger.h"

namespace {

// Counts the root itself as well as its descendants, by climbing the parents until the root or the
// top is reached.
bool IsWithin(const eng::Transform& child, const eng::Transform& root) {
    for (const eng::Transform* t = &child; t != nullptr; t = t->GetParent())
        if (t == &root) return true;
    return false;
}

// Destroys the effect copy once its particle system has played.
void ReleaseAfterItsDuration(eng::GameObject& effect) {
    eng::ParticleSystem* particles = ProjectileMove::EffectParticles(effect);
    // An effect without a particle system gets a delay of zero.
    const float duration = particles != nullptr ? particles->Duration : 0.0f;
    eng::Ref<eng::GameObject> ref(&effect);
    // The delayed call holds a Ref and looks the object up again, since the effect may already
    // have been destroyed by then.
    eng::Tweens::DelayedCall(duration, [ref] {
        if (eng::GameObject* object = ref.Get()) eng::Destroy(object);
    });
}

// The rotation that turns the up direction onto `normal`.
glm::quat FromUpTo(const glm::vec3& normal) {
    const float length = glm::length(normal);
    // A zero-length normal has no direction, so it yields no rotation instead of a division by
    // zero.
    if (length < 1e-6f) return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    const glm::vec3 up(0.0f, 1.0f, 0.0f);
    const glm::vec3 to = normal / length;
    // Rounding can push the dot product slightly beyond 1, where acos would return NaN.
    const float cosine = glm::clamp(glm::dot(up, to), -1.0f, 1.0f);
    // Straight down: half a turn about any horizontal axis.
    if (cosine < -0.999999f) return glm::angleAxis(glm::pi<float>(), glm::vec3(1.0f, 0.0f, 0.0f));
    const glm::vec3 axis = glm::cross(up, to);
    // Only a normal pointing straight up still gives a near-zero axis here; normalizing it would
    // produce NaN.
    if (glm::length(axis) < 1e-6f) return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    // For the normal (1, 0, 0) the cosine is 0 and the axis (0, 0, -1), a quarter turn that
    // carries up onto +X.
    return glm::angleAxis(std::acos(cosine), glm::normalize(axis));
}

}  // namespace

eng::ParticleSystem* ProjectileMove::EffectParticles(eng::GameObject& effect) {
    if (auto* own = effect.GetComponent<eng::ParticleSystem>()) return own;
    const auto& children = effect.GetTransform().Children();
    if (children.empty()) return nullptr;
    return children.front()->GetGameObject().GetComponent<eng::ParticleSystem>();
}

void ProjectileMove::Start() {
    if (!muzzlePrefab) return;
    eng::GameObject* muzzle = muzzlePrefab();
    if (muzzle == nullptr) return;
    muzzle->GetTransform().SetPosition(GetTransform().GetPosition());
    muzzle->GetTransform().SetRotation(GetTransform().GetRotation());  // its forward is the projectile's
    ReleaseAfterItsDuration(*muzzle);
}

void ProjectileMove::Update() {
    // Keeps a projectile that has landed from moving or hitting again if it is updated once more.
    if (_hasHit) return;
    if (speed == 0.0f) {
        CustomLogger::LogMessage("No Speed");
        return;
    }
    const glm::vec3 from = GetTransform().GetPosition();
    const glm::vec3 step = GetTransform().Forward() * speed * eng::Time::DeltaTime();
    glm::vec3 point(0.0f);
    glm::vec3 normal(0.0f);
    if (SweepStep(from, step, point, normal)) {
        // Move to the contact before handling it, so the projectile does not end up beyond the
        // surface.
        GetTransform().SetPosition(point);
        OnFirstCollision(point, normal);
        return;
    }
    GetTransform().SetPosition(from + step);
}

// Writes point and normal only when it returns true.
bool ProjectileMove::SweepStep(const glm::vec3& from, const glm::vec3& step, glm::vec3& point,
                               glm::vec3& normal) const {
    const float distance = glm::length(step);
    // A zero step, as with a delta time of 0, has no direction to normalize.
    if (distance <= 0.0f) return false;
    // A little past the step, so that a face the step ends exactly on counts as met now: the next ray
    // would start on it and miss it.
    for (const eng::RaycastHit& hit :
         eng::Physics::RaycastAll(from, step / distance, distance + SWEEP_SKIN, collisionMask,
                                  eng::QueryTriggerInteraction::Ignore)) {
        // The first acceptable hit wins, so this relies on RaycastAll listing nearer hits first.
        // Asking for all hits lets the ray look past the projectile's own colliders.
        if (hit.HitCollider == nullptr || IsWithin(hit.HitCollider->GetTransform(), GetTransform())) continue;
        point = hit.Point;
        normal = hit.Normal;
        return true;
    }
    return false;
}

void ProjectileMove::OnFirstCollision(const glm::vec3& point, const glm::vec3& normal) {
    _hasHit = true;
    speed = 0.0f;
    // The effect is optional: with no template, or one that returns null, the projectile is still
    // destroyed.
    if (hitPrefab)
        if (eng::GameObject* hit = hitPrefab()) {
            hit->GetTransform().SetPosition(point);
            hit->GetTransform().SetRotation(FromUpTo(normal));
            ReleaseAfterItsDuration(*hit);
        }
    eng::Destroy(&GetGameObject());
}

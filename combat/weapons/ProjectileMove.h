#pragma once

#include <cstdint>
#include <functional>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"

namespace eng {
class GameObject;
class ParticleSystem;
}  // namespace eng

// An effect projectile: flies straight ahead until it meets something solid, with a muzzle flash when it
// appears and a hit effect where it lands. The path of each frame is swept by a ray, so a fast projectile
// cannot pass through a thin wall between two frames.
class ProjectileMove : public eng::Component {
public:
    static constexpr float SWEEP_SKIN = 0.02f;

    float speed = 0.0f;     // world units per second
    float fireRate = 0.0f;  // carried for the scene's use; the flight does not read it
    // Effect templates: each makes one object with a particle system on itself or on its first child.
    std::function<eng::GameObject*()> muzzlePrefab;
    std::function<eng::GameObject*()> hitPrefab;
    // What stops the projectile (triggers never do).
    std::uint32_t collisionMask = 0xFFFFFFFFu;

    void Start() override;
    void Update() override;

    bool HasHit() const { return _hasHit; }

    // The particle system of an effect copy: its own, else its first child's.
    static eng::ParticleSystem* EffectParticles(eng::GameObject& effect);

private:
    // The first solid collider along this frame's step, not counting the projectile's own.
    bool SweepStep(const glm::vec3& from, const glm::vec3& step, glm::vec3& point, glm::vec3& normal) const;
    void OnFirstCollision(const glm::vec3& point, const glm::vec3& normal);

    bool _hasHit = false;
};

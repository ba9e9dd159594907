#pragma once

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/BoxCollider.h"

// An armour piece that leaves its enemy at a health threshold and tumbles away as a rigid body.
class DetachableEnemyPart : public eng::Component {
public:
    static constexpr int STAY_ALIVE_DURATION_MS = 5000;
    static constexpr float PART_LAUNCH_FORCE = 500.0f;
    static constexpr float PART_TORQUE_FORCE = 100.0f;
    static constexpr float SHRINK_DURATION = 1.0f;

    void HideDetachableModel();
    virtual void LaunchPart(const glm::vec3& launchDirection);
    void DestroyAfterDelay();

    eng::Ref<eng::BoxCollider> _collider;
    eng::Ref<eng::ParticleSystem> _detachPartParticles;
};

// The shield a shield robot drops: hidden until it is launched.
class DetachableShield : public DetachableEnemyPart {
public:
    void Initialize();
    void LaunchPart(const glm::vec3& launchDirection) override;
};

/*
 * Declares the catapult that waves steer through IWaveCatapult: Initialize sends it off and
 * LaunchDestroy removes it. Two detectors report the work area and passing enemies, a timer and
 * tweens pace the throws, and scene parts are held as Refs that the code tests before use.
 */
#pragma once

#include <glm/vec3.hpp>

#include "combat/siege/CatapulWorkAreaDetector.h"
#include "combat/siege/EnemyCatapultConfig.h"
#include "combat/siege/EnemyCatapultDetector.h"
#include "combat/siege/InternalTimer.h"
#include "combat/waves/IWaveCatapult.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/tween/Tween.h"

class BasicEnemy;

// A siege vehicle: drives to its work area in front of the wall, catches a passing enemy in its bucket
// and throws it onto the wall next to the hero, again and again, until the next wave is prepared.
class EnemyCatapult : public eng::Component, public IWaveCatapult {
public:
    // Driving comes once, then Ready, Loaded, Throwing, Returning and Reloading repeat in that
    // order, and Leaving ends it.
    enum class CatapultState { Idle, Driving, Ready, Loaded, Throwing, Returning, Reloading, Leaving };

    // Length of one half of the nod and of the platform's dip; twice this should fit into
    // BeforeThrowDuration.
    static constexpr float LOAD_NOD_DURATION = 0.25f;
    static constexpr float TURN_DURATION = 1.0f;
    // Replaces the y of the landing point, whatever the hero's own height is.
    static constexpr float HERO_HEIGHT_ON_WALL = 5.0f;

    eng::Ref<eng::Transform> _catapultHandle;
    eng::Ref<eng::Transform> _bucketSitPoint;
    eng::Ref<eng::Transform> _platform;
    EnemyCatapultConfig _config;
    eng::Ref<EnemyCatapultDetector> _detector;
    eng::Ref<CatapulWorkAreaDetector> _areaDetector;
    eng::Ref<eng::NavMeshAgent> _agentComponent;
    eng::Ref<InternalTimer> _internalTimer;
    eng::Ref<eng::NavMeshObstacle> _obstacleComponent;
    eng::AudioClipPtr _catapultLaunchSound;
    eng::AudioClipPtr _catapultReturnSound;
    eng::AudioClipPtr _catapultReloadFinishSound;
    eng::AudioClipPtr _catapultSit;
    eng::Ref<eng::ParticleSystem> _placeEnemyParticles;
    eng::Ref<eng::ParticleSystem> _launchEnemyParticles;
    eng::Ref<eng::ParticleSystem> _destroyParticles;
    // Local y the platform sinks to when an enemy sits down, before it returns to its local zero.
    float BOTTOM_MOVE_PLATFORM_OFFSET = -0.4f;
    glm::vec3 PLACE_ENEMY_HANDLE_ROTATION{-10.0f, 0.0f, 0.0f};
    glm::vec3 START_HANDLE_ROTATION{0.0f, 0.0f, 0.0f};
    glm::vec3 THROW_HANDLE_ROTATION{90.0f, 0.0f, 0.0f};
    // The facing the catapult turns to at its work area, whichever way it drove in.
    glm::vec3 TARGET_FACE_ROTATION{0.0f, 180.0f, 0.0f};

    void Initialize(eng::Transform* moveToPoint) override;
    void LaunchDestroy() override;

    // What the work-area and bucket triggers report (public so a scene can drive them).
    void DetectCatapultWorkArea();
    // Ignored unless the catapult is ready and the enemy is alive and able to fly.
    void DetectEnemyIntersection(BasicEnemy* enemy);

    CatapultState State() const { return _state; }
    bool IsReadyToWork() const { return _isReadyToWork; }
    bool IsReachedLaunchPoint() const { return _isReachedLaunchPoint; }
    BasicEnemy* EnemyInBucket() const { return _enemyInBucket.Get(); }

private:
    void ThrowEnemy();
    void LaunchEnemy();
    void ReturnHandle();
    void Reload();
    void HandlePause();
    void HandleResume();
    std::function<bool()> Alive();

    // Switches off and on with each throw, whereas _isReachedLaunchPoint stays true until the next
    // Initialize.
    bool _isReadyToWork = false;
    // A Ref, since the enemy can die or vanish while it sits in the bucket.
    eng::Ref<BasicEnemy> _enemyInBucket;
    bool _isReachedLaunchPoint = false;
    glm::vec3 _velocityBeforePause{0.0f};
    eng::Ref<eng::Transform> _moveToPoint;
    eng::TweenPtr _throwAnimation;
    eng::TweenPtr _returnAnimation;
    eng::TweenPtr _turnAnimation;
    CatapultState _state = CatapultState::Idle;
    // Also read when throw and return tweens are created, so that one made during a pause starts
    // held.
    bool _isPaused = false;
    bool _listening = false;
};

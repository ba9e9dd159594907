/*
 * Declares the catapult flight handler, whose seated phase needs no tween and whose thrown phase
 * lives in one sequence.
 */
#pragma once

#include <glm/vec3.hpp>

#include "combat/enemies/IEnemyActionHandler.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/tween/Sequence.h"

class EnemyMasterBrain;

// Seated in a catapult's bucket, then thrown in an arc onto the wall.
class EnemyActionHandler_FlyInCatapult : public eng::Component, public IEnemyActionHandler {
public:
    static constexpr float FLY_JUMP_POWER = 10.0f;

    // Easing of the flight's progress. It runs from 0 at time 0 to 1 at time 1, and an edited
    // curve should still end at 1 for the enemy to land on its target.
    eng::AnimationCurve _curve = eng::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);

    void Initialize(EnemyMasterBrain* enemyBrain);
    void Enter() override;
    void Exit() override;
    void PauseHandler() override;
    void ResumeHandler() override;
    void DetectPlayerMekeRange_Enter() override {}
    void DetectPlayerMekeRange_Exit() override {}
    void LaunchFly(const glm::vec3& flyToPos, float flyDuration);
    void TeleportEnemyToWallPoint();

private:
    EnemyMasterBrain* _enemyBrain = nullptr;
    // Null until LaunchFly, so pausing or resuming a seated enemy does nothing.
    eng::SequencePtr _flyInAirSequence;
};

#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Ref.h"
#include "movement/animator/CharacterAnimator.h"

class CharacterMovementBase;

// Feeds the animator from the movement each frame: "Idle" or "Moving" and the smoothed local velocity.
class CharacterDirectionAnimator : public CharacterAnimator {
public:
    eng::Ref<CharacterMovementBase> _actorMovement;
    float _velocityChangeSpeed = 2.0f;
    float _returnVelocitySpeed = 6.0f;
    float _minVelocityToReturnToIdle = 0.1f;

    const glm::vec3& TargetVelocity() const { return _targetVelocity; }
    const glm::vec3& CurrentVelocity() const { return _currentVelocity; }

protected:
    void OnLateUpdate(float deltaTime) override;

private:
    glm::vec3 _targetVelocity{0.0f};
    glm::vec3 _currentVelocity{0.0f};
};

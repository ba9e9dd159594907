#pragma once

#include <glm/vec2.hpp>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/input/KeyCode.h"
#include "frame/toolkits/dynamics/MoveMode.h"
#include "frame/toolkits/dynamics/QuaternionDynamicHandler.h"
#include "frame/toolkits/dynamics/SpringQuaternionHandler.h"
#include "frame/toolkits/dynamics/SpringVector3Handler.h"
#include "frame/toolkits/dynamics/Vector3DynamicHandler.h"

namespace Quantle::ProceduralEasing {

// Side-by-side comparison: moves `model` toward a target that jumps to a random place, rotation
// and scale when `moveTargetKey` goes down, by tweens, springs or dynamics.
class DynamicTest : public eng::Component {
public:
    eng::Ref<eng::Transform> model;
    eng::Ref<eng::Transform> target;
    eng::KeyCode moveTargetKey = eng::KeyCode::Space;

    // "Dynamics"; each handler carries its own preset.
    Dynamics::Vector3DynamicHandler movementDynamics;
    Dynamics::QuaternionDynamicHandler rotationDynamics;
    Dynamics::Vector3DynamicHandler scaleDynamics;

    // "Spring"
    Springs::SpringVector3Handler movementSpring;
    Springs::SpringQuaternionHandler rotationSpring;
    Springs::SpringVector3Handler scaleSpring;

    // "Tweens": durations in seconds, each eased by its curve.
    float movementDuration = 1.0f;
    eng::AnimationCurve movementCurve = eng::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    float rotationDuration = 1.0f;
    eng::AnimationCurve rotationCurve = eng::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    float scaleDuration = 1.0f;
    eng::AnimationCurve scaleCurve = eng::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);

    // "Stress test"
    MoveMode mode = MoveMode::Tween;
    float positionDistribution = 1.0f;
    glm::vec2 scaleDistribution{0.5f, 1.5f};

    void Start() override;
    void Update() override;

    // Moves the target to a random point of the ball of radius positionDistribution, a random
    // rotation and a random uniform scale; in Tween mode the model then tweens toward it.
    void RandomizeTargets();
};

}  // namespace Quantle::ProceduralEasing

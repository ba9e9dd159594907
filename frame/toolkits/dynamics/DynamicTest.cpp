/*
 * Drives a model's transform toward a target's in one of three ways, chosen by the mode. Springs
 * and dynamics are seeded from the model at start and then stepped on each update with the
 * target's current pose, so they follow it however it was changed. Tweens are launched once, when
 * the target is randomized, and the update does no stepping for them.
 */
#include "frame/toolkits/dynamics/DynamicTest.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "frame/extensions/RandomGeometry.h"

namespace Quantle::ProceduralEasing {

void DynamicTest::Start() {
    if (!model) return;
    switch (mode) {
        case MoveMode::Dynamic:
            movementDynamics.Init(model->GetLocalPosition());
            rotationDynamics.Init(model->GetRotation());
            scaleDynamics.Init(model->GetLocalScale());
            break;
        case MoveMode::Spring:
            // Only Value is seeded; the velocity stays as it was, zero by default. The stored
            // Target plays no part, since Update below passes the target in.
            movementSpring.Value = model->GetLocalPosition();
            rotationSpring.Value = model->GetRotation();
            scaleSpring.Value = model->GetLocalScale();
            break;
        case MoveMode::Tween:
            break;
    }
}

void DynamicTest::Update() {
    // Handled before the step, so the model already heads for the new pose in this update, and
    // before the null check, so the target jumps even without a model.
    if (eng::Input::GetKeyDown(moveTargetKey)) RandomizeTargets();
    if (!model || !target) return;

    const float deltaTime = eng::Time::DeltaTime();
    if (mode == MoveMode::Spring) {
        model->SetLocalPosition(movementSpring.Update(target->GetLocalPosition(), deltaTime));
        model->SetRotation(rotationSpring.Update(target->GetRotation(), deltaTime));
        model->SetLocalScale(scaleSpring.Update(target->GetLocalScale(), deltaTime));
    } else if (mode == MoveMode::Dynamic) {
        model->SetLocalPosition(movementDynamics.Update(target->GetLocalPosition(), deltaTime));
        model->SetRotation(rotationDynamics.Update(target->GetRotation(), deltaTime));
        model->SetLocalScale(scaleDynamics.Update(target->GetLocalScale(), deltaTime));
    }
}

void DynamicTest::RandomizeTargets() {
    if (!target) return;
    target->SetLocalPosition(RandomGeometry::InsideUnitSphere() * positionDistribution);
    target->SetRotation(RandomGeometry::RotationUniform());
    target->SetLocalScale(glm::vec3(1.0f) * eng::Random::Range(scaleDistribution.x, scaleDistribution.y));

    if (mode != MoveMode::Tween || !model) return;
    // Earlier tweens keep running; the newest one writes last.
    const auto ease = [](const eng::AnimationCurve& curve) {
        // The curve is captured by value, so a running tween keeps its own copy and later edits of
        // the component's curve do not reach it.
        return [curve](float t) { return curve.Evaluate(t); };
    };
    eng::TransformTweens::MoveLocal(*model, target->GetLocalPosition(), movementDuration)
        ->SetEase(ease(movementCurve));
    eng::TransformTweens::Rotate(*model, target->GetEulerAngles(), rotationDuration)
        ->SetEase(ease(rotationCurve));
    eng::TransformTweens::Scale(*model, target->GetLocalScale(), scaleDuration)->SetEase(ease(scaleCurve));
}

}  // namespace Quantle::ProceduralEasing

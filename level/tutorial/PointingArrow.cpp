/*
 * Animates one trail arrow and builds its model from two boxes. The active flag drives everything:
 * ShowFrom and Hide act only when they change it, and MoveTo works only while it is set. Hiding
 * clears the flag at once, although the shrinking and the flight back still run, so the arrow can
 * be shown again before they finish. Hidden arrows are scaled to nothing rather than deactivated
 * or destroyed.
 */
#include "level/tutorial/PointingArrow.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

void PointingArrow::MoveTo(const glm::vec3& position, const glm::quat& rotation, bool isInstant) {
    if (!_isActive) return;
    eng::Transform& transform = GetTransform();
    if (isInstant) transform.SetPosition(position);
    // The share of the remaining way depends on the frame time: about a sixth at 60 frames per
    // second, and all of it for a frame of 0.1 s or longer. The clamp keeps a slow frame from
    // overshooting. After an instant jump only the rotation is left to ease.
    const float t = std::clamp(eng::Time::DeltaTime() * 10.0f, 0.0f, 1.0f);
    transform.SetPosition(transform.GetPosition() + (position - transform.GetPosition()) * t);
    transform.SetRotation(glm::slerp(transform.GetRotation(), rotation, t));
}

void PointingArrow::ShowFrom(eng::Transform* target, eng::Transform* lookTarget) {
    if (_isActive) return;
    // A flight left over from the last Hide would go on pulling the arrow toward the hero while it
    // is shown.
    if (_hideMoveRoutine.IsRunning()) StopRoutine(_hideMoveRoutine);
    eng::Transform& transform = GetTransform();
    if (target != nullptr) transform.SetPosition(target->GetPosition());
    if (lookTarget != nullptr) {
        // Flat on the ground: look along the ground toward the target.
        glm::vec3 toward = lookTarget->GetPosition();
        toward.y = transform.GetPosition().y;
        transform.LookAt(toward);
    }
    transform.SetLocalScale(glm::vec3(0.0f));
    ScaleTo(1.0f, showDuration, showCurve);
    _isActive = true;
}

void PointingArrow::Hide(eng::Transform* target, bool isInstant) {
    if (!_isActive) return;
    _isActive = false;
    ScaleTo(0.0f, hideDuration, hideCurve);
    if (!isInstant && target != nullptr)
        _hideMoveRoutine = StartRoutine(MoveToTransform(eng::Ref<eng::Transform>(target)));
}

// The reference is taken by value because the routine outlives the call that started it. The
// target's position is read anew each frame, so the arrow follows a moving hero, and the flight
// ends early if the target is destroyed.
eng::Routine PointingArrow::MoveToTransform(eng::Ref<eng::Transform> target) {
    const glm::vec3 start = GetTransform().GetPosition();
    float elapsed = 0.0f;
    while (elapsed < hideDuration) {
        if (!target) co_return;
        const float t = std::clamp(hideCurve.Evaluate(elapsed / hideDuration), 0.0f, 1.0f);
        GetTransform().SetPosition(start + (target->GetPosition() - start) * t);
        co_yield eng::WaitForNextFrame{};
        elapsed += eng::Time::DeltaTime();
    }
}

void PointingArrow::ScaleTo(float scale, float duration, const eng::AnimationCurve& curve) {
    eng::Transform& transform = GetTransform();
    // Show and hide both scale the same transform, so the earlier tween has to go before the new
    // one starts or the two would fight.
    eng::Tweens::Kill(&transform);
    // The curve is copied into the ease function, which runs long after this call has returned.
    eng::TransformTweens::Scale(transform, scale, duration)->SetEase([curve](float t) {
        return curve.Evaluate(t);
    });
}

void PointingArrow::RegisterTemplate() {
    eng::Prefabs::Register(
        TEMPLATE, [](eng::Container&, eng::Transform* parent) { return &Build(parent)->GetGameObject(); });
}

PointingArrow* PointingArrow::Build(eng::Transform* parent) {
    // One box mesh serves every arrow, while each arrow gets a material of its own, shared by its
    // two bars.
    static std::shared_ptr<eng::Mesh> box;
    if (!box) box = eng::Mesh::CreatePrimitive(eng::PrimitiveType::Box);
    auto material = std::make_shared<eng::Material>();
    material->SetColor({1.0f, 0.82f, 0.15f, 1.0f});
    if (material->HasProperty("_EmissionColor"))
        material->SetColor("_EmissionColor", {0.6f, 0.45f, 0.05f, 1.0f});

    eng::GameObject* root = eng::GameObject::Create("PathHintArrow", parent);
    // Two bars meeting in a point ahead (+z): the left one turned right, the right one left, a hand's breadth
    // above the ground so it never sinks in.
    for (float side : {-1.0f, 1.0f}) {
        eng::GameObject* bar = eng::GameObject::Create(side < 0 ? "BarL" : "BarR", &root->GetTransform());
        eng::Transform& t = bar->GetTransform();
        t.SetLocalPosition({side * 0.2f, 0.08f, 0.0f});
        // The left bar turns by +40 degrees, which carries its front end 0.31 * sin 40 = 0.2 to
        // the right, from x = -0.2 to about 0. The right bar mirrors it, so both fronts meet on
        // the centre line.
        t.SetLocalRotation(glm::angleAxis(glm::radians(-side * 40.0f), glm::vec3(0.0f, 1.0f, 0.0f)));
        t.SetLocalScale({0.16f, 0.06f, 0.62f});
        auto* renderer = bar->AddComponent<eng::MeshRenderer>();
        renderer->SharedMesh = box;
        renderer->SetSharedMaterial(material);
    }
    return root->AddComponent<PointingArrow>();
}

/*
 * Builds a ring of blades and keeps it turning by one endless tween on the pivot. Each new
 * configuration removes the old blades and tween before building its own. EnsureIsDisabled clears
 * the ring and also makes the subscriptions to the pause events, so it has to run once before
 * pausing can stop the turning.
 */
#include "combat/hero/CircleBladeHandler.h"

#include <cmath>
#include <glm/gtc/constants.hpp>
#include <vector>

#include "combat/hero/BladeWidget.h"
#include "combat/units/LevelPauseEvents.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

void CircleBladeHandler::EnsureIsDisabled() {
    DestroyAllBlades();
    if (eng::Transform* pivot = _rotationPoint.Get()) eng::Tweens::Kill(pivot);
    // Dropped so that a later pause or resume does not act on the killed tween.
    _rotationTween.reset();
    // Once per level: the subscriptions stay until the scene ends.
    if (_isSubscribed) return;
    _isSubscribed = true;
    LevelPauseEvents::OnPauseEmited().AddListener(*this, [this] { PauseHandler(); });
    LevelPauseEvents::OnResumeEmited().AddListener(*this, [this] { ResumeHandler(); });
}

void CircleBladeHandler::DestroyAllBlades() {
    eng::Transform* parent = _bladesParent.Get();
    if (parent == nullptr) return;
    // Gathered first, since destroying a child may change the list being walked.
    std::vector<eng::GameObject*> children;
    for (eng::Transform* child : parent->Children()) children.push_back(&child->GetGameObject());
    for (eng::GameObject* child : children) eng::Destroy(child);
}

void CircleBladeHandler::SetCircleBladeConfig(const CircleBladeConfig& config) {
    DestroyAllBlades();
    eng::Transform* pivot = _rotationPoint.Get();
    if (pivot != nullptr) eng::Tweens::Kill(pivot);
    CreateBlades(config);
    if (pivot == nullptr) return;
    // The end angle is the start plus a full turn, say 30 to 390 degrees, so each restart lands on
    // the same heading and shows no jump. Start and end are the same orientation, so a rotation by
    // the shortest way would not turn at all; hence the beyond-360 mode.
    const glm::vec3 start = pivot->GetLocalEulerAngles();
    auto turn = eng::TransformTweens::RotateLocal(*pivot, start + glm::vec3(0.0f, 360.0f, 0.0f),
                                                  config.FullRotationTime, eng::RotateMode::FastBeyond360);
    turn->SetEase(eng::Ease::Linear).SetLoops(-1, eng::LoopType::Restart);
    _rotationTween = turn;
}

void CircleBladeHandler::CreateBlades(const CircleBladeConfig& config) {
    const int n = config.BladesAmount;
    if (n <= 0) return;
    eng::Transform* parent = _bladesParent.Get();
    const glm::vec3 center = GetTransform().GetPosition();
    for (int i = 0; i < n; ++i) {
        // Even spacing over the circle: four blades at radius 1.6 stand at 0, 90, 180 and 270
        // degrees, so the second is 1.6 along z from the centre.
        const float angle = glm::radians(static_cast<float>(i) * 360.0f / static_cast<float>(n));
        const glm::vec3 position =
            center + glm::vec3(std::cos(angle) * _spawnRadius, 0.0f, std::sin(angle) * _spawnRadius);
        // A factory that returns null gets the same plain box as an unset one.
        eng::GameObject* blade = _bladePrefab ? _bladePrefab() : nullptr;
        if (blade == nullptr) {
            blade = eng::GameObject::Create("Blade");
            eng::MeshRenderer::AddPrimitive(*blade, eng::PrimitiveType::Box,
                                            glm::vec4(0.75f, 0.8f, 0.9f, 1.0f));
            blade->GetTransform().SetLocalScale({0.5f, 0.08f, 0.16f});
            blade->AddComponent<eng::BoxCollider>()->SetIsTrigger(true);
            blade->AddComponent<BladeWidget>();
        }
        // The blades circle only through this parent, which has to move with the pivot.
        if (parent != nullptr) blade->GetTransform().SetParent(parent);
        // Placed after parenting, so that position and rotation count in the world and not
        // relative to the parent. The quaternion on the next line is glm's identity, with w first.
        blade->GetTransform().SetPosition(position);
        blade->GetTransform().SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        if (BladeWidget* widget = blade->GetComponent<BladeWidget>())
            widget->Initialize(config.AllBladesDamage);
    }
}

void CircleBladeHandler::PauseHandler() {
    if (_rotationTween) _rotationTween->Pause();
}

void CircleBladeHandler::ResumeHandler() {
    if (_rotationTween) _rotationTween->Play();
}

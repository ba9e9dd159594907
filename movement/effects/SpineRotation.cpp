/*
 * Turns a spine bone by the slope of the character's motion and by a stop lean. Start looks for
 * the character among the parents; SetNewCharacter swaps it, but the lean's event subscriptions
 * move only when Initialize runs afterwards. LateUpdate combines both rotations and multiplies
 * them onto the bone.
 */
#include "movement/effects/SpineRotation.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "movement/character/Character.h"
#include "movement/mover/CharacterDirectionMovement.h"

namespace {
constexpr float RAD_TO_DEG = 57.29578f;

glm::vec3 NormalizedOrZero(const glm::vec3& value) {
    const float length = glm::length(value);
    return length > 1e-5f ? value / length : glm::vec3(0.0f);
}
}  // namespace

void SpineRotation::Start() {
    if (Character* character = GetGameObject().GetComponentInParent<Character>())
        _characterMovement = character->Movement();
    Initialize();
}

void SpineRotation::SetNewCharacter(Character* character) {
    _characterMovement = character ? character->Movement() : nullptr;
}

void SpineRotation::Initialize() {
    // The stop animation still refers to the movement it was last given, so this unsubscribes from
    // the old one even after SetNewCharacter.
    if (_stopAnimationInitialized) _stopAnimation.ClearEvents();
    _stopAnimationInitialized = false;
    if (auto* movement = dynamic_cast<CharacterDirectionMovement*>(_characterMovement.Get())) {
        _stopAnimation.Initialize(movement);
        _stopAnimationInitialized = true;
    }
}

float SpineRotation::PitchAngle(const glm::vec3& positionDelta, bool grounded) {
    const glm::vec3 n = NormalizedOrZero(positionDelta);
    const glm::vec3 f = NormalizedOrZero({n.x, 0.0f, n.z});
    // Zero or purely vertical motion has no horizontal part and gives 0. For (0, -1, 1) the angle
    // is 45 degrees, returned as -45 when grounded and as 45 in the air.
    const float lengths = glm::length(n) * glm::length(f);
    float pitch = 0.0f;
    if (lengths >= 1e-15f) pitch = std::acos(std::clamp(glm::dot(n, f) / lengths, -1.0f, 1.0f)) * RAD_TO_DEG;
    return n.y < 0.0f && grounded ? -pitch : pitch;
}

void SpineRotation::LateUpdate() {
    CharacterMovementBase* movement = _characterMovement.Get();
    if (movement == nullptr) return;
    const float deltaTime = eng::Time::DeltaTime();
    const float angle = PitchAngle(movement->PositionDelta(), movement->IsGrounded());
    glm::quat spin = _spineBoneRotation.CalculateBoneRotation(angle, deltaTime);
    if (_stopAnimationInitialized) spin = spin * _stopAnimation.CalculateRotation(deltaTime);
    if (eng::Transform* bone = _spineBoneRotation.BoneToRotate())
        bone->SetLocalRotation(bone->GetLocalRotation() * spin);
}

void SpineRotation::OnDestroy() {
    if (_stopAnimationInitialized) _stopAnimation.ClearEvents();
}

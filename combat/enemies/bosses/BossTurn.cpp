/*
 * Builds the tween that turns a boss on the level, from a flattened direction made into a rotation
 * and then into Euler angles.
 */
#include "combat/enemies/bosses/BossTurn.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/tween/TransformTweens.h"

eng::TweenPtr BossTurn::Toward(eng::Transform& body, const glm::vec3& target, float duration) {
    glm::vec3 look = target - body.GetPosition();
    look.y = 0.0f;
    if (glm::dot(look, look) < 1e-8f) return nullptr;
    const glm::quat facing = glm::quatLookAtLH(glm::normalize(look), glm::vec3(0.0f, 1.0f, 0.0f));
    return eng::TransformTweens::Rotate(body, eng::Transform::QuatToEuler(facing), duration);
}

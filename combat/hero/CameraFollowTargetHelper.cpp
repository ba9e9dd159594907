#include "combat/hero/CameraFollowTargetHelper.h"

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace {

// Spherical interpolation of two points as vectors from the origin: direction and length each blend.
glm::vec3 Slerp(const glm::vec3& a, const glm::vec3& b, float t) {
    const float la = glm::length(a);
    const float lb = glm::length(b);
    if (la < 1e-6f || lb < 1e-6f) return a + (b - a) * t;
    const glm::vec3 da = a / la;
    const glm::vec3 db = b / lb;
    const float angle = std::acos(std::clamp(glm::dot(da, db), -1.0f, 1.0f));
    const float length = la + (lb - la) * t;
    if (angle < 1e-5f) return (da + (db - da) * t) * length;
    const glm::vec3 dir = (std::sin((1.0f - t) * angle) * da + std::sin(t * angle) * db) / std::sin(angle);
    return dir * length;
}

}  // namespace

void CameraFollowTargetHelper::Update() {
    eng::Transform* target = _targetToFollow.Get();
    eng::Transform* minPoint = _minCameraPosition.Get();
    eng::Transform* maxPoint = _maxCameraPosition.Get();
    if (target == nullptr || minPoint == nullptr || maxPoint == nullptr) return;
    const glm::vec3 own = GetTransform().GetPosition();
    if (!_hasRest) {
        _rest = own;
        _hasRest = true;
    }
    const float x = std::clamp(target->GetPosition().x, minPoint->GetPosition().x, maxPoint->GetPosition().x);
    // The goal keeps the height and depth the camera started at: the arc of the spherical blend lifts the
    // camera a little on every sideways step, and a goal taken from the lifted position would keep it.
    const glm::vec3 goal(x, _rest.y, _rest.z);
    GetTransform().SetPosition(Slerp(own, goal, std::min(1.0f, moveSpeed * eng::Time::DeltaTime())));
}

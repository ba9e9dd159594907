#include "engine/physics/BoxCollider.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>

namespace eng {

void BoxCollider::SetSize(const glm::vec3& size) {
    _size = glm::abs(size);
    MarkShapeDirty();
}

std::unique_ptr<btCollisionShape> BoxCollider::BuildShape(const glm::vec3& scale) {
    const glm::vec3 half = glm::max(_size * scale * 0.5f, glm::vec3(1e-4f));
    auto box = std::make_unique<btBoxShape>(btVector3(half.x, half.y, half.z));
    // Bullet keeps the margin inside the box; a thin box needs a thinner one.
    const float thinnest = std::min({half.x, half.y, half.z});
    box->setMargin(std::min(0.04f, thinnest * 0.5f));
    return box;
}

}  // namespace eng

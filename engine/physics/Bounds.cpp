/*
 * Builds, tests and grows axis-aligned boxes stored as centre and half size. Growing a box and
 * enclosing a mesh both work on corners and convert back through FromMinMax.
 */
#include "engine/physics/Bounds.h"

#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"

namespace eng {

Bounds Bounds::FromMinMax(const glm::vec3& min, const glm::vec3& max) {
    // Corners (0, 0, 0) and (4, 2, 2) give centre and half size (2, 1, 1). If min exceeds max on
    // an axis, the half size is negative and Contains is false for every point.
    return Bounds{(min + max) * 0.5f, (max - min) * 0.5f};
}

Bounds Bounds::OfMesh(const Mesh& mesh, const Transform& transform) {
    const glm::mat4 toWorld = transform.LocalToWorldMatrix();
    if (mesh.Positions.empty()) return Bounds{glm::vec3(toWorld[3]), glm::vec3(0.0f)};
    // Starting from a real vertex keeps the world origin out of a box that does not reach it.
    glm::vec3 min(toWorld * glm::vec4(mesh.Positions.front(), 1.0f));
    glm::vec3 max = min;
    for (const glm::vec3& p : mesh.Positions) {
        const glm::vec3 w(toWorld * glm::vec4(p, 1.0f));
        min = glm::min(min, w);
        max = glm::max(max, w);
    }
    return FromMinMax(min, max);
}

bool Bounds::Contains(const glm::vec3& point) const {
    const glm::vec3 d = glm::abs(point - Center);
    return d.x <= Extents.x && d.y <= Extents.y && d.z <= Extents.z;
}

bool Bounds::Intersects(const Bounds& other) const {
    const glm::vec3 a = Min(), b = Max(), c = other.Min(), d = other.Max();
    return a.x <= d.x && c.x <= b.x && a.y <= d.y && c.y <= b.y && a.z <= d.z && c.z <= b.z;
}

void Bounds::Encapsulate(const glm::vec3& point) {
    *this = FromMinMax(glm::min(Min(), point), glm::max(Max(), point));
}

void Bounds::Encapsulate(const Bounds& other) {
    *this = FromMinMax(glm::min(Min(), other.Min()), glm::max(Max(), other.Max()));
}

}  // namespace eng

#pragma once

#include <glm/glm.hpp>

namespace eng {

class Mesh;
class Transform;

/// An axis-aligned box in world space: a centre and half its size on each axis.
struct Bounds {
    glm::vec3 Center{0.0f};
    glm::vec3 Extents{0.0f};

    /// The box from its two corners.
    static Bounds FromMinMax(const glm::vec3& min, const glm::vec3& max);
    /// The world box around every vertex of `mesh` placed by `transform` (exact for any rotation and scale);
    /// an empty mesh gives a zero box at the transform's position.
    static Bounds OfMesh(const Mesh& mesh, const Transform& transform);

    /// The smallest corner.
    glm::vec3 Min() const { return Center - Extents; }
    /// The largest corner.
    glm::vec3 Max() const { return Center + Extents; }
    /// Full size on each axis.
    glm::vec3 Size() const { return Extents * 2.0f; }
    /// True when `point` is inside or on the box.
    bool Contains(const glm::vec3& point) const;
    /// True when the two boxes overlap or touch.
    bool Intersects(const Bounds& other) const;
    /// Grows the box to hold `point`.
    void Encapsulate(const glm::vec3& point);
    /// Grows the box to hold `other`.
    void Encapsulate(const Bounds& other);
};

}  // namespace eng

#pragma once

#include <glm/vec3.hpp>
#include <memory>

#include "engine/core/Component.h"

namespace eng {

class Mesh;
struct NavMeshGeometry;

/// Marks its object's geometry for the navigation mesh bake (NavMeshSurface::BuildNavMesh): a box in
/// the object's local space, or a mesh (the object's MeshRenderer mesh when none is set). Only sources
/// that are enabled on active objects when the bake runs count; moving one later changes nothing until
/// the next bake.
class NavMeshSource : public Component {
public:
    /// What shape the source adds.
    enum class SourceShape { Box, Mesh };

    /// The shape (a box by default).
    SourceShape Shape = SourceShape::Box;
    /// Box centre in local space.
    glm::vec3 Center{0.0f};
    /// Box size in local space (a unit cube, as the box primitive).
    glm::vec3 Size{1.0f};
    /// The mesh of a Mesh source; null: the MeshRenderer on the same object.
    std::shared_ptr<const Mesh> SourceMesh;
    /// True: agents walk on its upward faces; false: it only blocks.
    bool Walkable = true;

    /// Appends the source's triangles in world space. A mesh source without a mesh adds nothing and logs a
    /// warning.
    void AppendTo(NavMeshGeometry& geometry) const;
};

}  // namespace eng

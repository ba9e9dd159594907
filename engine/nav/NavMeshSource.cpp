/*
 * Turns one source into world-space triangles appended to a shared geometry buffer, so several
 * sources can fill the same buffer one after another. Vertices go in first, through the object's
 * local-to-world matrix; the triangles then refer to them by local index plus the vertex count
 * found on entry. A box is generated from its centre and size, while a mesh is copied from the
 * source's own mesh or, failing that, from the renderer on the same object.
 */
#include "engine/nav/NavMeshSource.h"

#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshGeometry.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

namespace eng {

namespace {

void AddVertex(NavMeshGeometry& geometry, const glm::vec3& p) {
    geometry.Vertices.insert(geometry.Vertices.end(), {p.x, p.y, p.z});
}

// Our meshes and Recast agree: the outward normal is (b - a) x (c - a), so triangles go in unchanged.
void AddTriangle(NavMeshGeometry& geometry, int base, int a, int b, int c, bool walkable) {
    geometry.Triangles.insert(geometry.Triangles.end(), {base + a, base + b, base + c});
    // One flag goes in with each three indices, so flag n belongs to indices 3n to 3n + 2.
    geometry.Walkable.push_back(walkable);
}

}  // namespace

void NavMeshSource::AppendTo(NavMeshGeometry& geometry) const {
    const glm::mat4 toWorld = GetTransform().LocalToWorldMatrix();
    // Must be read before any vertex is added: with 100 vertices already there, local index 3
    // becomes 103.
    const int base = geometry.VertexCount();
    if (Shape == SourceShape::Box) {
        const glm::vec3 h = Size * 0.5f;
        for (int i = 0; i < 8; ++i) {
            // Bits 0, 1 and 2 of i pick the positive side on x, y and z, so corner 5 (binary 101)
            // is (+x, -y, +z). FACES depends on this numbering.
            const glm::vec3 corner(i & 1 ? h.x : -h.x, i & 2 ? h.y : -h.y, i & 4 ? h.z : -h.z);
            AddVertex(geometry, glm::vec3(toWorld * glm::vec4(Center + corner, 1.0f)));
        }
        // Outward-facing as the engine's meshes, two per face: -x, +x, -y, +y, -z, +z.
        static constexpr std::array<std::array<int, 3>, 12> FACES{{{0, 4, 6},
                                                                   {0, 6, 2},
                                                                   {1, 3, 7},
                                                                   {1, 7, 5},
                                                                   {0, 1, 5},
                                                                   {0, 5, 4},
                                                                   {2, 6, 7},
                                                                   {2, 7, 3},
                                                                   {0, 2, 3},
                                                                   {0, 3, 1},
                                                                   {4, 5, 7},
                                                                   {4, 7, 6}}};
        for (const auto& f : FACES) AddTriangle(geometry, base, f[0], f[1], f[2], Walkable);
        return;
    }
    const Mesh* mesh = SourceMesh.get();
    if (!mesh) {
        if (const auto* renderer = GetComponent<MeshRenderer>()) mesh = renderer->SharedMesh.get();
    }
    if (!mesh) {
        Log::Warning("NavMeshSource '" + GetName() + "': no mesh to add to the navigation mesh");
        return;
    }
    for (const glm::vec3& p : mesh->Positions) AddVertex(geometry, glm::vec3(toWorld * glm::vec4(p, 1.0f)));
    // Testing i + 2 leaves out an incomplete triangle at the end: of 7 indices, only the first 6
    // are used.
    for (std::size_t i = 0; i + 2 < mesh->Indices.size(); i += 3) {
        AddTriangle(geometry, base, static_cast<int>(mesh->Indices[i]),
                    static_cast<int>(mesh->Indices[i + 1]), static_cast<int>(mesh->Indices[i + 2]), Walkable);
    }
}

}  // namespace eng

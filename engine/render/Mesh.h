#pragma once

#include <cstdint>
#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <vector>

namespace eng {

/// The built-in shapes.
enum class PrimitiveType { Box, Sphere, Capsule, Cylinder, Plane };

/// Triangles with normals, in the object's local space.
class Mesh {
public:
    /// Makes a unit primitive centred on the origin: box 1x1x1, sphere diameter 1, capsule
    /// and cylinder height 2 and diameter 1 along y, plane 10x10 facing +y.
    static std::shared_ptr<Mesh> CreatePrimitive(PrimitiveType type);

    /// Vertex positions.
    std::vector<glm::vec3> Positions;
    /// One normal per vertex.
    std::vector<glm::vec3> Normals;
    /// Counter-clockwise triangles.
    std::vector<uint32_t> Indices;
    /// A morph target: offsets of every vertex position at full weight (100).
    struct BlendShape {
        std::string Name;
        std::vector<glm::vec3> DeltaPositions;
    };
    /// The mesh's morph targets, by index.
    std::vector<BlendShape> BlendShapes;

    /// A number that no other mesh of the run has; backends key their buffers by it.
    uint64_t Id() const { return _id; }
    Mesh();

private:
    uint64_t _id;
};

}  // namespace eng

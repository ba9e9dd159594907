/*
 * Checks the primitive meshes by their geometry alone: which way the triangles are wound, and how
 * far the vertices reach along each axis.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/render/Mesh.h"

TEST(Primitives, EveryTriangleFacesOutwards) {
    using eng::PrimitiveType;
    for (PrimitiveType type : {PrimitiveType::Box, PrimitiveType::Sphere, PrimitiveType::Capsule,
                               PrimitiveType::Cylinder, PrimitiveType::Plane}) {
        const auto mesh = eng::Mesh::CreatePrimitive(type);
        ASSERT_EQ(mesh->Positions.size(), mesh->Normals.size());
        ASSERT_EQ(mesh->Indices.size() % 3, 0u);
        int wrong = 0;
        for (size_t i = 0; i < mesh->Indices.size(); i += 3) {
            const glm::vec3 a = mesh->Positions[mesh->Indices[i]], b = mesh->Positions[mesh->Indices[i + 1]],
                            c = mesh->Positions[mesh->Indices[i + 2]];
            // The cross product points to the side from which a, b, c run counter-clockwise. The
            // three vertex normals are summed without normalising, since only the sign of the dot
            // product counts.
            const glm::vec3 face = glm::cross(b - a, c - a);
            // A triangle without area has no direction; its dot product could come out as 0 and be
            // counted as wrong.
            if (glm::length(face) < 1e-7f) continue;  // the poles' collapsed triangles
            const glm::vec3 normal = mesh->Normals[mesh->Indices[i]] + mesh->Normals[mesh->Indices[i + 1]] +
                                     mesh->Normals[mesh->Indices[i + 2]];
            if (glm::dot(face, normal) <= 0.0f) ++wrong;
        }
        EXPECT_EQ(wrong, 0) << static_cast<int>(type);
    }
}

TEST(Primitives, UnitSizes) {
    struct Case {
        eng::PrimitiveType Type;
        glm::vec3 Extent;
    };
    for (const Case& c : {Case{eng::PrimitiveType::Box, {0.5f, 0.5f, 0.5f}},
                          Case{eng::PrimitiveType::Sphere, {0.5f, 0.5f, 0.5f}},
                          Case{eng::PrimitiveType::Capsule, {0.5f, 1.0f, 0.5f}},
                          Case{eng::PrimitiveType::Cylinder, {0.5f, 1.0f, 0.5f}},
                          Case{eng::PrimitiveType::Plane, {5.0f, 0.0f, 5.0f}}}) {
        glm::vec3 extent(0.0f);
        const auto mesh = eng::Mesh::CreatePrimitive(c.Type);
        // Keeps the largest absolute coordinate per axis, which is half the size of a mesh centred
        // on the origin. A y of 1.0 therefore means a capsule 2 high, and 5.0 in x and z a plane
        // of 10 by 10.
        for (const auto& p : mesh->Positions) extent = glm::max(extent, glm::abs(p));
        EXPECT_NEAR(extent.x, c.Extent.x, 1e-4f);
        EXPECT_NEAR(extent.y, c.Extent.y, 1e-4f);
        EXPECT_NEAR(extent.z, c.Extent.z, 1e-4f);
    }
}

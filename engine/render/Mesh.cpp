/*
 * Builds the primitive shapes from three helpers that append flat quads, surfaces of revolution
 * and discs to a mesh. Each helper offsets its indices by the vertex count it finds, so calls can
 * be combined on one mesh, as the cylinder does. Positions and normals are pushed in pairs to stay
 * the same length.
 */
#include "engine/render/Mesh.h"

#include <atomic>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

namespace eng {

namespace {

constexpr float PI = 3.14159265358979f;
// Atomic, so meshes made on different threads still get different ids; numbering starts at 1.
std::atomic<uint64_t> g_nextId{1};

// u and v are half-edges, so a length of 0.5 gives a side of 1. Their cross product u x v must
// point along normal, or the triangles wind the wrong way.
void AddQuadFace(Mesh& mesh, glm::vec3 normal, glm::vec3 u, glm::vec3 v, glm::vec3 centre) {
    const auto base = static_cast<uint32_t>(mesh.Positions.size());
    const glm::vec3 corners[4] = {centre - u - v, centre + u - v, centre + u + v, centre - u + v};
    for (auto c : corners) {
        mesh.Positions.push_back(c);
        mesh.Normals.push_back(normal);
    }
    for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) mesh.Indices.push_back(base + i);
}

// A ring-and-segment surface of revolution around y; profile gives (radius, y, normal) per ring.
void AddLathe(Mesh& mesh, const std::vector<std::pair<glm::vec2, glm::vec2>>& profile, int segments) {
    const auto base = static_cast<uint32_t>(mesh.Positions.size());
    for (const auto& [point, normal] : profile) {
        // The last vertex repeats the first one's angle, so 24 segments give 25 vertices per ring
        // and the index loop needs no wrap-around.
        for (int s = 0; s <= segments; ++s) {
            const float a = 2.0f * PI * s / segments;
            const float c = std::cos(a), sn = std::sin(a);
            mesh.Positions.push_back({point.x * c, point.y, point.x * sn});
            // The tiny offset would keep normalize from dividing by zero on a zero normal.
            mesh.Normals.push_back(
                glm::normalize(glm::vec3(normal.x * c, normal.y, normal.x * sn) + glm::vec3(1e-9f)));
        }
    }
    const auto stride = static_cast<uint32_t>(segments + 1);
    for (uint32_t r = 0; r + 1 < profile.size(); ++r) {
        for (uint32_t s = 0; s < static_cast<uint32_t>(segments); ++s) {
            // The profile must run from bottom to top for these triangles to face outwards. With
            // base 0 and 24 segments, the first quad has a = 0 and b = 25, giving triangles 0, 25,
            // 1 and 1, 25, 26.
            const uint32_t a = base + r * stride + s, b = a + stride;
            for (uint32_t i : {a, b, a + 1, a + 1, b, b + 1}) mesh.Indices.push_back(i);
        }
    }
}

// Adds its own rim vertices instead of sharing the wall's, because the cap needs a vertical normal
// for a hard edge.
void AddCap(Mesh& mesh, float y, float radius, bool up, int segments) {
    const auto centre = static_cast<uint32_t>(mesh.Positions.size());
    const glm::vec3 normal(0.0f, up ? 1.0f : -1.0f, 0.0f);
    mesh.Positions.push_back({0.0f, y, 0.0f});
    mesh.Normals.push_back(normal);
    for (int s = 0; s <= segments; ++s) {
        const float a = 2.0f * PI * s / segments;
        mesh.Positions.push_back({radius * std::cos(a), y, radius * std::sin(a)});
        mesh.Normals.push_back(normal);
    }
    for (uint32_t s = 0; s < static_cast<uint32_t>(segments); ++s) {
        // Rim vertex s sits at centre + 1 + s. The angle grows from +x towards +z, which is
        // clockwise seen from above, so the upper cap takes the rim in reverse.
        if (up) {
            for (uint32_t i : {centre, centre + s + 2, centre + s + 1}) mesh.Indices.push_back(i);
        } else {
            for (uint32_t i : {centre, centre + s + 1, centre + s + 2}) mesh.Indices.push_back(i);
        }
    }
}

}  // namespace

Mesh::Mesh() : _id(g_nextId++) {}

std::shared_ptr<Mesh> Mesh::CreatePrimitive(PrimitiveType type) {
    auto mesh = std::make_shared<Mesh>();
    const int segments = 24;
    switch (type) {
        case PrimitiveType::Box:
            AddQuadFace(*mesh, {1, 0, 0}, {0, 0, -0.5f}, {0, 0.5f, 0}, {0.5f, 0, 0});
            AddQuadFace(*mesh, {-1, 0, 0}, {0, 0, 0.5f}, {0, 0.5f, 0}, {-0.5f, 0, 0});
            AddQuadFace(*mesh, {0, 1, 0}, {0.5f, 0, 0}, {0, 0, -0.5f}, {0, 0.5f, 0});
            AddQuadFace(*mesh, {0, -1, 0}, {0.5f, 0, 0}, {0, 0, 0.5f}, {0, -0.5f, 0});
            AddQuadFace(*mesh, {0, 0, 1}, {0.5f, 0, 0}, {0, 0.5f, 0}, {0, 0, 0.5f});
            AddQuadFace(*mesh, {0, 0, -1}, {-0.5f, 0, 0}, {0, 0.5f, 0}, {0, 0, -0.5f});
            break;
        case PrimitiveType::Plane:
            AddQuadFace(*mesh, {0, 1, 0}, {5.0f, 0, 0}, {0, 0, -5.0f}, {0, 0, 0});
            break;
        case PrimitiveType::Sphere:
        case PrimitiveType::Capsule: {
            const float r = 0.5f;
            const float half = type == PrimitiveType::Capsule ? 0.5f : 0.0f;
            std::vector<std::pair<glm::vec2, glm::vec2>> profile;
            const int rings = 12;
            for (int i = 0; i <= rings; ++i) {
                // Climbs from -90 to 90 degrees in steps of 15, the bottom-to-top order AddLathe
                // needs. The unit vector n serves both as the direction from the centre and as the
                // normal.
                const float phi = -PI / 2 + PI * i / rings;
                const glm::vec2 n(std::cos(phi), std::sin(phi));
                const float offset = phi < 0 ? -half : half;
                profile.push_back({{r * n.x, r * n.y + offset}, n});
                if (half > 0 && i == rings / 2) profile.push_back({{r * n.x, r * n.y + half}, n});
            }
            AddLathe(*mesh, profile, segments);
            break;
        }
        case PrimitiveType::Cylinder:
            // Two rings are enough for a straight wall; their horizontal normals shade it as
            // round.
            AddLathe(*mesh, {{{0.5f, -1.0f}, {1, 0}}, {{0.5f, 1.0f}, {1, 0}}}, segments);
            AddCap(*mesh, 1.0f, 0.5f, true, segments);
            AddCap(*mesh, -1.0f, 0.5f, false, segments);
            break;
    }
    return mesh;
}

}  // namespace eng

#pragma once

#include <functional>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <vector>

namespace eng {

/// Debug lines in world space, collected by the gizmo pass: the render system runs every
/// drawer once per camera with Camera::Current set, and keeps the lines of the last frame.
class Gizmos {
public:
    struct Line {
        glm::vec3 From;
        glm::vec3 To;
        glm::vec4 Color;
    };

    /// The colour of lines drawn from now on.
    static glm::vec4 color;

    /// Adds a line from `from` to `to` in world space.
    static void DrawLine(const glm::vec3& from, const glm::vec3& to);
    /// Lines added in the last gizmo pass (and since).
    static const std::vector<Line>& Lines();

    /// Adds a drawer that the gizmo pass calls; returns its id.
    static int AddDrawer(std::function<void()> drawer);
    /// Removes a drawer.
    static void RemoveDrawer(int id);
    /// Render-system side: BeginPass drops the lines of the last pass (those added since stay, to be
    /// drawn in this one), RunDrawers runs every drawer (once per camera), EndPass marks the pass's end.
    static void BeginPass();
    static void RunDrawers();
    static void EndPass();
    /// Back to no lines and no drawers (tests).
    static void Reset();
};

}  // namespace eng

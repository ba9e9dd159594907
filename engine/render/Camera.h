#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <vector>

#include "engine/core/Component.h"

namespace eng {

/// What a camera clears its view with before drawing.
enum class CameraClearFlags { SolidColor, Depth, Nothing };

/// A ray in world space.
struct Ray {
    glm::vec3 Origin{0.0f};
    glm::vec3 Direction{0.0f, 0.0f, 1.0f};
};

/// Draws the scene from its transform, looking along local +Z. Cameras draw in ascending Depth;
/// the main camera is the first enabled one tagged "MainCamera".
class Camera : public Component {
public:
    /// Vertical field of view in degrees (perspective).
    float FieldOfView = 60.0f;
    /// Near clip distance.
    float NearClipPlane = 0.3f;
    /// Far clip distance.
    float FarClipPlane = 1000.0f;
    /// Draws with an orthographic projection when true.
    bool Orthographic = false;
    /// Half the vertical view size in world units (orthographic).
    float OrthographicSize = 5.0f;
    /// Order among cameras: lower draws first.
    float Depth = 0.0f;
    /// What is cleared first.
    CameraClearFlags ClearFlags = CameraClearFlags::SolidColor;
    /// Colour of a solid-colour clear.
    glm::vec4 BackgroundColor{0.19f, 0.3f, 0.47f, 1.0f};

    /// The main camera, or null when no enabled camera carries the "MainCamera" tag.
    static Camera* Main();
    /// Every enabled camera, in ascending Depth.
    static std::vector<Camera*> AllCameras();
    /// The camera being rendered now (while the render system draws it), or null.
    static Camera* Current();
    /// Render-system side: the camera being rendered (null when done).
    static void SetCurrent(Camera* camera);

    /// World-to-camera matrix (right-handed, looking down -Z as GL expects).
    glm::mat4 ViewMatrix() const;
    /// Projection for the current screen's aspect.
    glm::mat4 ProjectionMatrix() const;
    /// A world point in screen pixels (z: distance in front of the camera).
    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    /// A world point in viewport coordinates (0 to 1 across the view; z: distance in front of the camera).
    glm::vec3 WorldToViewportPoint(const glm::vec3& world) const;
    /// A screen point (pixels, z the distance in front of the camera) in world space.
    glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
    /// The ray from the camera through a screen point.
    Ray ScreenPointToRay(const glm::vec3& screen) const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
};

}  // namespace eng

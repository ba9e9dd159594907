#pragma once

#include <vector>

namespace eng {

class Camera;
class ParticleSystem;
class UiBatch;
struct Sprite;

/// Draws live particles as camera-facing quads of one atlas sprite, all in one batch under the main
/// camera's view, in that camera's world pass: meshes in front hide them, and they write no depth.
class ParticleRenderer {
public:
    /// The sprite particles are drawn with.
    static constexpr const char* SPRITE_NAME = "Circle";

    /// Adds one quad per live particle of `systems`, facing `camera`; each fades out over its life.
    static void Populate(UiBatch& batch, const std::vector<ParticleSystem*>& systems, const Camera& camera,
                         const Sprite& sprite);
    /// Hooks the drawing into the running application's render system (once; nothing without one).
    static void Install();
};

}  // namespace eng

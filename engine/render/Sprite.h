#pragma once

#include <glm/vec4.hpp>
#include <string>

#include "engine/render/TextureAtlas.h"

namespace eng {

/// A named picture in the UI atlas.
struct Sprite {
    std::string Name;
    AtlasRect Rect;
    /// Texture coordinates: x,y the top-left corner, z,w the bottom-right corner.
    glm::vec4 Uv{0.0f};
    /// Nine-slice borders in pixels: x left, y bottom, z right, w top.
    glm::vec4 Border{0.0f};
    /// Size in pixels.
    float Width() const { return static_cast<float>(Rect.Width); }
    /// Size in pixels.
    float Height() const { return static_cast<float>(Rect.Height); }
};

}  // namespace eng

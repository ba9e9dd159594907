#pragma once

#include <cstdint>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <vector>

namespace eng {

/// One vertex of the 2D pass.
struct UiVertex {
    glm::vec3 Position{0.0f};
    glm::vec2 Uv{0.0f};
    uint32_t Color = 0xFFFFFFFFu;
};

/// A range of indices drawn with one matrix (one draw call), optionally cut to a rectangle.
struct UiDrawCommand {
    glm::mat4 ViewProjection{1.0f};
    uint32_t FirstIndex = 0;
    uint32_t IndexCount = 0;
    /// True when only the part inside Clip is drawn.
    bool Clipped = false;
    /// The drawn part, in normalised device coordinates: x0, y0, x1, y1 (-1 .. 1, y up).
    glm::vec4 Clip{-1.0f, -1.0f, 1.0f, 1.0f};
};

/// The UI's geometry for one frame: every sprite and glyph shares the atlas, so a new draw
/// call starts only where the matrix or the clip rectangle changes (a canvas drawn by another
/// camera, a masked scroll view).
class UiBatch {
public:
    /// Drops everything added.
    void Clear();
    /// Starts drawing with `viewProjection`; merges into the last call when it is the same.
    void SetMatrix(const glm::mat4& viewProjection);
    /// Cuts what is added from now on to `clip` (normalised device coordinates x0, y0, x1, y1); an
    /// empty rectangle (x1 <= x0 or y1 <= y0) draws nothing.
    void SetClip(const glm::vec4& clip);
    /// Draws what is added from now on uncut.
    void ClearClip();
    /// True while a clip rectangle is set.
    bool HasClip() const { return _clipped; }
    /// The clip rectangle set (meaningful while HasClip).
    const glm::vec4& Clip() const { return _clip; }
    /// Adds a quad given its corners in the order bottom-left, top-left, top-right, bottom-right.
    void AddQuad(const glm::vec3 corners[4], const glm::vec2 uvs[4], const glm::vec4& color);
    /// Adds a triangle fan around corners[0].
    void AddFan(const std::vector<glm::vec3>& points, const std::vector<glm::vec2>& uvs,
                const glm::vec4& color);

    /// The vertices of the frame.
    const std::vector<UiVertex>& Vertices() const { return _vertices; }
    /// The indices of the frame.
    const std::vector<uint32_t>& Indices() const { return _indices; }
    /// The draw calls of the frame (empty ones removed).
    const std::vector<UiDrawCommand>& Commands() const { return _commands; }
    /// Packs a colour into the vertex format (RGBA8, red in the low byte).
    static uint32_t Pack(const glm::vec4& color);

private:
    std::vector<UiVertex> _vertices;
    std::vector<uint32_t> _indices;
    std::vector<UiDrawCommand> _commands;
    void StartCommand();

    glm::mat4 _matrix{1.0f};
    bool _clipped = false;
    glm::vec4 _clip{-1.0f, -1.0f, 1.0f, 1.0f};
};

}  // namespace eng

/*
 * Collects quads and fans into one vertex list and one index list, split into index ranges that
 * share a matrix and clip. The setters store their state and call StartCommand, which reuses the
 * last range or opens a new one; the adders append geometry and grow the last range. Indices are
 * appended only at the end, so each range stays contiguous.
 */
#include "engine/render/UiBatch.h"

#include <algorithm>
#include <cmath>

namespace eng {

uint32_t UiBatch::Pack(const glm::vec4& color) {
    auto byte = [](float v) {
        return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    };
    // Halves round up, 0.5 * 255 = 127.5 becoming 128, so (1, 0.5, 0, 1) packs to 0xFF0080FF.
    return byte(color.r) | (byte(color.g) << 8) | (byte(color.b) << 16) | (byte(color.a) << 24);
}

// The matrix survives, so geometry added before the next SetMatrix is drawn with the last one.
void UiBatch::Clear() {
    _vertices.clear();
    _indices.clear();
    _commands.clear();
    _clipped = false;
}

void UiBatch::StartCommand() {
    if (!_commands.empty()) {
        UiDrawCommand& last = _commands.back();
        const bool sameClip = last.Clipped == _clipped && (!_clipped || last.Clip == _clip);
        if (last.ViewProjection == _matrix && sameClip) return;
        // Nothing was added under the last command, so it takes the new state; its FirstIndex
        // still equals the index count.
        if (last.IndexCount == 0) {
            last.ViewProjection = _matrix;
            last.Clipped = _clipped;
            last.Clip = _clip;
            return;
        }
    }
    UiDrawCommand command;
    command.ViewProjection = _matrix;
    command.FirstIndex = static_cast<uint32_t>(_indices.size());
    command.Clipped = _clipped;
    command.Clip = _clip;
    _commands.push_back(command);
}

void UiBatch::SetMatrix(const glm::mat4& viewProjection) {
    _matrix = viewProjection;
    StartCommand();
}

void UiBatch::SetClip(const glm::vec4& clip) {
    _clipped = true;
    _clip = clip;
    StartCommand();
}

void UiBatch::ClearClip() {
    _clipped = false;
    StartCommand();
}

void UiBatch::AddQuad(const glm::vec3 corners[4], const glm::vec2 uvs[4], const glm::vec4& color) {
    if (_clipped && (_clip.z <= _clip.x || _clip.w <= _clip.y)) return;  // cut away whole
    if (_commands.empty()) StartCommand();
    const uint32_t packed = Pack(color);
    const auto base = static_cast<uint32_t>(_vertices.size());
    for (int i = 0; i < 4; ++i) _vertices.push_back(UiVertex{corners[i], uvs[i], packed});
    // Both triangles share the diagonal from corner 0 to corner 2; with 8 vertices already stored
    // the indices are 8, 9, 10, 8, 10, 11.
    for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) _indices.push_back(base + i);
    _commands.back().IndexCount += 6;
}

void UiBatch::AddFan(const std::vector<glm::vec3>& points, const std::vector<glm::vec2>& uvs,
                     const glm::vec4& color) {
    if (points.size() < 3 || uvs.size() != points.size()) return;
    if (_clipped && (_clip.z <= _clip.x || _clip.w <= _clip.y)) return;
    if (_commands.empty()) StartCommand();
    const uint32_t packed = Pack(color);
    const auto base = static_cast<uint32_t>(_vertices.size());
    for (size_t i = 0; i < points.size(); ++i) _vertices.push_back(UiVertex{points[i], uvs[i], packed});
    for (uint32_t i = 1; i + 1 < points.size(); ++i) {
        _indices.push_back(base);
        _indices.push_back(base + i);
        _indices.push_back(base + i + 1);
    }
    // Five points give three triangles, so 9 indices; the size check above keeps the unsigned
    // subtraction from wrapping.
    _commands.back().IndexCount += static_cast<uint32_t>((points.size() - 2) * 3);
}

}  // namespace eng

#include "engine/render/UiBatch.h"

#include <algorithm>
#include <cmath>

namespace eng {

void UiBatch::Clear() {
    _vertices.clear();
    _indices.clear();
    _commands.clear();
}

uint32_t UiBatch::Pack(const glm::vec4& color) {
    auto byte = [](float v) {
        return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    };
    return byte(color.r) | (byte(color.g) << 8) | (byte(color.b) << 16) | (byte(color.a) << 24);
}

void UiBatch::SetMatrix(const glm::mat4& viewProjection) {
    _matrix = viewProjection;
    if (!_commands.empty() && _commands.back().ViewProjection == viewProjection) return;
    if (!_commands.empty() && _commands.back().IndexCount == 0) {
        _commands.back().ViewProjection = viewProjection;
        return;
    }
    _commands.push_back(UiDrawCommand{viewProjection, static_cast<uint32_t>(_indices.size()), 0});
}

void UiBatch::AddQuad(const glm::vec3 corners[4], const glm::vec2 uvs[4], const glm::vec4& color) {
    if (_commands.empty()) SetMatrix(_matrix);
    const uint32_t packed = Pack(color);
    const auto base = static_cast<uint32_t>(_vertices.size());
    for (int i = 0; i < 4; ++i) _vertices.push_back(UiVertex{corners[i], uvs[i], packed});
    for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) _indices.push_back(base + i);
    _commands.back().IndexCount += 6;
}

void UiBatch::AddFan(const std::vector<glm::vec3>& points, const std::vector<glm::vec2>& uvs,
                     const glm::vec4& color) {
    if (points.size() < 3 || uvs.size() != points.size()) return;
    if (_commands.empty()) SetMatrix(_matrix);
    const uint32_t packed = Pack(color);
    const auto base = static_cast<uint32_t>(_vertices.size());
    for (size_t i = 0; i < points.size(); ++i) _vertices.push_back(UiVertex{points[i], uvs[i], packed});
    for (uint32_t i = 1; i + 1 < points.size(); ++i) {
        _indices.push_back(base);
        _indices.push_back(base + i);
        _indices.push_back(base + i + 1);
    }
    _commands.back().IndexCount += static_cast<uint32_t>((points.size() - 2) * 3);
}

}  // namespace eng

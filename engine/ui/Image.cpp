/*
 * Turns a sprite, or a plain colour, into world-space triangles for the UI batch. Populate leaves
 * early when nothing would show, fits the rectangle to the sprite's aspect if asked, then takes
 * one path by type: a single quad, a repeated sprite, a nine-part slice, a trimmed bar or a radial
 * fan. The shapes are worked out in the rectangle's local units and become world positions as each
 * quad or fan is built.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/SpriteLibrary.h"
#include "engine/render/UiBatch.h"
#include "engine/ui/RectTransform.h"

namespace eng {

namespace {

constexpr float PI = 3.14159265358979f;

// Maps a point of the rectangle (local units) to the sprite's texture coordinates.
glm::vec2 UvAt(const glm::vec4& rect, const glm::vec4& uv, glm::vec2 p) {
    const float fx = rect.z != 0.0f ? (p.x - rect.x) / rect.z : 0.0f;
    const float fy = rect.w != 0.0f ? (p.y - rect.y) / rect.w : 0.0f;
    return {uv.x + (uv.z - uv.x) * fx, uv.w + (uv.y - uv.w) * fy};
}

// Where a ray from `centre` at `angle` leaves the rectangle.
glm::vec2 RectEdge(const glm::vec4& rect, glm::vec2 centre, float angle) {
    const glm::vec2 d(std::cos(angle), std::sin(angle));
    float t = 1e30f;
    // Each side the ray heads for gives a distance, and the nearest one wins. Components within
    // 1e-6 of zero count as parallel: with the centre on the bottom edge and an angle of PI,
    // rounding in the sine could otherwise give distance 0 and collapse the ray onto the centre.
    if (d.x > 1e-6f) t = std::min(t, (rect.x + rect.z - centre.x) / d.x);
    if (d.x < -1e-6f) t = std::min(t, (rect.x - centre.x) / d.x);
    if (d.y > 1e-6f) t = std::min(t, (rect.y + rect.w - centre.y) / d.y);
    if (d.y < -1e-6f) t = std::min(t, (rect.y - centre.y) / d.y);
    return centre + d * std::max(t, 0.0f);
}

// The sprite's pieces along one axis for the shown range [from, to] (sprite units, either order): each
// piece is where it sits in the rectangle (0..1 of its size) and which part of the sprite it shows
// (0..1). The sprite shares the atlas, so it repeats by being cut at every whole sprite unit.
struct Piece {
    float At0, At1, Uv0, Uv1;
};

// Walks the whole sprite units from low to high. For 0.5 to 1.5 it returns two pieces: 0..0.5 of
// the rectangle showing 0.5..1 of the sprite, then 0.5..1 showing 0..0.5. When from is above to,
// span is negative, so positions run backwards and the sprite is mirrored.
std::vector<Piece> Pieces(float from, float to) {
    std::vector<Piece> pieces;
    const float span = to - from;
    if (span == 0.0f) return pieces;
    const float low = std::min(from, to), high = std::max(from, to);
    // A huge range would cut the sprite into more pieces than anyone can see.
    if (high - low > 256.0f) {
        pieces.push_back({0.0f, 1.0f, 0.0f, 1.0f});
        return pieces;
    }
    for (float cell = std::floor(low); cell < high; cell += 1.0f) {
        const float a = std::max(low, cell), b = std::min(high, cell + 1.0f);
        if (b <= a) continue;
        pieces.push_back({(a - from) / span, (b - from) / span, a - cell, b - cell});
    }
    return pieces;
}

}  // namespace

template <typename Quad>
void Image::PopulateTextureRect(const glm::vec4& rect, const glm::vec4& uv, Quad&& quad) const {
    // Sprite units to atlas coordinates (atlas v grows downwards).
    auto atlasU = [&](float s) { return uv.x + (uv.z - uv.x) * s; };
    auto atlasV = [&](float t) { return uv.w + (uv.y - uv.w) * t; };
    // Each axis is cut on its own and the results are paired, so two columns and three rows make
    // six quads. A zero width or height in _uvRect leaves one list empty and draws nothing.
    const std::vector<Piece> columns = Pieces(_uvRect.x, _uvRect.x + _uvRect.z);
    const std::vector<Piece> rows = Pieces(_uvRect.y, _uvRect.y + _uvRect.w);
    for (const Piece& column : columns) {
        for (const Piece& row : rows) {
            const glm::vec2 min(rect.x + rect.z * column.At0, rect.y + rect.w * row.At0);
            const glm::vec2 max(rect.x + rect.z * column.At1, rect.y + rect.w * row.At1);
            quad(min, max, glm::vec2(atlasU(column.Uv0), atlasV(row.Uv0)),
                 glm::vec2(atlasU(column.Uv1), atlasV(row.Uv1)));
        }
    }
}

bool Image::SetSprite(const std::string& name) {
    _sprite = SpriteLibrary::Instance().Get(name);
    return _sprite != nullptr;
}

void Image::SetFillAmount(float amount) {
    _fillAmount = std::clamp(amount, 0.0f, 1.0f);
}

glm::vec2 Image::PreferredSize() {
    return _sprite ? glm::vec2(_sprite->Width(), _sprite->Height()) : glm::vec2(0.0f);
}

void Image::Populate(UiBatch& batch, float alpha) {
    const RectTransform& rt = GetRectTransform();
    glm::vec4 rect = rt.GetRect();
    const Sprite& sprite = _sprite ? *_sprite : SpriteLibrary::Instance().White();
    const glm::vec4 uv = sprite.Uv;
    glm::vec4 color = DrawColor();
    color.a *= alpha;
    // Zero sizes must leave here, since the aspect test below divides by the height.
    if (color.a <= 0.0f || rect.z == 0.0f || rect.w == 0.0f) return;
    if (PreserveAspect && _sprite && sprite.Height() > 0) {
        const float aspect = sprite.Width() / sprite.Height();
        // A 200 by 100 rectangle with a square sprite has ratio 2 against 1, so the width drops to
        // 100 and x moves in by 50 to stay centred.
        if (rect.z / rect.w > aspect) {
            const float w = rect.w * aspect;
            rect.x += (rect.z - w) * 0.5f, rect.z = w;
        } else {
            const float h = rect.z / aspect;
            rect.y += (rect.w - h) * 0.5f, rect.w = h;
        }
    }
    const glm::mat4 world = rt.LocalToWorldMatrix();
    auto toWorld = [&](glm::vec2 p) { return glm::vec3(world * glm::vec4(p, 0.0f, 1.0f)); };
    auto quad = [&](glm::vec2 min, glm::vec2 max, glm::vec2 uvMin, glm::vec2 uvMax) {
        const glm::vec3 corners[4] = {toWorld(min), toWorld({min.x, max.y}), toWorld(max),
                                      toWorld({max.x, min.y})};
        const glm::vec2 uvs[4] = {uvMin, {uvMin.x, uvMax.y}, uvMax, {uvMax.x, uvMin.y}};
        batch.AddQuad(corners, uvs, color);
    };
    // Texture v grows downwards in the atlas, so the bottom of a rectangle takes uv.w.
    const glm::vec2 uvBottomLeft(uv.x, uv.w), uvTopRight(uv.z, uv.y);
    if (Type == ImageType::Simple && _uvRect != glm::vec4(0.0f, 0.0f, 1.0f, 1.0f)) {
        PopulateTextureRect(rect, uv, quad);
        return;
    }
    if (Type == ImageType::Simple || (Type == ImageType::Filled && _fillAmount >= 1.0f)) {
        quad({rect.x, rect.y}, {rect.x + rect.z, rect.y + rect.w}, uvBottomLeft, uvTopRight);
        return;
    }
    if (Type == ImageType::Sliced) {
        const glm::vec4 b = sprite.Border;  // left, bottom, right, top in pixels
        // Both axes share one scale so that corners keep their shape. If width is the tighter
        // axis, borders of 20 and 20 in a width of 30 give 0.75: each corner takes 15, and the
        // middle column has no width and is skipped below.
        const float scale = std::min({1.0f, (b.x + b.z) > 0 ? rect.z / (b.x + b.z) : 1.0f,
                                      (b.y + b.w) > 0 ? rect.w / (b.y + b.w) : 1.0f});
        const float xs[4] = {rect.x, rect.x + b.x * scale, rect.x + rect.z - b.z * scale, rect.x + rect.z};
        const float ys[4] = {rect.y, rect.y + b.y * scale, rect.y + rect.w - b.w * scale, rect.y + rect.w};
        const float s = static_cast<float>(SpriteLibrary::Instance().Atlas().Size());
        // Texture cuts use the unscaled border, so a squeezed corner still shows its whole piece
        // of the sprite.
        const float us[4] = {uv.x, uv.x + b.x / s, uv.z - b.z / s, uv.z};
        const float vs[4] = {uv.w, uv.w - b.y / s, uv.y + b.w / s, uv.y};
        for (int i = 0; i < 3; ++i) {
            for (int j = 0; j < 3; ++j) {
                if (xs[i + 1] - xs[i] <= 0.0f || ys[j + 1] - ys[j] <= 0.0f) continue;
                quad({xs[i], ys[j]}, {xs[i + 1], ys[j + 1]}, {us[i], vs[j]}, {us[i + 1], vs[j + 1]});
            }
        }
        return;
    }
    // Filled.
    if (_fillAmount <= 0.0f) return;
    if (Method == FillMethod::Horizontal || Method == FillMethod::Vertical) {
        glm::vec2 min(rect.x, rect.y), max(rect.x + rect.z, rect.y + rect.w);
        const int axis = Method == FillMethod::Horizontal ? 0 : 1;
        const float length = (max[axis] - min[axis]) * _fillAmount;
        // Any origin other than 0 counts as the far side: at 0.25 of a width of 200, 50 units stay
        // at the right.
        if (FillOrigin == 0) {
            max[axis] = min[axis] + length;
        } else {
            min[axis] = max[axis] - length;
        }
        // Coordinates come from the uncut rectangle, so the fill uncovers the sprite rather than
        // squeezing it into the bar.
        quad(min, max, UvAt(rect, uv, min), UvAt(rect, uv, max));
        return;
    }
    glm::vec2 centre;
    float start = 0.0f, sweep = 0.0f;
    // A remainder keeps the sign of a negative value in C++, so 4 is added before the second one:
    // -1 becomes 3 and 5 becomes 1, both valid table indexes.
    const int origin = ((FillOrigin % 4) + 4) % 4;
    if (Method == FillMethod::Radial360) {
        centre = {rect.x + rect.z * 0.5f, rect.y + rect.w * 0.5f};
        static const float STARTS[4] = {-PI / 2, 0.0f, PI / 2, PI};
        start = STARTS[origin];
        sweep = 2.0f * PI;
    } else if (Method == FillMethod::Radial180) {
        // Centres are fractions of the rectangle and share their index with STARTS, so the two
        // tables must change together. Index 0, the bottom edge, starts at PI and runs clockwise
        // through the top to 0.
        static const glm::vec2 EDGES[4] = {{0.5f, 0.0f}, {0.0f, 0.5f}, {0.5f, 1.0f}, {1.0f, 0.5f}};
        static const float STARTS[4] = {PI, PI / 2, 0.0f, -PI / 2};
        centre = {rect.x + rect.z * EDGES[origin].x, rect.y + rect.w * EDGES[origin].y};
        start = STARTS[origin];
        sweep = PI;
    } else {
        static const glm::vec2 CORNERS[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        static const float STARTS[4] = {PI / 2, 0.0f, -PI / 2, PI};
        centre = {rect.x + rect.z * CORNERS[origin].x, rect.y + rect.w * CORNERS[origin].y};
        start = STARTS[origin];
        sweep = PI / 2;
    }
    // Clockwise fills sweep towards negative angles from the origin's start angle; the other way
    // the partial kinds start at the far side so that both cover the same area when full.
    float direction = -1.0f;
    if (!FillClockwise) {
        direction = 1.0f;
        if (Method != FillMethod::Radial360) start -= sweep;
    }
    const float total = sweep * _fillAmount;
    // Rays are at most about 10 degrees apart, counting both ends: half of a Radial90 sweeps 45
    // degrees, 4.5 rounds up to 5 gaps and so 6 rays. Two is the least, as the angle below divides
    // by steps - 1.
    const int steps = std::max(2, static_cast<int>(std::ceil(total / (PI / 18.0f))) + 1);
    std::vector<glm::vec3> points{toWorld(centre)};
    std::vector<glm::vec2> uvs{UvAt(rect, uv, centre)};
    for (int i = 0; i < steps; ++i) {
        const float angle = start + direction * total * i / (steps - 1);
        const glm::vec2 p = RectEdge(rect, centre, angle);
        points.push_back(toWorld(p));
        uvs.push_back(UvAt(rect, uv, p));
    }
    batch.AddFan(points, uvs, color);
}

}  // namespace eng

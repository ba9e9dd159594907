/*
 * Draws the overlay's pictures from formulas and stores them in the sprite library by name. The
 * hand is built from signed distances to simple shapes, the ring and the hole from the distance to
 * the centre. A name the library already holds is not painted again, so repeated registration is
 * cheap.
 */
#include "level/tutorial/TutorSprites.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <vector>

#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpritePainter.h"

namespace {

// Colour of a pixel at (x, y) in [-1, 1] (y up).
using Painter = eng::SpritePainter::Painter;

void Paint(const char* name, int size, int samples, const Painter& painter) {
    eng::SpritePainter::Paint(name, size, size, painter, samples);
}

float Capsule(glm::vec2 p, glm::vec2 a, glm::vec2 b, float radius) {
    const glm::vec2 pa = p - a;
    const glm::vec2 ba = b - a;
    // The projection onto the segment is clamped so that points past an end measure to that end,
    // which rounds the caps. The ends must differ, or this divides by zero.
    const float h = std::clamp(glm::dot(pa, ba) / glm::dot(ba, ba), 0.0f, 1.0f);
    return glm::length(pa - ba * h) - radius;
}

float RoundedBox(glm::vec2 p, glm::vec2 centre, glm::vec2 half, float radius) {
    // `half` includes the rounding: the box is shrunk by the radius here and grown back by it
    // below. At the centre of the fist the result is -0.1 - 0.2 = -0.3, the distance to its
    // nearest side.
    const glm::vec2 q = glm::abs(p - centre) - half + glm::vec2(radius);
    return glm::length(glm::max(q, glm::vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

// A hand pointing down, its fingertip at the bottom centre, in a blue cuff.
glm::vec4 Hand(float x, float y) {
    const glm::vec2 p(x, y);
    const float finger = Capsule(p, {0.0f, -0.82f}, {0.0f, -0.05f}, 0.15f);
    const float fist = RoundedBox(p, {0.05f, 0.22f}, {0.43f, 0.3f}, 0.2f);
    const float thumb = Capsule(p, {-0.42f, 0.25f}, {-0.2f, -0.12f}, 0.13f);
    const float skin = std::min({finger, fist, thumb});
    const float cuff = RoundedBox(p, {0.05f, 0.72f}, {0.4f, 0.16f}, 0.06f);
    const float outline = 0.055f;
    // Tests run from front to back, and the first match decides the pixel. The 0.04 gap between
    // fist and cuff is narrower than the outline, so it fills with outline colour.
    if (cuff < 0.0f) return {0.2f, 0.45f, 0.9f, 1.0f};
    if (skin < 0.0f) {
        // Folded fingers' creases and a light shade on the left side.
        const bool crease = y > 0.05f && y < 0.45f && x > -0.1f && std::fmod(x + 0.1f + 2.0f, 0.19f) < 0.025f;
        if (crease) return {0.55f, 0.4f, 0.33f, 1.0f};
        return x < -0.05f ? glm::vec4(1.0f, 0.9f, 0.8f, 1.0f) : glm::vec4(0.96f, 0.8f, 0.67f, 1.0f);
    }
    if (std::min(skin, cuff) < outline) return {0.12f, 0.1f, 0.12f, 1.0f};
    return glm::vec4(0.0f);
}

}  // namespace

void TutorSprites::EnsureRegistered() {
    eng::SpriteLibrary& library = eng::SpriteLibrary::Instance();
    if (library.Get(POINTING_HAND) == nullptr) Paint(POINTING_HAND, 128, 2, Hand);
    if (library.Get(HIGHLIGHT_RING) == nullptr) {
        Paint(HIGHLIGHT_RING, 256, 2, [](float x, float y) {
            const float d = std::abs(std::sqrt(x * x + y * y) - 0.93f);
            // Fully opaque within 0.035 of radius 0.93 and gone at 0.055, so the band ends at
            // 0.985, just inside the picture's edge.
            const float a = std::clamp((0.055f - d) / 0.02f, 0.0f, 1.0f);
            return glm::vec4(1.0f, 1.0f, 1.0f, a);
        });
    }
    if (library.Get(HIGHLIGHT_HOLE) == nullptr) {
        // A span of 20 gives a radius of 0.05. Alpha then climbs from 0 at 0.0325 to 1 at 0.0675
        // and passes one half exactly at the radius, so the nominal hole edge lies mid-blur.
        const float radius = 1.0f / HIGHLIGHT_HOLE_SPAN;  // in the [-1, 1] picture
        const float edge = radius * 0.35f;
        Paint(HIGHLIGHT_HOLE, 512, 1, [radius, edge](float x, float y) {
            const float d = std::sqrt(x * x + y * y);
            const float t = std::clamp((d - (radius - edge)) / (2.0f * edge), 0.0f, 1.0f);
            return glm::vec4(1.0f, 1.0f, 1.0f, t * t * (3.0f - 2.0f * t));
        });
    }
}

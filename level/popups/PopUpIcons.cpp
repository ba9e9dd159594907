#include "level/popups/PopUpIcons.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <vector>

#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpritePainter.h"

namespace {

constexpr int SIZE = 128;
constexpr const char* LAST_PAINTED = "LevelXP";  // painted last: its presence means every icon is there
constexpr float PI = 3.14159265f;

// Colour of a pixel at (x, y) in [-1, 1], alpha 0 outside the icon.
using Painter = eng::SpritePainter::Painter;

void Paint(const char* name, const Painter& painter) {
    eng::SpritePainter::Paint(name, SIZE, SIZE, painter);
}

// Inside a five-pointed star of outer radius `outer`.
bool InStar(float x, float y, float outer) {
    const float inner = outer * 0.45f;
    const float angle = std::atan2(x, y);
    const float sector = 2.0f * PI / 10.0f;
    float a = std::fmod(angle + 2.0f * PI, 2.0f * sector);
    const bool tip = a < sector;
    if (!tip) a -= sector;
    // The edge between a tip (r = outer) and a notch (r = inner), in polar form.
    const float r0 = tip ? outer : inner;
    const float r1 = tip ? inner : outer;
    const glm::vec2 p0(r0, 0.0f);
    const glm::vec2 p1(r1 * std::cos(sector), r1 * std::sin(sector));
    const glm::vec2 q(std::sqrt(x * x + y * y) * std::cos(a), std::sqrt(x * x + y * y) * std::sin(a));
    const glm::vec2 edge = p1 - p0;
    const float cross = edge.x * (q.y - p0.y) - edge.y * (q.x - p0.x);
    return cross >= 0.0f;
}

// A badge per ability kind: the kind's colour and one of four glyphs, so cards read apart at a glance.
struct AbilityIcon {
    const char* Name;
    glm::vec4 Color;
    int Glyph;  // 0 star, 1 diamond, 2 ring, 3 bars
};

const AbilityIcon ABILITY_ICONS[] = {
    {"ability_barricade", {0.6f, 0.45f, 0.3f, 1}, 3},    {"ability_blades", {0.75f, 0.78f, 0.85f, 1}, 1},
    {"ability_blast", {0.95f, 0.45f, 0.15f, 1}, 0},      {"ability_eagle_eye", {0.95f, 0.8f, 0.3f, 1}, 2},
    {"ability_fire", {0.95f, 0.3f, 0.1f, 1}, 0},         {"ability_frost", {0.45f, 0.8f, 1.0f, 1}, 1},
    {"ability_headshot", {0.85f, 0.15f, 0.2f, 1}, 2},    {"ability_life_drain", {0.7f, 0.1f, 0.35f, 1}, 1},
    {"ability_quick_hands", {0.95f, 0.7f, 0.2f, 1}, 3},  {"ability_ricochet", {0.55f, 0.5f, 0.95f, 1}, 2},
    {"ability_sharp_tips", {0.8f, 0.8f, 0.8f, 1}, 1},    {"ability_shield", {0.3f, 0.55f, 0.95f, 1}, 2},
    {"ability_swift_boots", {0.35f, 0.85f, 0.5f, 1}, 3}, {"ability_thunder", {1.0f, 0.9f, 0.2f, 1}, 0},
    {"ability_toxic", {0.45f, 0.85f, 0.2f, 1}, 1},       {"ability_treasure", {1.0f, 0.8f, 0.2f, 1}, 2},
    {"ability_vitality", {0.95f, 0.35f, 0.45f, 1}, 0},   {"ability_volley", {0.7f, 0.55f, 0.35f, 1}, 3},
    {"ability_walls", {0.55f, 0.55f, 0.6f, 1}, 3},
};

bool InGlyph(int glyph, float x, float y) {
    switch (glyph) {
        case 0:
            return InStar(x, y, 0.62f);
        case 1:
            return std::abs(x) + std::abs(y) < 0.58f;
        case 2: {
            const float r = std::sqrt(x * x + y * y);
            return (r > 0.3f && r < 0.5f) || r < 0.12f;
        }
        default:
            return std::abs(y) < 0.45f && std::fmod(std::abs(x) + 0.1f, 0.4f) < 0.2f && std::abs(x) < 0.5f;
    }
}

}  // namespace

void PopUpIcons::EnsureRegistered() {
    // Painting costs tens of milliseconds and every pop-up template of a scene asks: once per library.
    if (eng::SpriteLibrary::Instance().Get(LAST_PAINTED)) return;
    for (const AbilityIcon& icon : ABILITY_ICONS) {
        const glm::vec4 dark = glm::vec4(glm::vec3(icon.Color) * 0.45f, 1.0f);
        Paint(icon.Name, [icon, dark](float x, float y) {
            const float r = std::sqrt(x * x + y * y);
            if (r > 0.95f) return glm::vec4(0.0f);
            if (r > 0.84f) return dark;
            return InGlyph(icon.Glyph, x, y) ? glm::vec4(1.0f) : icon.Color;
        });
    }
    const glm::vec4 none(0.0f);
    const glm::vec4 gold(1.0f, 0.8f, 0.2f, 1.0f);
    const glm::vec4 darkGold(0.8f, 0.5f, 0.1f, 1.0f);
    Paint("Star", [=](float x, float y) {
        return InStar(x, y, 0.95f) ? (InStar(x, y, 0.75f) ? gold : darkGold) : none;
    });
    Paint("StarEmpty", [=](float x, float y) {
        if (!InStar(x, y, 0.95f)) return none;
        return InStar(x, y, 0.75f) ? glm::vec4(0.25f, 0.27f, 0.35f, 1.0f)
                                   : glm::vec4(0.6f, 0.62f, 0.7f, 1.0f);
    });
    Paint("Coin", [=](float x, float y) {
        const float r = std::sqrt(x * x + y * y);
        if (r > 0.95f) return none;
        if (r > 0.78f) return darkGold;
        // A raised square in the middle, as an old coin's hole.
        return (std::abs(x) < 0.22f && std::abs(y) < 0.22f) ? darkGold : gold;
    });
    Paint("Crystal", [=](float x, float y) {
        // A cut gem: a wide crown over a pointed pavilion.
        const bool crown = y >= 0.25f && y <= 0.7f && std::abs(x) <= 0.55f + (0.7f - y) * 0.6f;
        const bool pavilion = y < 0.25f && y >= -0.9f && std::abs(x) <= (y + 0.9f) * (0.82f / 1.15f);
        if (!crown && !pavilion) return none;
        const bool light = x < 0.0f;
        return light ? glm::vec4(0.55f, 0.9f, 1.0f, 1.0f) : glm::vec4(0.3f, 0.6f, 0.95f, 1.0f);
    });
    Paint(LAST_PAINTED, [=](float x, float y) {
        const float r = std::sqrt(x * x + y * y);
        if (r > 0.95f) return none;
        if (InStar(x, y, 0.7f)) return glm::vec4(1.0f);
        return glm::vec4(0.45f, 0.3f, 0.85f, 1.0f);
    });
}

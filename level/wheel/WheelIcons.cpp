/*
 * Draws the wheel's sprites from formulas: a painter gets a point of the picture and returns its
 * colour, testing the shapes from front to back so that the first hit wins. EnsureRegistered runs
 * the painters and leaves the results in the sprite library under fixed names. The disc,
 * SectorColor and SectorMiddleOnDisc share the sector count and order, so a change to one must be
 * matched in the others.
 */
#include "level/wheel/WheelIcons.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpritePainter.h"

namespace {

constexpr float PI = 3.14159265f;

// Colour of a point (x, y) in [-1, 1] with y up; alpha 0 outside the picture.
using Painter = eng::SpritePainter::Painter;

void Paint(const std::string& name, int size, const Painter& painter) {
    eng::SpritePainter::Paint(name, size, size, painter);
}

const glm::vec4 NONE(0.0f);
const glm::vec4 GOLD(1.0f, 0.8f, 0.2f, 1.0f);
const glm::vec4 DARK_GOLD(0.72f, 0.45f, 0.08f, 1.0f);
const glm::vec4 OUTLINE(0.1f, 0.08f, 0.12f, 1.0f);

// Clockwise from the top of the unturned disc, one colour per sector; a different SECTORS needs a
// matching list.
const glm::vec4 SECTOR_COLORS[WheelIcons::SECTORS] = {
    {0.86f, 0.22f, 0.25f, 1.0f}, {0.16f, 0.55f, 0.86f, 1.0f}, {0.2f, 0.66f, 0.32f, 1.0f},
    {0.93f, 0.55f, 0.1f, 1.0f},  {0.55f, 0.3f, 0.8f, 1.0f},   {0.1f, 0.62f, 0.62f, 1.0f},
};

float Degrees(float x, float y) {
    // atan2 gives -180 to 180, counter-clockwise from +x; negative angles move up a full turn, so
    // (0, -1) gives 270 instead of -90.
    float a = std::atan2(y, x) * 180.0f / PI;
    return a < 0.0f ? a + 360.0f : a;
}

// Distance from (x, y) to the segment a-b.
float ToSegment(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
    const glm::vec2 ab = b - a;
    // The projection of p onto the line as a fraction of a-b, clamped so that beyond an end that
    // end counts. The two ends must differ, or this divides by zero.
    const float t = std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
    return glm::length(p - (a + ab * t));
}

void PaintDisc() {
    Paint("FortuneWheelDisc", 512, [](float x, float y) {
        const float r = std::sqrt(x * x + y * y);
        if (r > 0.99f) return NONE;
        if (r > 0.86f) {
            // The rim with twelve bulbs.
            const float a = Degrees(x, y);
            // Signed degrees to the nearest bulb, the bulbs sitting at multiples of 30: a = 40
            // gives 55 mod 30 - 15 = 10, and a = 350 gives 365 mod 30 - 15 = -10.
            const float bulb = std::fmod(a + 15.0f, 30.0f) - 15.0f;
            // The offset as a length along the rim's middle radius, so that it combines with the
            // radial distance and the bulbs come out round.
            const float arc = bulb * PI / 180.0f * 0.925f;
            const float d = std::sqrt(arc * arc + (r - 0.925f) * (r - 0.925f));
            if (d < 0.04f) return glm::vec4(1.0f, 0.97f, 0.8f, 1.0f);
            return r > 0.97f ? DARK_GOLD : GOLD;
        }
        if (r > 0.84f) return DARK_GOLD;
        const float a = Degrees(x, y);
        // Sector i spans disc angles (90 - (i + 1) * 60, 90 - i * 60].
        float fromTop = 90.0f - a;
        while (fromTop < 0.0f) fromTop += 360.0f;
        // At a = 100, just left of the top, fromTop wraps from -10 to 350 and gives sector 5. The
        // modulo covers a fromTop that rounds to 360, which would otherwise index past the
        // colours.
        const int sector = static_cast<int>(fromTop / WheelIcons::SECTOR_SPAN) % WheelIcons::SECTORS;
        const float edge = std::fmod(fromTop, WheelIcons::SECTOR_SPAN);
        // Degrees to the nearer border turned into a length at this radius, so the dividing lines
        // keep their width from the centre to the rim. An edge of 50 is 10 degrees from the next
        // border, about 0.087 at r = 0.5.
        const float edgeDistance = std::min(edge, WheelIcons::SECTOR_SPAN - edge) * PI / 180.0f * r;
        if (edgeDistance < 0.012f) return glm::vec4(1.0f, 0.95f, 0.85f, 1.0f);
        glm::vec4 color = SECTOR_COLORS[sector];
        // Lighter towards the rim, as if lit from the front.
        color = glm::vec4(glm::vec3(color) * (0.8f + 0.25f * r), 1.0f);
        return color;
    });
}

void PaintPointer() {
    Paint("WheelPointer", 128, [](float x, float y) {
        // A downward arrow head with a round cap.
        const glm::vec2 p(x, y);
        const bool cap = glm::length(p - glm::vec2(0.0f, 0.45f)) < 0.45f;
        // A triangle standing on its tip: the half-width grows from 0 at y = -0.95 to 0.62 at y =
        // 0.45, which is 1.4 higher.
        const bool head = y < 0.45f && y > -0.95f && std::abs(x) < (y + 0.95f) * (0.62f / 1.4f);
        if (!cap && !head) return NONE;
        // The same two shapes, smaller; what lies in the outer pair but not in the inner one
        // becomes the dark gold border.
        const bool innerCap = glm::length(p - glm::vec2(0.0f, 0.45f)) < 0.33f;
        const bool innerHead = y < 0.4f && y > -0.78f && std::abs(x) < (y + 0.78f) * (0.48f / 1.2f);
        if (!innerCap && !innerHead) return DARK_GOLD;
        return glm::length(p - glm::vec2(0.0f, 0.45f)) < 0.13f ? glm::vec4(1.0f)
                                                               : glm::vec4(0.9f, 0.2f, 0.2f, 1.0f);
    });
    Paint("WheelHub", 128, [](float x, float y) {
        const float r = std::sqrt(x * x + y * y);
        if (r > 0.95f) return NONE;
        if (r > 0.8f) return DARK_GOLD;
        return r < 0.35f ? glm::vec4(1.0f, 0.95f, 0.75f, 1.0f) : GOLD;
    });
}

// Item kinds: each a silhouette the player knows from the inventory.
bool InItem(const std::string& kind, float x, float y) {
    const glm::vec2 p(x, y);
    // A kind other than the four names tested here falls through to the boots, so a new kind needs
    // its branch before them.
    if (kind == "Bow") {
        // The limb is the left part of a ring round (0.35, 0), which makes the bow bulge away from
        // its string.
        const float arc = glm::length(p - glm::vec2(0.35f, 0.0f));
        const bool limb = arc > 0.7f && arc < 0.84f && x < 0.1f;
        const bool string = std::abs(x - 0.05f) < 0.03f && std::abs(y) < 0.72f;
        const bool arrow = std::abs(y) < 0.035f && x > -0.75f && x < 0.75f;
        // Half-height 0.15 at x = 0.6, narrowing to a point at x = 0.85.
        const bool tip = x >= 0.6f && x < 0.85f && std::abs(y) < (0.85f - x) * 0.6f;
        return limb || string || arrow || tip;
    }
    if (kind == "Staff") {
        const bool shaft = ToSegment(p, {-0.55f, -0.8f}, {0.3f, 0.45f}) < 0.07f;
        const bool orb = glm::length(p - glm::vec2(0.42f, 0.6f)) < 0.24f;
        return shaft || orb;
    }
    if (kind == "Armour") {
        const bool body = std::abs(x) < 0.45f && y < 0.5f && y > -0.75f;
        const bool shoulders = std::abs(x) < 0.75f && y < 0.6f && y > 0.2f;
        const bool neck = glm::length(p - glm::vec2(0.0f, 0.62f)) < 0.22f;
        // The neck is cut out of the other two shapes, not added to them.
        return (body || shoulders) && !neck;
    }
    if (kind == "Amulet") {
        const float chain = glm::length(p - glm::vec2(0.0f, 0.25f));
        const bool loop = chain > 0.52f && chain < 0.6f && y > 0.0f;
        // The sum of the two distances makes a diamond centred on (0, -0.3).
        const bool gem = std::abs(x) + std::abs(y + 0.3f) < 0.42f;
        return loop || gem;
    }
    // Boots.
    const bool leg = x > -0.45f && x < 0.1f && y > -0.4f && y < 0.75f;
    const bool foot = x > -0.45f && x < 0.7f && y > -0.75f && y < -0.3f;
    return leg || foot;
}

void PaintItem(const std::string& kind, glm::vec4 color) {
    Paint("Item_" + kind, 128, [kind, color](float x, float y) {
        // Enlarging the coordinates shrinks the figure, which leaves room for the outline: an edge
        // at 0.85 lands at about 0.76.
        if (InItem(kind, x * 1.12f, y * 1.12f)) return color;
        // A dark outline a few pixels wide keeps the silhouette readable on any frame colour.
        for (const glm::vec2 d :
             {glm::vec2(0.05f, 0), glm::vec2(-0.05f, 0), glm::vec2(0, 0.05f), glm::vec2(0, -0.05f)})
            if (InItem(kind, (x + d.x) * 1.12f, (y + d.y) * 1.12f)) return OUTLINE;
        return NONE;
    });
}

void PaintScroll(const std::string& kind, glm::vec4 seal) {
    Paint("Scroll_" + kind, 128, [seal](float x, float y) {
        const glm::vec4 paper(0.96f, 0.88f, 0.68f, 1.0f);
        const glm::vec4 paperDark(0.78f, 0.62f, 0.38f, 1.0f);
        const bool sheet = std::abs(x) < 0.55f && std::abs(y) < 0.62f;
        const bool rollTop = std::abs(x) < 0.72f && std::abs(y - 0.66f) < 0.13f;
        const bool rollBottom = std::abs(x) < 0.72f && std::abs(y + 0.66f) < 0.13f;
        // Tested before the rolls and the sheet, so the seal covers the writing.
        if (glm::length(glm::vec2(x, y + 0.05f)) < 0.24f) return seal;
        if (rollTop || rollBottom) return paperDark;
        if (sheet) {
            // Lines of writing.
            const bool line = std::abs(x) < 0.4f && std::fmod(y + 1.0f, 0.2f) < 0.05f && std::abs(y) < 0.5f;
            // The shift by 1 keeps the fmod argument positive below the middle too: y = -0.38
            // gives 0.62 mod 0.2 = 0.02, a line, while y = 0.1 gives 0.1, bare paper.
            return line ? paperDark : paper;
        }
        return NONE;
    });
}

}  // namespace

glm::vec4 WheelIcons::SectorColor(int index) {
    // The remainder keeps the sign of index, so SECTORS is added before the second one: -1 gives
    // 5, and 7 gives 1.
    return SECTOR_COLORS[((index % SECTORS) + SECTORS) % SECTORS];
}

void WheelIcons::EnsureRegistered() {
    // Once per library, keyed on a sprite only the wheel paints (painted last): the menu paints scrolls of
    // the same names, and keying on one of them left the disc, pointer and hub unpainted.
    if (eng::SpriteLibrary::Instance().Get("WheelHub")) return;
    PaintDisc();
    PaintItem("Bow", {0.85f, 0.6f, 0.35f, 1.0f});
    PaintItem("Staff", {0.6f, 0.45f, 0.95f, 1.0f});
    PaintItem("Armour", {0.75f, 0.78f, 0.85f, 1.0f});
    PaintItem("Amulet", {1.0f, 0.8f, 0.25f, 1.0f});
    PaintItem("Boots", {0.6f, 0.4f, 0.25f, 1.0f});
    PaintScroll("Weapon", {0.85f, 0.2f, 0.2f, 1.0f});
    PaintScroll("Armour", {0.25f, 0.5f, 0.9f, 1.0f});
    PaintScroll("Amulet", {0.95f, 0.7f, 0.15f, 1.0f});
    PaintScroll("Boots", {0.3f, 0.75f, 0.35f, 1.0f});
    PaintPointer();  // the pointer, then the hub
}

/*
 * Draws the menu icons as functions of a point: a painter gets a position and answers with a
 * colour, and the result is painted under the sprite's name. Shape tests say whether a point is
 * inside, and the icon groups pair them with colours. The shapes are laid out for x and y from -1
 * to 1, with y pointing up. Within a painter the first colour returned wins, so tests run from the
 * front layer to the back and moving one changes what covers what. The groups share no changing
 * state and use different names.
 */
#include "menu/screens/MenuScreensIcons.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <vector>

#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpritePainter.h"
#include "level/popups/PopUpIcons.h"

namespace {

constexpr int SIZE = 128;

using Painter = eng::SpritePainter::Painter;
// Fully transparent: the answer for points outside an icon's shape.
const glm::vec4 NONE(0.0f);

void Paint(const char* name, const Painter& painter, int size = SIZE, glm::vec4 border = glm::vec4(0.0f)) {
    eng::SpritePainter::Paint(name, size, size, painter, 2, border);
}

float Length(float x, float y) {
    return std::sqrt(x * x + y * y);
}

// Distance from (x, y) to the segment a-b.
float Segment(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
    const glm::vec2 ab = b - a;
    // Clamping t keeps the nearest point between the ends, which gives strokes their round ends.
    // For a = (-0.35, 0), b = (0.8, 0) and p = (1, 0), t comes to about 1.17, is cut to 1, and the
    // distance is 0.2. The ends must differ, or this divides by zero.
    const float t = std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
    return glm::length(p - (a + ab * t));
}

// A k below 1 darkens the colour; alpha is kept, so a shaded rim stays as opaque as its fill.
glm::vec4 Shade(glm::vec4 color, float k) {
    return {glm::vec3(color) * k, color.a};
}

// Inside is where q cubed is less than a squared times b cubed. At x = 0 that product is zero, so
// the edge lies where b squared is 0.45: y is about 0.39 at the notch and -0.69 at the tip. The
// 0.15 moves the heart down and the factor 1.25 shrinks it.
bool InHeart(float x, float y) {
    const float a = x * 1.25f;
    const float b = (y + 0.15f) * 1.25f;
    const float q = a * a + b * b - 0.45f;
    return q * q * q - a * a * b * b * b < 0.0f;
}

// Three thick strokes that share their end points, so the round ends close the corners of the
// zigzag.
bool InBolt(float x, float y) {
    const glm::vec2 p(x, y);
    return Segment(p, {0.2f, 0.75f}, {-0.2f, 0.05f}) < 0.14f ||
           Segment(p, {-0.2f, 0.05f}, {0.2f, -0.05f}) < 0.14f ||
           Segment(p, {0.2f, -0.05f}, {-0.15f, -0.75f}) < 0.12f;
}

// The guard crosses the blade at a right angle around (-0.35, -0.35), and the grip carries on the
// blade's line from its lower end.
bool InSword(float x, float y) {
    const glm::vec2 p(x, y);
    const bool blade = Segment(p, {-0.45f, -0.45f}, {0.55f, 0.55f}) < 0.1f;
    const bool guard = Segment(p, {-0.55f, -0.15f}, {-0.15f, -0.55f}) < 0.08f;
    const bool grip = Segment(p, {-0.45f, -0.45f}, {-0.7f, -0.7f}) < 0.08f;
    return blade || guard || grip;
}

// The shaft goes down to y = -0.35 and the foot up to -0.25, so the overlap leaves no gap. The
// circle trims the foot on the heel side: at y = -0.7 it begins near x = 0.03.
bool InBoot(float x, float y) {
    const bool shaft = x > -0.45f && x < 0.1f && y > -0.35f && y < 0.7f;
    const bool foot =
        x > -0.45f && x < 0.65f && y > -0.7f && y < -0.25f && Length(x - 0.35f, y + 0.25f) < 0.55f;
    return shaft || foot;
}

void PaintItems() {
    const glm::vec4 wood(0.62f, 0.4f, 0.2f, 1.0f);
    const glm::vec4 string(0.95f, 0.92f, 0.8f, 1.0f);
    Paint("Item_Bow", [=](float x, float y) {
        const glm::vec2 p(x, y);
        // A bent limb (an arc of a circle centred to the right) and its string.
        const float r = Length(x - 0.9f, y);
        // The limb's leftmost point is 0.9 - 1.35 = -0.45; at y = 0.85 the arc has come in to
        // about x = -0.15, close to the string.
        if (std::abs(r - 1.35f) < 0.1f && std::abs(y) < 0.85f) return wood;
        if (std::abs(x + 0.05f) < 0.025f && std::abs(y) < 0.8f) return string;
        if (Segment(p, {-0.35f, 0.0f}, {0.8f, 0.0f}) < 0.04f) return glm::vec4(0.8f, 0.8f, 0.85f, 1.0f);
        // The limit on x cuts off the stroke's round back, which leaves a flat base. The arrow's
        // shaft is tested earlier, so it shows through the middle of the tip.
        if (Segment(p, {0.65f, 0.0f}, {0.85f, 0.0f}) < 0.1f && x > 0.65f)
            return glm::vec4(0.85f, 0.2f, 0.2f, 1.0f);
        return NONE;
    });
    Paint("Item_Staff", [=](float x, float y) {
        const glm::vec2 p(x, y);
        if (Length(x - 0.35f, y - 0.45f) < 0.25f) return glm::vec4(0.55f, 0.3f, 0.95f, 1.0f);
        // Reached from 0.25 outwards, so this colours just a ring 0.07 wide around the orb.
        if (Length(x - 0.35f, y - 0.45f) < 0.32f) return glm::vec4(0.95f, 0.85f, 0.4f, 1.0f);
        // The upper end is about 0.18 from the orb's centre, so the orb and its ring hide it.
        if (Segment(p, {-0.6f, -0.8f}, {0.25f, 0.3f}) < 0.08f) return wood;
        return NONE;
    });
    const glm::vec4 steel(0.7f, 0.74f, 0.8f, 1.0f);
    Paint("Item_Armour", [=](float x, float y) {
        const bool body = std::abs(x) < 0.5f && y < 0.45f && y > -0.8f;
        const bool shoulders = std::abs(x) < 0.8f && y < 0.6f && y > 0.2f;
        const bool neck = Length(x, y - 0.6f) < 0.25f;
        // The neck circle is taken out of the top edge, and a darker strip marks the middle.
        if ((body || shoulders) && !neck) return std::abs(x) < 0.08f ? Shade(steel, 0.7f) : steel;
        return NONE;
    });
    const glm::vec4 leather(0.55f, 0.35f, 0.2f, 1.0f);
    Paint("Item_Boots", [=](float x, float y) {
        if (InBoot(x, y)) return y > 0.45f ? Shade(leather, 0.7f) : leather;
        return NONE;
    });
    Paint("Item_Amulet", [=](float x, float y) {
        const float r = Length(x, y + 0.2f);
        if (r < 0.3f) return glm::vec4(0.3f, 0.85f, 0.7f, 1.0f);
        if (r < 0.42f) return glm::vec4(0.95f, 0.8f, 0.3f, 1.0f);
        // The chain: a ring over the stone.
        const float c = Length(x, (y - 0.25f) * 1.3f);
        // Scaling y by 1.3 flattens the ring: it rises 0.6 / 1.3, about 0.46, above its centre and
        // so tops out near y = 0.71.
        if (std::abs(c - 0.6f) < 0.05f && y > 0.0f) return glm::vec4(0.9f, 0.75f, 0.3f, 1.0f);
        return NONE;
    });
}

void PaintScrolls() {
    struct Scroll {
        const char* Name;
        glm::vec4 Seal;
    };
    const Scroll scrolls[] = {{"Scroll_Weapon", {0.9f, 0.4f, 0.15f, 1}},
                              {"Scroll_Armour", {0.3f, 0.55f, 0.95f, 1}},
                              {"Scroll_Amulet", {0.3f, 0.85f, 0.7f, 1}},
                              {"Scroll_Boots", {0.45f, 0.8f, 0.3f, 1}}};
    const glm::vec4 paper(0.96f, 0.9f, 0.74f, 1.0f);
    for (const Scroll& scroll : scrolls) {
        Paint(scroll.Name, [=](float x, float y) {
            if (Length(x, y + 0.05f) < 0.22f) return scroll.Seal;
            const bool sheet = std::abs(x) < 0.55f && std::abs(y) < 0.6f;
            const bool rolls =
                (std::abs(y - 0.62f) < 0.14f || std::abs(y + 0.62f) < 0.14f) && std::abs(x) < 0.7f;
            if (rolls) return Shade(paper, 0.8f);
            // A darker line of writing comes every 0.25 in y: y = 0.12 gives 1.12, whose remainder
            // is 0.12, the middle of a line. Adding 1 keeps the value positive over the sheet,
            // since fmod takes the sign of its first argument and the lines would otherwise break
            // their spacing below y = 0.
            if (sheet)
                return std::abs(std::fmod(y + 1.0f, 0.25f) - 0.12f) < 0.02f && std::abs(x) < 0.4f
                           ? Shade(paper, 0.75f)
                           : paper;
            return NONE;
        });
    }
}

void PaintStats() {
    Paint("Stat_Health", [](float x, float y) {
        // The highlight is the same heart at 1 / 1.25 = 0.8 of the size, with its origin moved to
        // (-0.08, 0.08), up and to the left.
        if (InHeart(x, y))
            return InHeart(x * 1.25f + 0.1f, y * 1.25f - 0.1f) ? glm::vec4(1, 0.45f, 0.45f, 1)
                                                               : glm::vec4(0.85f, 0.12f, 0.15f, 1);
        return NONE;
    });
    Paint("Stat_Damage",
          [](float x, float y) { return InSword(x, y) ? glm::vec4(0.95f, 0.95f, 0.98f, 1.0f) : NONE; });
}

// A portrait: a face in a coloured frame, with the hero's headgear as its mark.
void PaintHeroes() {
    struct Hero {
        const char* Name;
        glm::vec4 Frame;
        glm::vec4 Hat;
        int Kind;  // 0 hood, 1 mask, 2 wide hat, 3 pointed hat, 4 band
    };
    const Hero heroes[] = {{"Hero_Archer", {0.3f, 0.6f, 0.3f, 1}, {0.2f, 0.5f, 0.25f, 1}, 0},
                           {"Hero_Ninja", {0.25f, 0.25f, 0.35f, 1}, {0.1f, 0.1f, 0.14f, 1}, 1},
                           {"Hero_Cowboy", {0.75f, 0.5f, 0.25f, 1}, {0.5f, 0.3f, 0.15f, 1}, 2},
                           {"Hero_Wizard", {0.45f, 0.3f, 0.8f, 1}, {0.3f, 0.2f, 0.7f, 1}, 3},
                           {"Hero_Amazon", {0.8f, 0.35f, 0.35f, 1}, {0.9f, 0.75f, 0.3f, 1}, 4}};
    const glm::vec4 skin(0.96f, 0.78f, 0.62f, 1.0f);
    const glm::vec4 eye(0.1f, 0.1f, 0.12f, 1.0f);
    for (const Hero& hero : heroes) {
        Paint(hero.Name, [=](float x, float y) {
            const float r = Length(x, y);
            if (r > 0.97f) return NONE;
            if (r > 0.88f) return Shade(hero.Frame, 0.6f);
            const bool face = Length(x, (y + 0.1f) * 0.9f) < 0.45f;
            // Taking the absolute value of x mirrors one eye to both sides, at x = -0.17 and 0.17.
            const bool eyes = Length(std::abs(x) - 0.17f, y + 0.05f) < 0.06f;
            // The headgear is tested before the face so that it can cover it; a case that breaks
            // falls through to the face and the frame colour below.
            switch (hero.Kind) {
                case 0:  // a hood around the face
                    if (Length(x, y) < 0.7f && !face && y > -0.55f) return hero.Hat;
                    break;
                case 1:  // a mask over the lower face and a head wrap
                    // The bare band from -0.15 to 0.1 leaves room for the eyes, which span y from
                    // -0.11 to 0.01.
                    if (face && (y < -0.15f || y > 0.1f)) return hero.Hat;
                    break;
                case 2:  // a wide brim and a crown
                    if ((std::abs(y - 0.32f) < 0.08f && std::abs(x) < 0.8f) ||
                        (y > 0.32f && y < 0.7f && std::abs(x) < 0.38f))
                        return hero.Hat;
                    break;
                case 3:  // a pointed hat
                    // The half width shrinks with height, from 0.54 at y = 0.25 to nothing at y =
                    // 0.85.
                    if (y > 0.25f && std::abs(x) < (0.85f - y) * 0.9f) return hero.Hat;
                    if (y < -0.35f && face) return glm::vec4(0.9f, 0.9f, 0.92f, 1.0f);  // a beard
                    break;
                default:  // a golden band and long hair
                    if (std::abs(y - 0.28f) < 0.06f && face) return hero.Hat;
                    if (!face && Length(x, y - 0.05f) < 0.62f && y > -0.6f)
                        return glm::vec4(0.45f, 0.25f, 0.1f, 1);
                    break;
            }
            if (face) return eyes ? eye : skin;
            return hero.Frame;
        });
    }
}

void PaintTalents() {
    // Glyphs are drawn for the full square. Multiplying the point by 1.35 shrinks them to about
    // 0.74 of their size, which keeps them away from the rim.
    auto badge = [](const char* name, glm::vec4 color, const std::function<bool(float, float)>& glyph) {
        Paint(name, [=](float x, float y) {
            const float r = Length(x, y);
            if (r > 0.95f) return NONE;
            if (r > 0.82f) return Shade(color, 0.55f);
            return glyph(x * 1.35f, y * 1.35f) ? glm::vec4(1.0f) : color;
        });
    };
    badge("Talent_Damage", {0.9f, 0.45f, 0.15f, 1}, InSword);
    badge("Talent_Health", {0.85f, 0.2f, 0.3f, 1}, InHeart);
    badge("Talent_Speed", {0.25f, 0.7f, 0.9f, 1}, InBolt);
    badge("Talent_Default", {0.45f, 0.45f, 0.5f, 1}, [](float x, float y) {
        return Length(x, y + 0.45f) < 0.1f ||
               (Length(x, y - 0.15f) < 0.4f && Length(x, y - 0.15f) > 0.22f && y > 0.0f);
    });
    auto super = [](const char* name, glm::vec4 color, const std::function<bool(float, float)>& glyph) {
        Paint(name, [=](float x, float y) {
            // A gold-rimmed shield shape tells super talents from talents.
            const bool shield =
                std::abs(x) < 0.85f && y < 0.8f && (y > -0.1f || Length(x * 0.9f, y + 0.1f) < 0.85f);
            if (!shield) return NONE;
            // The same outline drawn in by 0.15 at the top, sides and bottom; what lies between
            // the two is the gold rim.
            const bool inner =
                std::abs(x) < 0.7f && y < 0.65f && (y > -0.1f || Length(x * 0.9f, y + 0.1f) < 0.7f);
            if (!inner) return glm::vec4(0.98f, 0.78f, 0.25f, 1.0f);
            return glyph(x * 1.3f, y * 1.3f) ? glm::vec4(1.0f) : color;
        });
    };
    // Posts stand 0.4 apart, centred on x = -0.8, -0.4, 0, 0.4 and 0.8. The rail has no limit on x
    // because a glyph is asked for points inside the rim alone, so it runs from side to side.
    super("SuperTalent_Barricade", {0.55f, 0.38f, 0.22f, 1}, [](float x, float y) {
        return (std::abs(std::fmod(x + 1.0f, 0.4f) - 0.2f) < 0.08f && std::abs(y) < 0.55f) ||
               std::abs(y - 0.2f) < 0.06f;
    });
    super("SuperTalent_FreeTalentOnStart", {0.35f, 0.3f, 0.8f, 1}, [](float x, float y) {
        return (std::abs(x) < 0.45f && std::abs(y + 0.1f) < 0.35f) || (std::abs(x) < 0.09f && y < 0.6f) ||
               std::abs(y - 0.3f) < 0.07f;
    });
    super("SuperTalent_HealAfterAbilityIncome", {0.2f, 0.65f, 0.35f, 1}, [](float x, float y) {
        return (std::abs(x) < 0.14f && std::abs(y) < 0.5f) || (std::abs(y) < 0.14f && std::abs(x) < 0.5f);
    });
    super("SuperTalent_Default", {0.45f, 0.45f, 0.5f, 1},
          [](float x, float y) { return Length(x, y) < 0.2f; });
}

void PaintFrames() {
    Paint("menu_rank_open", [](float x, float y) {
        const float r = Length(x, y);
        if (r > 0.95f) return NONE;
        if (r > 0.8f) return glm::vec4(0.75f, 0.5f, 0.1f, 1.0f);
        return glm::vec4(0.98f, 0.78f, 0.25f, 1.0f);
    });
    Paint("menu_rank_locked", [](float x, float y) {
        const float r = Length(x, y);
        if (r > 0.95f) return NONE;
        if (r > 0.8f) return glm::vec4(0.3f, 0.3f, 0.35f, 1.0f);
        return glm::vec4(0.5f, 0.5f, 0.55f, 1.0f);
    });
    Paint("menu_screens_lock", [](float x, float y) {
        const bool body = std::abs(x) < 0.55f && y < 0.15f && y > -0.75f;
        const float arc = Length(x, y - 0.15f);
        // The half ring is centred on the body's top edge, y = 0.15, so the shackle's legs meet
        // the body without a gap.
        const bool shackle = std::abs(arc - 0.38f) < 0.1f && y > 0.15f;
        if (body)
            return Length(x, y + 0.3f) < 0.12f ? glm::vec4(0.2f, 0.2f, 0.22f, 1)
                                               : glm::vec4(0.95f, 0.8f, 0.3f, 1);
        if (shackle) return glm::vec4(0.8f, 0.8f, 0.85f, 1.0f);
        return NONE;
    });
    // Price buttons: rounded, nine-sliced, lit from the top.
    auto button = [](const char* name, glm::vec4 top, glm::vec4 bottom) {
        Paint(
            name,
            [=](float x, float y) {
                // rx and ry measure how far the point is outside a central square of half size
                // 0.5, which gives straight edges and round corners. At (0.95, 0) d is 0.45, on
                // the dark rim; at (0.9, 0.9) it is about 0.57, outside the button.
                const float rx = std::max(std::abs(x) - 0.5f, 0.0f);
                const float ry = std::max(std::abs(y) - 0.5f, 0.0f);
                const float d = Length(rx, ry);
                if (d > 0.48f) return NONE;
                if (d > 0.4f) return Shade(bottom, 0.6f);
                // Blends by height: y = -1 gives the bottom colour, 0 the halfway mix and 1 the
                // top colour.
                return glm::mix(bottom, top, (y + 1.0f) * 0.5f);
            },
            64, glm::vec4(24.0f));
    };
    // At 64 pixels a corner's curve takes up 16 pixels, well within the border of 24, so
    // stretching the middle leaves the corners round. A larger radius would need a larger border.
    button("menu_button_active", {0.55f, 0.92f, 0.45f, 1}, {0.25f, 0.68f, 0.25f, 1});
    button("menu_button_passive", {0.72f, 0.72f, 0.75f, 1}, {0.45f, 0.45f, 0.5f, 1});
}

}  // namespace

void MenuScreensIcons::EnsureRegistered() {
    PopUpIcons::EnsureRegistered();  // "Coin" and "Crystal", and the ability card icons
    PaintItems();
    PaintScrolls();
    PaintStats();
    PaintHeroes();
    PaintTalents();
    PaintFrames();
}

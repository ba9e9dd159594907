/*
 * Draws the menu's sprites from formulas instead of image files. EnsureRegistered gives each name
 * a function from a point to a colour, and eng::SpritePainter runs it over the sprite. Shapes are
 * written in coordinates from -1 to 1, so they don't depend on the pixel size. Inside a painter
 * the order of the tests decides what lies on top, because the first return wins.
 */
#include "menu/MenuIcons.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <vector>

#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpritePainter.h"

namespace {

constexpr int SIZE = 96;

// Colour of a pixel at (x, y) in [-1, 1] (y up), alpha 0 outside the icon.
using Painter = eng::SpritePainter::Painter;

void Paint(const char* name, const Painter& painter, int width = SIZE, int height = SIZE,
           glm::vec4 border = glm::vec4(0.0f)) {
    eng::SpritePainter::Paint(name, width, height, painter, 2, border);
}

const glm::vec4 NONE(0.0f);
const glm::vec4 WHITE(1.0f);

// Edges count as inside. The first corner must be the lower left one, or the box is empty.
bool InBox(float x, float y, float x0, float y0, float x1, float y1) {
    return x >= x0 && x <= x1 && y >= y0 && y <= y1;
}

// Compares squared distances, which spares the root; the rim counts as inside.
bool InCircle(float x, float y, float cx, float cy, float r) {
    return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r;
}

// A rounded rectangle filling the sprite, for nine-sliced backgrounds; `top` and `bottom` shade it.
void RoundedPanel(const char* name, glm::vec4 top, glm::vec4 bottom, glm::vec4 edge) {
    constexpr int PANEL = 64;
    // On a 64-pixel panel this radius is 0.45 * 32 = 14.4 pixels. It must stay below the 20-pixel
    // border passed at the end, so that the round corners are not stretched with the middle.
    const float radius = 0.45f;
    Paint(
        name,
        [=](float x, float y) {
            // How far the point lies beyond the straight part, which ends at 0.55. At (0.9, 0.9)
            // both parts are 0.35 and d is about 0.49, outside the corner; at (0.9, 0) d is 0.35,
            // within the edge band from 0.33 to 0.45.
            const float qx = std::max(std::abs(x) - (1.0f - radius), 0.0f);
            const float qy = std::max(std::abs(y) - (1.0f - radius), 0.0f);
            const float d = std::sqrt(qx * qx + qy * qy);
            if (d > radius) return NONE;
            if (d > radius - 0.12f) return edge;
            // Maps y from [-1, 1] to [0, 1]: the lowest row takes `bottom`, the highest `top`.
            return glm::mix(bottom, top, (y + 1.0f) * 0.5f);
        },
        PANEL, PANEL, glm::vec4(20.0f));
}

}  // namespace

void MenuIcons::EnsureRegistered() {
    RoundedPanel("menu_tab_active", {1.0f, 0.86f, 0.38f, 1}, {0.93f, 0.62f, 0.16f, 1},
                 {0.55f, 0.33f, 0.08f, 1});
    RoundedPanel("menu_tab_passive", {0.26f, 0.3f, 0.45f, 1}, {0.17f, 0.2f, 0.31f, 1},
                 {0.09f, 0.1f, 0.16f, 1});

    // Store: a shopping bag with a handle.
    Paint("menu_tab_store", [](float x, float y) {
        const bool bag = InBox(x, y, -0.62f, -0.8f, 0.62f, 0.25f);
        const float r = std::sqrt(x * x + (y - 0.25f) * (y - 0.25f));
        // A half ring standing on the bag's top edge, centred at y 0.25.
        const bool handle = y > 0.25f && r < 0.45f && r > 0.3f;
        if (bag) return InBox(x, y, -0.1f, -0.25f, 0.1f, -0.05f) ? glm::vec4(0.3f, 0.2f, 0.1f, 1) : WHITE;
        return handle ? WHITE : NONE;
    });
    // Hero: a helmeted head over shoulders.
    Paint("menu_tab_hero", [](float x, float y) {
        if (InCircle(x, y, 0, 0.3f, 0.42f)) {
            const bool visor = InBox(x, y, -0.3f, 0.18f, 0.3f, 0.32f);
            return visor ? glm::vec4(0.2f, 0.22f, 0.3f, 1) : WHITE;
        }
        // The upper part of an ellipse centred at (0, -0.9), about 0.77 wide to each side and 0.71
        // high. The head is tested earlier and so covers it where they overlap.
        const bool body = y < -0.2f && y > -0.9f && (x * x) / 0.6f + (y + 0.9f) * (y + 0.9f) / 0.5f < 1.0f;
        return body ? WHITE : NONE;
    });
    // Lobby: a castle tower with battlements and a gate.
    Paint("menu_tab_lobby", [](float x, float y) {
        const bool body = InBox(x, y, -0.6f, -0.85f, 0.6f, 0.45f);
        // Teeth 0.24 wide repeat every 0.4 from x -0.6: x -0.5 gives 0.1, a tooth, and x -0.3
        // gives 0.3, a gap. Adding 10, which is 25 whole periods, keeps fmod's argument positive
        // without shifting the pattern.
        const bool merlon =
            y > 0.45f && y < 0.75f && std::fmod(x + 0.6f + 10.0f, 0.4f) < 0.24f && std::abs(x) <= 0.6f;
        const bool gate = InBox(x, y, -0.22f, -0.85f, 0.22f, -0.2f) || InCircle(x, y, 0, -0.2f, 0.22f);
        // Tested before the body, since the gate lies inside it.
        if (gate && y < 0.1f) return glm::vec4(0.2f, 0.22f, 0.3f, 1);
        return (body || merlon) ? WHITE : NONE;
    });
    // Talents: a branching tree of three linked nodes.
    Paint("menu_tab_talents", [](float x, float y) {
        if (InCircle(x, y, 0, -0.55f, 0.28f) || InCircle(x, y, -0.5f, 0.5f, 0.26f) ||
            InCircle(x, y, 0.5f, 0.5f, 0.26f))
            return WHITE;
        const bool stem = std::abs(x) < 0.08f && y > -0.55f && y < 0.0f;
        // The inner abs mirrors one slanted line to both sides. Its middle reaches |x| 0.495 at y
        // 0.5, where the upper nodes are centred.
        const bool branch = y >= -0.05f && y < 0.5f && std::abs(std::abs(x) - (y + 0.05f) * 0.9f) < 0.09f;
        return (stem || branch) ? WHITE : NONE;
    });
    // Coming soon: an hourglass.
    Paint("menu_tab_soon", [](float x, float y) {
        const bool caps = std::abs(std::abs(y) - 0.82f) < 0.08f && std::abs(x) < 0.6f;
        // Half-width grows from 0.06 at the waist to about 0.55 at the caps, which start at |y|
        // 0.74 and so leave no gap.
        const bool glass = std::abs(y) < 0.75f && std::abs(x) < 0.06f + std::abs(y) * 0.65f;
        return (caps || glass) ? WHITE : NONE;
    });

    // Wave dots: a plain wave is a round gem; the last wave of a level a shield; the area's last a crown.
    const glm::vec4 done(0.98f, 0.75f, 0.2f, 1.0f);
    const glm::vec4 doneEdge(0.62f, 0.4f, 0.06f, 1.0f);
    const glm::vec4 open(0.3f, 0.33f, 0.45f, 1.0f);
    const glm::vec4 openEdge(0.55f, 0.58f, 0.7f, 1.0f);
    // These factories return a painter that copies both colours, because the parameters are gone
    // by the time Paint calls it.
    auto dot = [](glm::vec4 fill, glm::vec4 edge) {
        return [=](float x, float y) {
            const float r = std::sqrt(x * x + y * y);
            if (r > 0.9f) return NONE;
            return r > 0.7f ? edge : fill;
        };
    };
    auto shield = [](glm::vec4 fill, glm::vec4 edge) {
        return [=](float x, float y) {
            // Flat top, sides curving to a point at the bottom.
            const float half = y > 0.2f ? 0.8f : 0.8f * std::sqrt(std::max(0.0f, (y + 0.95f) / 1.15f));
            // The half-width is 0.8 at y 0.2, so curve and straight side meet without a step, and
            // 0 at y -0.95. The max above keeps the root from a negative number on rows below
            // that, which are rejected here.
            if (y > 0.85f || y < -0.95f || std::abs(x) > half) return NONE;
            // Near the tip the half-width drops under 0.18, so the whole row takes the edge
            // colour.
            return (std::abs(x) > half - 0.18f || y > 0.68f) ? edge : fill;
        };
    };
    auto crown = [](glm::vec4 fill, glm::vec4 edge) {
        return [=](float x, float y) {
            if (std::abs(x) > 0.85f || y < -0.7f) return NONE;
            // Gives three spikes: height 0.8 at x 0 and almost that at both sides, with dips to
            // 0.25 near |x| 0.44.
            const float spikes = 0.25f + 0.55f * std::abs(std::cos(x * 3.6f));
            if (y > spikes) return NONE;
            return (y < -0.5f || y > spikes - 0.16f) ? edge : fill;
        };
    };
    Paint("menu_wave_done", dot(done, doneEdge));
    Paint("menu_wave_open", dot(open, openEdge));
    Paint("menu_wave_last_done", shield(done, doneEdge));
    Paint("menu_wave_last_open", shield(open, openEdge));
    Paint("menu_wave_area_done", crown(done, doneEdge));
    Paint("menu_wave_area_open", crown(open, openEdge));

    auto arrow = [](float direction) {
        return [=](float x, float y) {
            // A direction of -1 mirrors the arrow; the tip is at px 0.55 and the base at px -0.45.
            const float px = x * direction;
            const bool head = px > -0.45f && std::abs(y) < (0.55f - px) * 0.9f && px < 0.55f;
            return head ? WHITE : NONE;
        };
    };
    Paint("menu_arrow_left", arrow(-1.0f));
    Paint("menu_arrow_right", arrow(1.0f));
    Paint("menu_lock", [](float x, float y) {
        if (InBox(x, y, -0.6f, -0.85f, 0.6f, 0.1f))
            return (InCircle(x, y, 0, -0.3f, 0.14f) || InBox(x, y, -0.05f, -0.6f, 0.05f, -0.3f))
                       ? glm::vec4(0.2f, 0.22f, 0.3f, 1)
                       : WHITE;
        const float r = std::sqrt(x * x + (y - 0.1f) * (y - 0.1f));
        return (y > 0.1f && r < 0.48f && r > 0.3f) ? WHITE : NONE;
    });
    Paint("menu_gear", [](float x, float y) {
        const float r = std::sqrt(x * x + y * y);
        // The cosine runs through eight periods in a full turn, which makes eight teeth. At angle
        // 0 it is 1 and the rim lies at 0.9; at 22.5 degrees it is -1 and the rim drops to 0.72.
        const float teeth = 0.72f + 0.18f * (std::cos(std::atan2(y, x) * 8.0f) > 0.3f ? 1.0f : 0.0f);
        if (r > teeth || r < 0.28f) return NONE;
        return WHITE;
    });
}

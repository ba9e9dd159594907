#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/render/Screen.h"

// The screen's safe area as anchor fractions, computed once before the first scene loads and on demand
// by the visualizer. The values belong to the running application.
class SafeArea {
public:
    SafeArea() = delete;

    // x, y, width, height in pixels from the bottom-left corner.
    using Rect = eng::ScreenRect;

    // The last safe area, screen size and orientation seen (portrait 1, landscape 3).
    static const Rect& LastSafeArea() { return State().LastSafeArea; }
    static glm::ivec2 LastScreenSize() { return State().LastScreenSize; }
    static int LastOrientation() { return State().LastOrientation; }

    static glm::vec2 AnchorMin() { return State().AnchorMin; }
    static glm::vec2 AnchorMax() { return State().AnchorMax; }

    // Recomputes the anchors from the screen when its safe area, size or orientation changed.
    static void Refresh();
    // The same with the screen's values given.
    static void Refresh(const Rect& safeArea, glm::ivec2 screenSize, int orientation);

    // Height kept free above the bottom of the safe area, in pixels.
    static float CalculateBannerHeight() { return 1.0f; }

    // Back to the start values (tests).
    static void Reset();

    // What the anchors were computed from, for the running application (a new one starts over).
    struct Values {
        Rect LastSafeArea{};
        glm::ivec2 LastScreenSize{0, 0};
        int LastOrientation = 1;
        glm::vec2 AnchorMin{0, 0};
        glm::vec2 AnchorMax{0, 0};
    };

private:
    static Values& State();
    static void CalculateSafeArea(const Rect& r);
};

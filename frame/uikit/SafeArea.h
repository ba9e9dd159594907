#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/render/Screen.h"

// The screen's safe area as anchor fractions, computed once before the first scene loads and on demand
// by the visualizer.
class SafeArea {
public:
    SafeArea() = delete;

    // x, y, width, height in pixels from the bottom-left corner.
    using Rect = eng::ScreenRect;

    static inline Rect LastSafeArea{};
    static inline glm::ivec2 LastScreenSize{0, 0};
    static inline int LastOrientation = 1;  // portrait

    static glm::vec2 AnchorMin() { return _anchorMin; }
    static glm::vec2 AnchorMax() { return _anchorMax; }

    // Recomputes the anchors from the screen when its safe area, size or orientation changed.
    static void Refresh();
    // The same with the screen's values given.
    static void Refresh(const Rect& safeArea, glm::ivec2 screenSize, int orientation);

    // Height kept free above the bottom of the safe area, in pixels.
    static float CalculateBannerHeight() { return 1.0f; }

    // Back to the start values (tests).
    static void Reset();

private:
    static void CalculateSafeArea(const Rect& r);

    static inline glm::vec2 _anchorMin{0, 0};
    static inline glm::vec2 _anchorMax{0, 0};
};

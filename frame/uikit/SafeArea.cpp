/*
 * Turns the safe area from pixels into fractions of the screen and keeps the result in one Values
 * object held by the application. Refresh recomputes only when an input differs from the last one
 * seen, and input that gives no usable fractions leaves the earlier anchors in place.
 */
#include "frame/uikit/SafeArea.h"

#include <cmath>

#include "engine/core/Application.h"
#include "engine/render/Screen.h"

void SafeArea::Refresh() {
    const eng::ScreenRect area = eng::Screen::SafeArea();
    const int width = eng::Screen::Width();
    const int height = eng::Screen::Height();
    // The screen model has no orientation of its own: portrait (1) unless wider than tall (landscape, 3).
    const int orientation = width > height ? 3 : 1;
    Refresh(area, {width, height}, orientation);
}

SafeArea::Values& SafeArea::State() {
    return eng::Application::System<Values>();
}

void SafeArea::Refresh(const Rect& safeArea, glm::ivec2 screenSize, int orientation) {
    Values& v = State();
    if (safeArea == v.LastSafeArea && screenSize == v.LastScreenSize && orientation == v.LastOrientation)
        return;
    // Must be stored before CalculateSafeArea, which takes the screen size from the shared state.
    v.LastScreenSize = screenSize;
    v.LastOrientation = orientation;
    CalculateSafeArea(safeArea);
}

void SafeArea::CalculateSafeArea(const Rect& r) {
    Values& values = State();
    values.LastSafeArea = r;
    const glm::ivec2 screen = values.LastScreenSize;
    if (screen.x < 1 || screen.y < 1) return;
    const float b = CalculateBannerHeight();
    const float w = static_cast<float>(screen.x);
    const float h = static_cast<float>(screen.y);
    // On a 1000 x 2000 screen with an area from y 100, 1800 high, and a banner height of 1, min.y
    // is 101 / 2000 = 0.0505 and max.y is 1900 / 2000 = 0.95.
    const glm::vec2 min{r.X / w, (r.Y + b) / h};
    const glm::vec2 max{(r.X + r.Width) / w, (r.Y + r.Height) / h};
    for (float v : {min.x, min.y, max.x, max.y}) {
        if (v < 0.0f || std::isnan(v)) return;
    }
    values.AnchorMin = min;
    values.AnchorMax = max;
}

void SafeArea::Reset() {
    State() = Values{};
}

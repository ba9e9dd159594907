#include "frame/uikit/SafeArea.h"

#include <cmath>

#include "engine/render/Screen.h"

void SafeArea::Refresh() {
    const eng::ScreenRect area = eng::Screen::SafeArea();
    const int width = eng::Screen::Width();
    const int height = eng::Screen::Height();
    // The screen model has no orientation of its own: portrait (1) unless wider than tall (landscape, 3).
    const int orientation = width > height ? 3 : 1;
    Refresh(area, {width, height}, orientation);
}

void SafeArea::Refresh(const Rect& safeArea, glm::ivec2 screenSize, int orientation) {
    if (safeArea == LastSafeArea && screenSize == LastScreenSize && orientation == LastOrientation) return;
    LastScreenSize = screenSize;
    LastOrientation = orientation;
    CalculateSafeArea(safeArea);
}

void SafeArea::CalculateSafeArea(const Rect& r) {
    LastSafeArea = r;
    if (LastScreenSize.x < 1 || LastScreenSize.y < 1) return;
    const float b = CalculateBannerHeight();
    const float w = static_cast<float>(LastScreenSize.x);
    const float h = static_cast<float>(LastScreenSize.y);
    const glm::vec2 min{r.X / w, (r.Y + b) / h};
    const glm::vec2 max{(r.X + r.Width) / w, (r.Y + r.Height) / h};
    for (float v : {min.x, min.y, max.x, max.y}) {
        if (v < 0.0f || std::isnan(v)) return;
    }
    _anchorMin = min;
    _anchorMax = max;
}

void SafeArea::Reset() {
    LastSafeArea = {};
    LastScreenSize = {0, 0};
    LastOrientation = 1;
    _anchorMin = {0, 0};
    _anchorMax = {0, 0};
}

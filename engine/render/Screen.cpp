/*
 * Keeps the screen's size, density and optional safe area in one ScreenState that the static
 * methods share through Application::System. The setters replace sizes and densities that are not
 * positive, so readers can divide by them.
 */
#include "engine/render/Screen.h"

#include <cstdio>
#include <optional>

#include "engine/core/Application.h"

namespace eng {

namespace {

struct ScreenState {
    int Width = 1080;
    int Height = 1920;
    float Dpi = 160.0f;
    std::optional<ScreenRect> SafeArea;
};

ScreenState& State() {
    return Application::System<ScreenState>();
}

}  // namespace

int Screen::Width() {
    return State().Width;
}
int Screen::Height() {
    return State().Height;
}
float Screen::Dpi() {
    return State().Dpi;
}

ScreenRect Screen::SafeArea() {
    const ScreenState& s = State();
    return s.SafeArea ? *s.SafeArea
                      : ScreenRect{0.0f, 0.0f, static_cast<float>(s.Width), static_cast<float>(s.Height)};
}

void Screen::SetSize(int width, int height) {
    State().Width = width > 0 ? width : 1;
    State().Height = height > 0 ? height : 1;
}

void Screen::SetDpi(float dpi) {
    State().Dpi = dpi > 0.0f ? dpi : 160.0f;
}

void Screen::SetSafeArea(const ScreenRect& area) {
    State().SafeArea = area;
}

bool Screen::SetSafeAreaInsets(const std::string& insets) {
    float l = 0, t = 0, r = 0, b = 0;
    char end = 0;
    // The trailing %c catches leftovers: "10,20,10,0x" converts five items instead of four and is
    // refused.
    if (std::sscanf(insets.c_str(), "%f,%f,%f,%f%c", &l, &t, &r, &b, &end) != 4) return false;
    if (l < 0 || t < 0 || r < 0 || b < 0 || l + r >= Width() || t + b >= Height()) return false;
    // Y starts at the bottom inset, so "0,100,0,50" on 1080 x 1920 gives {0, 50, 1080, 1770}. The
    // rectangle is absolute: a later SetSize does not move it.
    SetSafeArea({l, b, Width() - l - r, Height() - t - b});
    return true;
}

void Screen::Reset() {
    State() = ScreenState{};
}

}  // namespace eng

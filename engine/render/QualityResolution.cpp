/*
 * Combines three sources into the size the scene is drawn at: the display reported by the
 * platform, the resolution asked for by the game, and the DPI factor of the quality settings. Each
 * size falls back in turn, from the asked resolution to the reported display to the screen model.
 * The renderer reads the two scale factors at the start of a frame.
 */
#include "engine/render/QualityResolution.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/Screen.h"

namespace eng {

namespace {

struct ResolutionState {
    bool DisplaySet = false;  // until the platform reports one, the screen model's size is the display
    int DisplayWidth = 1080;
    int DisplayHeight = 1920;
    int RefreshRate = 60;
    bool HasResolution = false;
    int Width = 0;
    int Height = 0;
    bool FullScreen = true;
    std::uint64_t Revision = 0;
};

ResolutionState& State() {
    return Application::System<ResolutionState>();
}

}  // namespace

void QualityResolution::SetDisplay(int width, int height, int refreshRate) {
    ResolutionState& s = State();
    s.DisplaySet = true;
    // Zero is a legal display size here; the scale methods test for it before they divide.
    s.DisplayWidth = std::max(width, 0);
    s.DisplayHeight = std::max(height, 0);
    s.RefreshRate = refreshRate > 0 ? refreshRate : 60;
    ++s.Revision;
}

int QualityResolution::DisplayWidth() {
    return State().DisplaySet ? State().DisplayWidth : Screen::Width();
}
int QualityResolution::DisplayHeight() {
    return State().DisplaySet ? State().DisplayHeight : Screen::Height();
}
int QualityResolution::RefreshRate() {
    return State().RefreshRate;
}

void QualityResolution::SetResolution(int width, int height, bool fullScreen) {
    ResolutionState& s = State();
    s.HasResolution = true;
    s.Width = std::max(width, 1);
    s.Height = std::max(height, 1);
    s.FullScreen = fullScreen;
    ++s.Revision;
}

int QualityResolution::Width() {
    return State().HasResolution ? State().Width : DisplayWidth();
}
int QualityResolution::Height() {
    return State().HasResolution ? State().Height : DisplayHeight();
}
bool QualityResolution::FullScreen() {
    return State().FullScreen;
}

// Asking for 540 on a display 1080 wide gives 0.5, and a DPI factor of 0.5 makes that 0.25. Asking
// for 2160 gives 2 and is capped at 1, so the scene is never drawn larger than the display. With
// nothing asked, the DPI factor alone decides.
float QualityResolution::ScaleX() {
    const ResolutionState& s = State();
    const int display = DisplayWidth();
    const float scale = s.HasResolution && display > 0 ? static_cast<float>(s.Width) / display : 1.0f;
    return std::clamp(scale * QualitySettings::ResolutionScalingFixedDPIFactor(), 0.05f, 1.0f);
}

float QualityResolution::ScaleY() {
    const ResolutionState& s = State();
    const int display = DisplayHeight();
    const float scale = s.HasResolution && display > 0 ? static_cast<float>(s.Height) / display : 1.0f;
    return std::clamp(scale * QualitySettings::ResolutionScalingFixedDPIFactor(), 0.05f, 1.0f);
}

std::uint64_t QualityResolution::Revision() {
    return State().Revision;
}

void QualityResolution::Reset() {
    // Read before the state is replaced, so the counter moves on instead of returning to 0.
    const std::uint64_t revision = State().Revision + 1;
    State() = ResolutionState{};
    State().Revision = revision;
}

}  // namespace eng

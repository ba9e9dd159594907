#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <vector>

#include "engine/core/Component.h"

namespace eng {

class RectTransform;

/// How a canvas is placed.
enum class CanvasRenderMode { ScreenSpaceOverlay, WorldSpace };

/// The root of a UI tree. A screen-space canvas covers the screen, scaled from its reference
/// resolution (1 world unit = 1 pixel at its transform); a world-space canvas stands in the
/// scene and is drawn by the main camera. Canvases draw in ascending SortingOrder (ties in the
/// order they were enabled); a nested canvas draws with its parent unless OverrideSorting.
/// Its object must be made with a RectTransform.
class Canvas : public Component {
public:
    /// Screen space or world space.
    CanvasRenderMode RenderMode = CanvasRenderMode::ScreenSpaceOverlay;
    /// Draw order among canvases.
    int SortingOrder = 0;
    /// A nested canvas draws at its own SortingOrder.
    bool OverrideSorting = false;
    /// The resolution the screen-space layout was made for.
    glm::vec2 ReferenceResolution{1080.0f, 1920.0f};
    /// 0 scales by width, 1 by height, in between blends (logarithmically).
    float MatchWidthOrHeight = 0.5f;

    /// Scale from canvas units to pixels for the current screen.
    float ScaleFactor() const;
    /// The canvas's rectangle.
    RectTransform& GetRectTransform() const;
    /// True when no canvas above it draws it.
    bool IsDrawRoot() const;
    /// Canvases that draw on their own (roots and overriding nested ones), in draw order.
    static std::vector<Canvas*> DrawRoots();
    /// Sizes and places the screen-space roots for the current screen and runs every layout
    /// (also done once a frame after LateUpdate).
    static void ForceUpdateCanvases();
    /// The matrix the canvas draws with (pixels for screen space, the main camera otherwise).
    glm::mat4 ViewProjection() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void FitToScreen();
    uint64_t _enableOrder = 0;
};

}  // namespace eng

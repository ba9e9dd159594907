#pragma once

namespace eng {

class Application;
class UiBatch;

/// Runs the UI each frame: pointer events after input (phase 1), layout after LateUpdate
/// (phase 6) and the canvases' drawing as the render system's overlay (phase 7).
class UiSystem {
public:
    /// Registers the UI's frame hooks with `app`; install after the input module and the render
    /// system, so pointer events come after the frame's input.
    static void Install(Application& app);
    /// Adds every canvas's geometry to `batch`, in drawing order (also what the overlay does).
    static void PopulateCanvases(UiBatch& batch);
};

}  // namespace eng

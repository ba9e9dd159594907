#pragma once

#include "frame/scenes/SceneFaderController.h"

namespace Nordvik::SceneFader {

// The nine looks the cover can have.
enum class CoverKind {
    BlackScreen,
    Circle,
    Cloud,
    LogosScale,
    RandomSquare,
    Scrolling,
    UpToDown,
    Wave,
    WaveSquare
};

// Builds the transition cover as the boot scene places it: a screen canvas above every other
// (its root carries the controller, the input-blocking canvas group and a clear full-screen
// hit area) with one animation object below, wired as the scene would wire it.
class CoverBuilder {
public:
    // Sorting order of the cover's canvas: above every screen of the game.
    static constexpr int SORTING_ORDER = 1000;
    // The animation the boot scene uses.
    static constexpr CoverKind BOOT_KIND = CoverKind::BlackScreen;

    // Creates the cover, active, under `parent` (null: a root of the active scene); returns its
    // controller.
    static SceneFaderController* Build(CoverKind kind = BOOT_KIND, eng::Transform* parent = nullptr);
    // The animation component of a built cover.
    static BaseSceneFaderAnimation* Animation(SceneFaderController& controller);
};

}  // namespace Nordvik::SceneFader

#pragma once

namespace eng {
class Transform;
}

// The screen-wide canvas of the menu screens' pop-ups, above the tabs and both bars, so that a pop-up's
// shade covers the whole screen; made on first use in the active scene and gone with it.
class MenuPopUpLayer {
public:
    static constexpr int SORTING_ORDER = 30;

    MenuPopUpLayer() = delete;

    static eng::Transform& Get();
};

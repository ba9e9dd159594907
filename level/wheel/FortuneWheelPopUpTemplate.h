#pragma once

#include "engine/core/GameObject.h"

namespace eng {
class Container;
class Transform;
}  // namespace eng

// The fortune wheel pop-up's template "FortuneWheelPopUp": the six-sector wheel with its pointer and
// prizes, the spin, claim and respin-for-video buttons, the result preview with its sparkles, and the
// wallet the coins fly into. Built inactive.
class FortuneWheelPopUpTemplate {
public:
    static constexpr const char* NAME = "FortuneWheelPopUp";
    static constexpr float WHEEL_DIAMETER = 860.0f;
    // Keeps the result off the sector lines, so the pointer never seems to stop between two prizes.
    static constexpr float SECTOR_MARGIN_DEGREES = 6.0f;

    static void Register();
    static eng::GameObject* Build(eng::Container& container, eng::Transform* parent);
};

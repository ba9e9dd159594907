#pragma once

#include "engine/core/GameObject.h"

namespace eng {
class Container;
class Transform;
}  // namespace eng

// The level-up cards pop-up's template "CardsSelectionPopUp": the heading, three cards with their
// video buttons, marks and shine, and the continue button. Built inactive.
class CardsSelectionPopUpTemplate {
public:
    static constexpr const char* NAME = "CardsSelectionPopUp";

    static void Register();
    static eng::GameObject* Build(eng::Container& container, eng::Transform* parent);
};

#pragma once

#include "engine/core/GameObject.h"

namespace eng {
class Container;
class Transform;
}  // namespace eng

// The revive offer's template "LastChanceToContinuePopUp": the countdown ring and number and the
// rewarded revive button with its loading state. Built inactive.
class LastChancePopUpTemplate {
public:
    static constexpr const char* NAME = "LastChanceToContinuePopUp";

    static void Register();
    static eng::GameObject* Build(eng::Container& container, eng::Transform* parent);
};

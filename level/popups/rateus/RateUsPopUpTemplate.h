#pragma once

#include "engine/core/GameObject.h"

namespace eng {
class Container;
class Transform;
}  // namespace eng

// The rating prompt's template "RateUsCustomPopUp": five star buttons, submit and "not now". Built
// inactive.
class RateUsPopUpTemplate {
public:
    static constexpr const char* NAME = "RateUsCustomPopUp";

    static void Register();
    static eng::GameObject* Build(eng::Container& container, eng::Transform* parent);
};

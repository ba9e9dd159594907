#pragma once

#include "engine/core/GameObject.h"

namespace eng {
class Container;
class Transform;
}  // namespace eng

// The settings pop-up's template "GameSettingsPopUp": shade, panel, the three switches, rate-us,
// privacy, home, the owned-ability row and the nested leave confirmation. Built inactive.
class GameSettingsPopUpTemplate {
public:
    static constexpr const char* NAME = "GameSettingsPopUp";

    static void Register();
    static eng::GameObject* Build(eng::Container& container, eng::Transform* parent);
};

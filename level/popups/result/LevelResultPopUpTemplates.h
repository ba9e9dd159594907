#pragma once

#include "engine/core/GameObject.h"

namespace eng {
class Container;
class Transform;
}  // namespace eng

// The win and lose screens' templates "LevelWinPopUp" and "LevelLosePopUp": a title, the three income
// rows with their currency icons and the home button. Built inactive.
class LevelResultPopUpTemplates {
public:
    static constexpr const char* WIN = "LevelWinPopUp";
    static constexpr const char* LOSE = "LevelLosePopUp";

    static void Register();
    static eng::GameObject* BuildWin(eng::Container& container, eng::Transform* parent);
    static eng::GameObject* BuildLose(eng::Container& container, eng::Transform* parent);
};

#pragma once

#include <memory>

namespace eng {
class Transform;
}
class GameAreaConfigContainer;
class HeroSelectionPopUp;

// The hero selection pop-up built in code: the large preview with its buttons and lock texts over the row of
// hero cards, and the return button. Built inactive.
class HeroSelectionPopUpTemplate {
public:
    static HeroSelectionPopUp& Build(eng::Transform& parent, std::shared_ptr<GameAreaConfigContainer> areas);
};

#pragma once

#include <memory>

namespace eng {
class Transform;
}
class CharacterSelectionTab;
class GameAreaConfigContainer;

// The hero tab built in code: the hero with its four slots and totals, the inventory of items and scrolls,
// the hero selection pop-up and the item pop-up. Built active, stretched over `parent`; `areas` names the
// areas in the hero lock texts.
class CharacterSelectionTabTemplate {
public:
    static CharacterSelectionTab& Build(eng::Transform& parent,
                                        std::shared_ptr<GameAreaConfigContainer> areas);
};

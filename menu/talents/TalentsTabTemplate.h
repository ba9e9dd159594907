#pragma once

namespace eng {
class Transform;
}
class TalentsTab;

// The talents tab built in code: its title, the tree's scroll view with the row, talent, super talent and
// connection templates, and the talent purchase pop-up. Built active, stretched over `parent`.
class TalentsTabTemplate {
public:
    static TalentsTab& Build(eng::Transform& parent);
};

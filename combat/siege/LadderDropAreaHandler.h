#pragma once

#include <glm/vec3.hpp>
#include <string>

#include "combat/enemies/siege/ILadderDropArea.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class DynamicLadder;
namespace eng {
class Container;
}

// A trigger in front of the wall (tag "DynamicLadderDropArea") where a ladder carrier sets its ladder:
// ladders stand at the carrier's x on the line of `_ladderCreateLinePoint`.
class LadderDropAreaHandler : public eng::Component, public ILadderDropArea {
public:
    static constexpr float CREATE_TILT_DEGREES = 40.0f;  // the ladder starts leaning back and swings in

    std::string _ladderTemplate;  // template carrying a DynamicLadder
    eng::Ref<eng::Transform> _ladderCreateLinePoint;

    void Construct(eng::Container& container) { _container = &container; }
    void CreateLadderOnPosition(const glm::vec3& enemyPosition) override { CreateLadder(enemyPosition); }
    // The placed ladder, or null (logged) when it could not be made.
    DynamicLadder* CreateLadder(const glm::vec3& enemyPosition);

private:
    eng::Container* _container = nullptr;
};

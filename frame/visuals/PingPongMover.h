#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

// Moves back and forth between two points, resting 0.5 s at each end.
class PingPongMover : public eng::Component {
public:
    eng::Ref<eng::Transform> startPoint;
    eng::Ref<eng::Transform> endPoint;
    float speed = 5.0f;

    void Start() override;

private:
    eng::Routine Move();

    float duration = 0.0f;
    double startTime = 0.0;
    glm::vec3 startPos{0.0f};
};

#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"

// Turns its object by a fixed angle once, or again and again.
class ObjectRotateControl : public eng::Component {
public:
    bool _isLoop = true;
    eng::Ease _rotateEaseType = eng::Ease::Linear;
    glm::vec3 _rotateValue{0, 360, 0};
    float _rotateSpeed = 1.0f;  // seconds one rotation takes
    eng::SequencePtr _rotateSequence;

    void Awake() override;
};

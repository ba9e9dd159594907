#pragma once

#include "engine/core/Component.h"

// A steady spin about the local z axis while enabled.
class UIRoation : public eng::Component {
public:
    float rotationSpeed = 90.0f;  // degrees per second

    void OnEnable() override;
    void OnDisable() override;
};

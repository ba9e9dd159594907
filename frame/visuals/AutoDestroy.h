#pragma once

#include "engine/core/Component.h"

// Destroys its object a fixed time after it is enabled.
class AutoDestroy : public eng::Component {
public:
    float delayInSeconds = 1.0f;

    void OnEnable() override;

private:
    eng::Routine DestroyLater();
};

#pragma once

#include "engine/core/Component.h"

// An idle pump: out to a scale, hold, back to 1, for ever.
class AFKPumper : public eng::Component {
public:
    float _pumpOutScale = 1.1f;
    float _delayBetweenPumps = 1.0f;
    float _pumpDuration = 0.5f;

    void Start() override;
};

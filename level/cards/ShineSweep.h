#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

// A bright band that flashes across a card once when it is claimed.
class ShineSweep : public eng::Component {
public:
    eng::Ref<eng::Image> _band;
    float _duration = 0.6f;

    void Play();
    void Stop();
    // 0 = invisible, 1 = the band at full brightness.
    void SetEffectFactor(float factor);
    float EffectFactor() const { return _effectFactor; }

private:
    float _effectFactor = 0.0f;
};

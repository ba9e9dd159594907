#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"

// An idle fade between two alphas, for ever.
class AFKFader : public eng::Component {
public:
    eng::Ref<eng::Graphic> _image;
    float _fromAlpha = 0.2f;
    float _toAlpha = 1.0f;
    float _duration = 1.0f;

    void Start() override;
};

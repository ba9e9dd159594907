#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"

// The entrance of one panel of the animated panels screen.
struct UIElementAppearData {
    eng::Ref<eng::Transform> elementTransform;
    float startValue = 0.0f;
    float endValue = 1.0f;
    float appearElementTime = 0.3f;
    float appearElementDelay = 0.2f;
    eng::Ease appearElementEase = eng::Ease::OutBounce;
};

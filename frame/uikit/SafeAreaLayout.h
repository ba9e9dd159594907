#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

// Fits its rectangle to the safe area computed at start-up, once, when it wakes.
class SafeAreaLayout : public eng::Component {
public:
    eng::Ref<eng::RectTransform> safeContent;

    void Awake() override;
};

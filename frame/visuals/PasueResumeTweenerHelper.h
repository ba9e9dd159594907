#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

// Test aid: a slow move that the space key pauses and plays.
class PasueResumeTweenerHelper : public eng::Component {
public:
    eng::Ref<eng::Transform> _moveToTarget;
    eng::TweenPtr _action;
    bool _isActive = true;

    void Start() override;
    void Update() override;
};

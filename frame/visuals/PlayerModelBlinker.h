#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

// Closes the hero's eyes for a moment every few seconds by showing a closed-eyes model.
class PlayerModelBlinker : public eng::Component {
public:
    eng::Ref<eng::Transform> _blinkedEyesModel;
    float _eyesClosedDuration = 0.2f;
    float _eyesOpenDuration = 3.0f;
    float _currentTimeSpend_EyesOpen = 0.0f;
    float _currentTimeSpend_EyesClosed = 0.0f;
    bool _isEyesOpened = true;

    void Start() override;
    void Update() override;

private:
    void SetEyes(bool open);
};

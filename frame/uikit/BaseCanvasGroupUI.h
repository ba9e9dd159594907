#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "frame/uikit/BaseUIBehaviour.h"

// A screen that fades its canvas group in on Show and out on Hide.
class BaseCanvasGroupUI : public BaseUIBehaviour {
public:
    eng::Ref<eng::CanvasGroup> canvasGroup;
    float fadeTime = 0.5f;

    void OnValidate() override;
    void Init() override;
    void Show() override;
    void Hide() override;

    void Awake() override;
};

#pragma once

#include "engine/ui/RectTransform.h"
#include "frame/uikit/hints/TutorialItem.h"

// A hand that presses, slides to one side, across to the other, back, and lifts.
class Tutorial_HoldToMove : public TutorialItem {
public:
    eng::Ref<eng::RectTransform> hand;
    float moveTime = 1.0f;
    float pressTime = 0.2f;
    float interval = 0.5f;

    void Play() override;

private:
    void Cycle();
};

#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "frame/uikit/hints/TutorialItem.h"

// A hand that taps, with a circle that shows when it presses deepest.
class Tutorial_TapToPlay : public TutorialItem {
public:
    eng::Ref<eng::RectTransform> hand;
    eng::Ref<eng::Image> circle;
    float moveTime = 0.5f;
    float interval = 0.5f;

    void Play() override;

private:
    void Cycle();
};

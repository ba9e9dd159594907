#pragma once

#include "engine/ui/Image.h"
#include "frame/uikit/hints/TutorialItem.h"

// A hand that slides to one side fading out, shows again centred, and slides to the other side.
class Tutorial_Swipe : public TutorialItem {
public:
    eng::Ref<eng::Image> hand;
    float moveTime = 1.0f;

    void Play() override;

private:
    void Cycle();
};

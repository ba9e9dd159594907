#pragma once

#include "engine/core/Transform.h"
#include "frame/uikit/hints/TutorialItem.h"

// A hand that draws a figure eight between two loop centres.
class Tutorial_DragToMove : public TutorialItem {
public:
    eng::Ref<eng::Transform> hand;
    eng::Ref<eng::Transform> leftInfinityCenter;
    eng::Ref<eng::Transform> rightInfinityCenter;
    float moveTime = 2.0f;

    void Play() override;
    void Stop() override;

private:
    eng::Routine Move();
};

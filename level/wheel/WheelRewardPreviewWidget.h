#pragma once

#include "engine/ui/Image.h"
#include "level/wheel/WheelRewardWidget.h"

// The drawn prize shown under the wheel once it has stopped.
class WheelRewardPreviewWidget : public WheelRewardWidget {
public:
    // A scroll or item prize bounces in again and shines once; coins and abilities stay as they are.
    void Highlight();
    // Where the coin flight starts.
    eng::Image* CoinsImage() const { return _coinsRewardWidget ? _coinsRewardWidget->CoinsImage() : nullptr; }
};

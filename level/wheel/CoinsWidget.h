#pragma once

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

// The wallet that slides in over the wheel while won coins fly into it.
class CoinsWidget : public eng::Component {
public:
    static constexpr float MOVE_TO_IN_SCREEN_DURATION_S = 0.5f;
    static constexpr float MOVE_TO_OUT_SCREEN_DURATION_S = 0.2f;

    eng::Ref<eng::Transform> _outOfScreenPoint;
    eng::Ref<eng::Transform> _inScreenPoint;
    eng::Ref<eng::Image> _coinIcon;
    eng::Ref<eng::Label> _coinsAMountLabel;

    // The saved coins on the label; the widget off screen.
    void Initialize();
    eng::Task<> WaitForWidgetToShow();
    eng::Task<> WaitForWidgetToHide();

    eng::Image* CoinIcon() const { return _coinIcon.Get(); }
    eng::Label* Amountlabel() const { return _coinsAMountLabel.Get(); }
    int CoinsAmountOnLabel() const { return _amount; }

private:
    eng::Task<> MoveTo(eng::Transform* point, float duration, eng::Ease ease);

    int _amount = 0;
};

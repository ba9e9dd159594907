#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

// A coin prize: the coin and the amount.
class SectorRewardWidget_Coins : public eng::Component {
public:
    eng::Ref<eng::Label> _coinsRewardLabel;
    eng::Ref<eng::Image> _coinImage;

    void Initialize(int coinsAmount);
    eng::Image* CoinsImage() const { return _coinImage.Get(); }
};

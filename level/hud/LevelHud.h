#pragma once

#include <functional>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class Label;
class RectTransform;
}  // namespace eng

// The level display's hero health and run coins, read from their sources every frame (text only changes
// when a value does).
class LevelHud : public eng::Component {
public:
    // Current and maximum health of the hero; unset shows a full bar.
    std::function<std::pair<int, int>()> HealthSource;
    // The coins earned in this run.
    std::function<int()> CoinsSource;

    eng::Ref<eng::Label> _healthLabel;
    eng::Ref<eng::RectTransform> _healthFill;
    eng::Ref<eng::Label> _coinsLabel;

    void Update() override;

private:
    int _shownHealth = -1;
    int _shownMaxHealth = -1;
    int _shownCoins = -1;
};

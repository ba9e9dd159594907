/*
 * A wave bar that its owner resets on creation, initializes when its wave becomes active and then
 * updates with kill totals, not increments.
 */
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "level/waves/GameWaveWidgetConfig.h"

// One wave's progress bar.
class WaveWidget : public eng::Component {
public:
    static constexpr float SLIDER_INCREASE_DURATION = 0.2f;

    eng::Ref<eng::Slider> _waveProgressbar;
    eng::Ref<eng::Image> _fillImage;
    std::vector<GameWaveWidgetConfig> _availableConfigs;

    void ResetWidget(bool isLastWave);
    void Initialize(int maxEnemiesOnWave);
    void UpdateWaveProgressBr(int maxEnemiesOnWave, int currentKilledEnemies);
    void AnimateButtonPump();

    const eng::SequencePtr& PumpSequence() const { return _pumpSequence; }

private:
    // Kept so that a new pump can stop the one still running.
    eng::SequencePtr _pumpSequence;
};

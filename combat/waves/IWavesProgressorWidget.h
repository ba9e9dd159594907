#pragma once

#include "combat/waves/WaveProgressStatus.h"

// The waves display as the waves controller drives it; the game scene's display implements it.
class IWavesProgressorWidget {
public:
    virtual ~IWavesProgressorWidget() = default;
    virtual void Initialize(int wavesAmount) = 0;
    virtual void SetActiveWaveWidget(int enemiesInWave, int waveIndex) = 0;
    virtual void UpdateWaveWidgetProgress(const WaveProgressStatus& waveProgress) = 0;
};

/*
 * Implements the waves interface on top of a list of WaveWidget bars, one of which is current, and
 * re-raises the settings button's press as an event of its own.
 */
#pragma once

#include <string>
#include <vector>

#include "combat/waves/IWavesProgressorWidget.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "frame/widgets/BasicButton.h"
#include "level/waves/WaveWidget.h"

namespace eng {
class Container;
}

// The game scene's row of wave bars, with the settings button.
class WavesProgressorWidget : public eng::Component, public IWavesProgressorWidget {
public:
    std::string _waveWidgetPrefab;  // template of one wave's bar
    eng::Ref<eng::Transform> _waveWidgetsParent;
    eng::Ref<BasicButton> _settingsButton;
    eng::Event<> OnSettingsButtonClick;

    // Must run before Initialize, which builds no bars without a container. The pointer is not
    // owned.
    void Construct(eng::Container& container) { _container = &container; }

    void Initialize(int wavesAmount) override;
    void SetActiveWaveWidget(int enemiesInWave, int waveIndex) override;
    void UpdateWaveWidgetProgress(const WaveProgressStatus& waveProgress) override;

    const std::vector<eng::Ref<WaveWidget>>& WaveWidgets() const { return _waveWidgets; }
    WaveWidget* CurrentWaveWidget() const { return _currentWaveWidget.Get(); }

private:
    eng::Container* _container = nullptr;
    std::vector<eng::Ref<WaveWidget>> _waveWidgets;
    // Empty until SetActiveWaveWidget succeeds, and emptied again by Initialize; a rejected wave
    // index leaves it unchanged.
    eng::Ref<WaveWidget> _currentWaveWidget;
};

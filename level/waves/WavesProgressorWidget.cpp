/*
 * Builds one bar per wave and forwards progress to the active one. Initialize must come first,
 * since it fills the list that SetActiveWaveWidget indexes; progress arriving before a wave is
 * activated is ignored.
 */
#include "level/waves/WavesProgressorWidget.h"

#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"
#include "frame/logging/CustomLogger.h"

void WavesProgressorWidget::Initialize(int wavesAmount) {
    // This drops outside subscribers too, so they have to subscribe after Initialize.
    OnSettingsButtonClick.RemoveAllListeners();
    if (BasicButton* button = _settingsButton.Get()) {
        button->RemoveAllListeners();
        button->AddListener(eng::Delegate<>(*this, [this] { OnSettingsButtonClick.Invoke(); }));
    }
    _waveWidgets.clear();
    _currentWaveWidget = nullptr;
    eng::Transform* parent = _waveWidgetsParent.Get();
    if (parent == nullptr) return;
    // Going from the last child down keeps the remaining indices valid even if a child leaves the
    // list as it is destroyed.
    for (std::size_t i = parent->ChildCount(); i-- > 0;)
        eng::Object::Destroy(&parent->GetChild(i)->GetGameObject());
    if (_container == nullptr) {
        CustomLogger::LogError("Waves display has no container to build its bars from");
        return;
    }
    for (int i = 0; i < wavesAmount; ++i) {
        auto* widget = eng::Prefabs::Instantiate<WaveWidget>(_waveWidgetPrefab, *_container, parent);
        if (widget == nullptr) continue;
        // Only the last bar gets the boss look: with 3 waves that is index 2.
        widget->ResetWidget(i == wavesAmount - 1);
        _waveWidgets.emplace_back(widget);
    }
}

void WavesProgressorWidget::SetActiveWaveWidget(int enemiesInWave, int waveIndex) {
    // The Ref is checked as well as the range, because a bar may have been destroyed since it was
    // built.
    if (waveIndex < 0 || waveIndex >= static_cast<int>(_waveWidgets.size()) ||
        _waveWidgets[static_cast<std::size_t>(waveIndex)].Get() == nullptr) {
        CustomLogger::LogError("WRONG WAVE INDEX PASSED!");
        return;
    }
    _currentWaveWidget = _waveWidgets[static_cast<std::size_t>(waveIndex)];
    _currentWaveWidget->Initialize(enemiesInWave);
}

void WavesProgressorWidget::UpdateWaveWidgetProgress(const WaveProgressStatus& waveProgress) {
    if (WaveWidget* current = _currentWaveWidget.Get())
        current->UpdateWaveProgressBr(waveProgress.MaxEnemiesToKill, waveProgress.CurrentEnemiesKilled);
}

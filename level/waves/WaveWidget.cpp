/*
 * Drives a single wave's bar through one slider. ResetWidget picks the look and empties the bar,
 * Initialize sets its range when the wave starts, and UpdateWaveProgressBr glides it to the
 * current kill count. Once the count reaches the maximum, the whole widget gives a short scale
 * pump.
 */
#include "level/waves/WaveWidget.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "frame/logging/CustomLogger.h"

void WaveWidget::ResetWidget(bool isLastWave) {
    if (eng::Slider* slider = _waveProgressbar.Get()) {
        slider->MaxValue = 1.0f;
        slider->MinValue = 0.0f;
        slider->SetValueWithoutNotify(0.0f);
    }
    // The first config with the matching type wins and ends the search. Only its icon is switched
    // on; icons of the other looks are left as they are.
    const GameWaveType look = isLastWave ? GameWaveType::Boss : GameWaveType::Regular;
    for (const GameWaveWidgetConfig& config : _availableConfigs) {
        if (config.WaveType != look) continue;
        if (eng::Image* fill = _fillImage.Get()) fill->SetSprite(config.FillSprite);
        if (eng::Transform* icon = config.AdditionalIcon.Get()) icon->GetGameObject().SetActive(true);
        return;
    }
    CustomLogger::LogError("Missing config for game-wave-widget");
}

void WaveWidget::Initialize(int maxEnemiesOnWave) {
    eng::Slider* slider = _waveProgressbar.Get();
    if (slider == nullptr) return;
    slider->MaxValue = static_cast<float>(maxEnemiesOnWave);
    slider->MinValue = 0.0f;
    slider->SetValueWithoutNotify(0.0f);
}

void WaveWidget::UpdateWaveProgressBr(int maxEnemiesOnWave, int currentKilledEnemies) {
    eng::Slider* slider = _waveProgressbar.Get();
    if (slider == nullptr) return;
    slider->MaxValue = static_cast<float>(maxEnemiesOnWave);
    // The previous glide must stop first, or two tweens would write the same slider. The new one
    // starts from the value reached so far.
    eng::Tweens::Kill(slider);
    eng::Ref<eng::Slider> ref(slider);
    eng::Tweens::To<float>([slider] { return slider->GetValue(); },
                           [slider](const float& v) { slider->SetValue(v); },
                           static_cast<float>(currentKilledEnemies), SLIDER_INCREASE_DURATION)
        ->SetEase(eng::Ease::Linear)
        .SetTarget(slider)
        .SetLink([ref] { return ref.Get() != nullptr; });
    if (currentKilledEnemies >= maxEnemiesOnWave) AnimateButtonPump();
}

void WaveWidget::AnimateButtonPump() {
    eng::Transform& transform = GetTransform();
    // A pump cut off midway leaves an odd scale, so it is stopped and the scale put back to 1
    // before the next one.
    if (_pumpSequence) _pumpSequence->Kill(false);
    eng::Tweens::Kill(&transform);
    transform.SetLocalScale(glm::vec3(1.0f));
    _pumpSequence = eng::Tweens::NewSequence();
    _pumpSequence->Append(eng::TransformTweens::Scale(transform, 1.1f, 0.1f));
    _pumpSequence->Append(eng::TransformTweens::Scale(transform, 1.0f, 0.1f));
}

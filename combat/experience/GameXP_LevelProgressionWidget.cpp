/*
 * Draws the experience bar in three ways: at once on initialization, as a single tween on a gain,
 * and as two tweens on a level-up, the second started when the first completes. The slider is the
 * target of its tweens, so a new gain or level-up can kill the running one before starting its
 * own. Without a slider nothing is drawn, the label included.
 */
#include "combat/experience/GameXP_LevelProgressionWidget.h"

#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"

namespace {

// Captures a Ref, which turns false once the slider is gone, so the tween's link can tell when its
// raw slider pointer may no longer be used.
std::function<bool()> Alive(eng::Slider& slider) {
    return [bar = eng::Ref<eng::Slider>(slider)] { return static_cast<bool>(bar); };
}

}  // namespace

void GameXP_LevelProgressionWidget::Initialize(int currentLevel, int maxXPtoReach, int alreadyHaveXP) {
    SetProgressBarStatus(currentLevel, maxXPtoReach, alreadyHaveXP, GameXPUpdateType::Initializetion);
}

void GameXP_LevelProgressionWidget::SetLabel(int currentLevel) {
    if (_levelLabel != nullptr) _levelLabel->SetText(std::to_string(currentLevel + 1));
}

// Needs a non-null bar, which SetProgressBarStatus checks before calling. Without `linear` the
// tween keeps its default ease.
void GameXP_LevelProgressionWidget::TweenSliderTo(float value, bool linear) {
    eng::Slider* slider = _xpPregressBar;
    auto tween = eng::Tweens::To<float>([slider] { return slider->GetValue(); },
                                        [slider](const float& v) { slider->SetValue(v); }, value,
                                        SLIDER_INCREASE_DURATION);
    tween->SetTarget(slider).SetLink(Alive(*slider));
    if (linear) tween->SetEase(eng::Ease::Linear);
}

void GameXP_LevelProgressionWidget::SetProgressBarStatus(int currentLevel, int maxXPtoReach,
                                                         int alreadyHaveXP, GameXPUpdateType updateType) {
    if (_xpPregressBar == nullptr) return;
    eng::Slider* slider = _xpPregressBar;
    switch (updateType) {
        case GameXPUpdateType::Initializetion:
            SetLabel(currentLevel);
            slider->MinValue = 0.0f;
            slider->MaxValue = static_cast<float>(maxXPtoReach);
            slider->SetValue(static_cast<float>(alreadyHaveXP));
            break;
        case GameXPUpdateType::IncreaseXP:
            SetLabel(currentLevel);
            slider->MinValue = 0.0f;
            slider->MaxValue = static_cast<float>(maxXPtoReach);
            // Two tweens writing the same value would fight, so the running one goes first.
            eng::Tweens::Kill(slider);
            TweenSliderTo(static_cast<float>(alreadyHaveXP), true);
            break;
        case GameXPUpdateType::LevelUp: {
            eng::Tweens::Kill(slider);
            // Fills to the old maximum, since the new one is set only on completion. With 90 of
            // 100 and a new level of 150 carrying 15, the bar runs from 90 to 100 in 0.2 s,
            // restarts at 0 of 150 and runs to 15 in another 0.2 s.
            auto fill = eng::Tweens::To<float>([slider] { return slider->GetValue(); },
                                               [slider](const float& v) { slider->SetValue(v); },
                                               slider->MaxValue, SLIDER_INCREASE_DURATION);
            // The restart runs only while both the bar and this widget exist.
            fill->SetTarget(slider).SetLink(
                [bar = eng::Ref<eng::Slider>(slider), self = eng::Ref<GameXP_LevelProgressionWidget>(this)] {
                    return static_cast<bool>(bar) && static_cast<bool>(self);
                });
            fill->SetEase(eng::Ease::Linear);
            fill->OnComplete([this, slider, currentLevel, maxXPtoReach, alreadyHaveXP] {
                // The bar restarts for the new level, then fills to the carried-over points.
                slider->MinValue = 0.0f;
                // Emptied before the maximum changes, so the old level's full value is not shown
                // on the new scale.
                slider->SetValue(0.0f);
                slider->MaxValue = static_cast<float>(maxXPtoReach);
                SetLabel(currentLevel);
                AnimateLevelCounterPump();
                TweenSliderTo(static_cast<float>(alreadyHaveXP), false);
            });
            break;
        }
    }
}

void GameXP_LevelProgressionWidget::AnimateLevelCounterPump() {
    if (_levelWidget == nullptr) return;
    if (_pumpSequence != nullptr) _pumpSequence->Kill();
    eng::Tweens::Kill(_levelWidget);
    // A pump cut off midway leaves the badge partly enlarged, say at 1.05; the next one must start
    // from the resting size.
    _levelWidget->SetLocalScale(glm::vec3(1.0f));
    _pumpSequence = eng::Tweens::NewSequence();
    _pumpSequence->Append(eng::TransformTweens::Scale(*_levelWidget, 1.1f, 0.1f));
    _pumpSequence->Append(eng::TransformTweens::Scale(*_levelWidget, 1.0f, 0.1f));
}

/*
 * Shows a health bar for a short time after each change, with a second slider that trails behind
 * the first and damage numbers that pop up from a reused set of labels. Initialize sets the range
 * and hides everything; each update then shows the bar and restarts its display time.
 * UpdateTimerHideCoolDown has to be called every frame, since it is what counts that time down and
 * hides the bar and labels again.
 */
#include "combat/units/HealthBarHandler.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace {
constexpr glm::vec4 CRITICAL_COLOR{1.0f, 0.0f, 0.0f, 1.0f};
constexpr glm::vec4 PLAIN_COLOR{1.0f, 1.0f, 1.0f, 1.0f};
}  // namespace

void HealthBarHandler::Initialize(int maxHealth, int currentHealth) {
    // Remembered before any tint is applied; a second setup during a tint would store the tinted
    // colour as the original.
    if (eng::Image* fill = _fillImage.Get()) _originalColor = fill->GetColor();
    if (!_takeDamageLabel.empty()) {
        _useDamageLabel = true;
        _labelIndex = 0;
        _labelIndexMax = static_cast<int>(_takeDamageLabel.size()) - 1;
    }
    RebalanceProgressBar(maxHealth, currentHealth);
    SetBarVisible(false);
    ResetAllLabels();
}

void HealthBarHandler::RebalanceProgressBar(int maxHealth, int currentHealth) {
    // Both sliders get the same range and value, so the trailing one starts level with the main
    // one.
    for (eng::Slider* slider : {_healthProgressBar.Get(), _healthProgressBar_tweener.Get()}) {
        if (slider == nullptr) continue;
        slider->MaxValue = static_cast<float>(maxHealth);
        slider->MinValue = 0.0f;
        // Set after the range, so the value is judged against the new limits and not the old ones.
        slider->SetValue(static_cast<float>(currentHealth));
    }
}

void HealthBarHandler::ShowBar(int currentHealth) {
    SetBarVisible(true);
    if (eng::Slider* main = _healthProgressBar.Get()) main->SetValue(static_cast<float>(currentHealth));
    if (eng::Slider* lag = _healthProgressBar_tweener.Get()) {
        // Ends the previous trailing animation, so that two of them do not pull the slider to
        // different values. The new one starts from wherever the slider stands.
        eng::Tweens::Kill(lag);
        eng::Ref<eng::Slider> ref(lag);
        eng::Tweens::To<float>([ref] { return ref ? ref->GetValue() : 0.0f; },
                               [ref](const float& v) {
                                   if (ref) ref->SetValue(v);
                               },
                               static_cast<float>(currentHealth), _tweenDuration)
            ->SetTarget(lag)
            .SetLink([ref] { return static_cast<bool>(ref); });
    }
    // Each change restarts the full display time, so the bar stays visible through a series of
    // hits.
    _currentShowDuration = VISUALS_STAY_DURATION;
}

void HealthBarHandler::UpdateHealthSlider(int currentHealth, bool animteDamageLabel, int damagePoints,
                                          bool isCritical) {
    ShowBar(currentHealth);
    if (animteDamageLabel) AnimateDamageTakenLabel(damagePoints, isCritical);
}

void HealthBarHandler::UpdateHealthSlider_IncomeHealth(int currentHealth) {
    ShowBar(currentHealth);
}

void HealthBarHandler::UpdateTimerHideCoolDown() {
    // Zero means the bar is already hidden, so the hiding below runs once per display and not
    // every frame.
    if (_currentShowDuration <= 0.0f) return;
    _currentShowDuration -= eng::Time::DeltaTime();
    if (_currentShowDuration <= 0.0f) {
        _currentShowDuration = 0.0f;
        SetBarVisible(false);
        ResetAllLabels();
    }
}

void HealthBarHandler::AnimateDamageTakenLabel(int damageTaken, bool isCritical) {
    if (!_useDamageLabel) return;
    // Labels are used in turn: with three, the order is 0, 1, 2 and then 0 again, so the oldest
    // number is replaced first.
    if (_labelIndex > _labelIndexMax) _labelIndex = 0;
    eng::Label* label = _takeDamageLabel[static_cast<std::size_t>(_labelIndex)].Get();
    // Advanced before the null test, so an empty slot costs one number and does not block the ones
    // after it.
    ++_labelIndex;
    if (label == nullptr) return;
    eng::Transform& trans = label->GetTransform();
    // The label may still be animating from its last use; without this the old sequence would keep
    // scaling and moving it.
    eng::Tweens::Kill(&trans);
    eng::Tweens::Kill(label);
    label->SetColor(isCritical ? CRITICAL_COLOR : PLAIN_COLOR);
    label->GetGameObject().SetActive(true);
    trans.SetLocalScale(glm::vec3(0.0f));
    // Read before the label is moved onto the bar, because that move overwrites the position the
    // rise has to end at.
    const glm::vec3 restPosition = trans.GetLocalPosition();
    if (eng::Slider* main = _healthProgressBar.Get()) trans.SetPosition(main->GetTransform().GetPosition());
    label->SetText(std::to_string(damageTaken));

    auto appear = eng::TransformTweens::Scale(trans, 1.0f, DAMAGE_POINTS_INDICATOR_ANIMATION_DURATION);
    appear->SetEase(eng::Ease::OutBack);
    auto rise =
        eng::TransformTweens::MoveLocal(trans, restPosition, DAMAGE_POINTS_INDICATOR_ANIMATION_DURATION);
    auto vanish = eng::TransformTweens::Scale(trans, 0.0f, DAMAGE_POINTS_INDICATOR_ANIMATION_DURATION);
    vanish->SetEase(eng::Ease::InBack);
    eng::SequencePtr sequence = eng::Tweens::NewSequence();
    // The label grows and rises at the same time, rests for the stay duration, then shrinks to
    // nothing.
    sequence->Append(appear).Join(rise).AppendInterval(DAMAGE_LABEL_STAY_DURATION).Append(vanish);
    // Tagged with the transform so that the Kill above finds the sequence when the label is
    // reused.
    sequence->SetTarget(&trans);
}

// Deactivates the label objects without stopping their animations; the next use of a label does
// that.
void HealthBarHandler::ResetAllLabels() {
    if (!_useDamageLabel) return;
    for (const eng::Ref<eng::Label>& label : _takeDamageLabel)
        if (eng::Label* l = label.Get()) l->GetGameObject().SetActive(false);
}

void HealthBarHandler::SetHealthSliderColor(const glm::vec4& sliderColor) {
    if (eng::Image* fill = _fillImage.Get()) fill->SetColor(sliderColor);
}

void HealthBarHandler::SetOriginalHealthProgressBarColor() {
    SetHealthSliderColor(_originalColor);
}

// Toggles the bar's root object, not this component, so the countdown does not depend on the bar
// being visible.
void HealthBarHandler::SetBarVisible(bool visible) {
    if (eng::Transform* bar = _healthProgressBarObject.Get()) bar->GetGameObject().SetActive(visible);
}

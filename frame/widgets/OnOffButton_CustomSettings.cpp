/*
 * Runs a sliding switch with two knobs and two icons, one of each per state. Initialize places
 * everything for the given state, and a click flips the state, notifies listeners, plays the sound
 * of the state left and starts the matching animation. That animation first kills the previous
 * one, then swaps the icons and fills the new _switchAnimation sequence with the knobs' movement.
 */
#include "frame/widgets/OnOffButton_CustomSettings.h"

#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "frame/logging/CustomLogger.h"
#include "frame/widgets/ToggleSound.h"

namespace {

// Scales take effect at the next tween update, as the switch's own animation does.
void ScaleSoon(eng::Transform& transform, float scale) {
    eng::TransformTweens::Scale(transform, scale, 0.0f);
}

}  // namespace

void OnOffButton_CustomSettings::Initialize(bool status) {
    _currentStatus = status ? ButtonStatus::Active : ButtonStatus::Passive;
    ScaleSoon(*_activeButton, status ? 1.0f : 0.0f);
    ScaleSoon(*_passiveButton, status ? 0.0f : 1.0f);
    // Both knobs go to their own areas; the scale of 0 or 1 decides which one is seen.
    _activeButton->SetPosition(_activeArea->GetPosition());
    _passiveButton->SetPosition(_passiveArea->GetPosition());
    ScaleSoon(*_activeIcon, status ? 1.0f : 0.0f);
    ScaleSoon(*_passiveIcon, status ? 0.0f : 1.0f);
    OnStatusUpdated.RemoveAllListeners();
    _widgetButton->OnClick.RemoveAllListeners();
    _widgetButton->OnClick.AddListener(
        eng::Delegate<>(this, &OnOffButton_CustomSettings::HandleClickOnButton));
}

void OnOffButton_CustomSettings::HandleClickOnButton() {
    switch (_currentStatus) {
        case ButtonStatus::None:
            CustomLogger::LogError("ERROR! Button status was not initialized");
            break;
        case ButtonStatus::Active:
            _currentStatus = ButtonStatus::Passive;
            // Listeners run before the animation starts and already read the new state.
            OnStatusUpdated.Invoke(_currentStatus);
            ToggleSound::Play(_clickSound_Active);
            SwitchTo_Passive_Animation();
            break;
        case ButtonStatus::Passive:
            _currentStatus = ButtonStatus::Active;
            OnStatusUpdated.Invoke(_currentStatus);
            ToggleSound::Play(_clickSound_Passive);
            SwitchTo_Active_Animation();
            break;
    }
}

// Has to run before any tween of the new switch is created, because it kills by target. It also
// leaves a fresh sequence for Switch to fill.
void OnOffButton_CustomSettings::KillAnimation() {
    eng::Tweens::Kill(_activeIcon.Get());
    eng::Tweens::Kill(_passiveIcon.Get());
    if (_switchAnimation) _switchAnimation->Kill(false);
    eng::Tweens::Kill(_activeButton.Get());
    eng::Tweens::Kill(_passiveButton.Get());
    _switchAnimation = eng::Tweens::NewSequence();
}

void OnOffButton_CustomSettings::AnimateIcon(eng::Transform& toHide, eng::Transform& toShow) {
    // Both icons change together and are done when the knobs change over, at half the duration.
    const float half = _switchDuration / 2.0f;
    eng::TransformTweens::Scale(toHide, 0.0f, half);
    eng::TransformTweens::Scale(toShow, 1.0f, half);
}

void OnOffButton_CustomSettings::SwitchTo_Active_Animation() {
    KillAnimation();
    AnimateIcon(*_passiveIcon, *_activeIcon);
    Switch(*_passiveButton, *_passiveArea, *_activeButton, *_activeArea);
}

void OnOffButton_CustomSettings::SwitchTo_Passive_Animation() {
    KillAnimation();
    AnimateIcon(*_activeIcon, *_passiveIcon);
    Switch(*_activeButton, *_activeArea, *_passiveButton, *_passiveArea);
}

void OnOffButton_CustomSettings::Switch(eng::Transform& leaving, eng::Transform& leavingArea,
                                        eng::Transform& arriving, eng::Transform& arrivingArea) {
    const float d = _switchDuration;
    const glm::vec3 middle = _middleArea->GetPosition();
    const glm::vec3 arrivingAt = arrivingArea.GetPosition();
    // Starts from a fixed pose, so a click in mid-animation does not carry over a half-way
    // position: the leaving knob at its area, the arriving one hidden at the middle.
    ScaleSoon(leaving, 1.0f);
    leaving.SetPosition(leavingArea.GetPosition());
    ScaleSoon(arriving, 0.0f);
    arriving.SetPosition(middle);

    eng::Transform* leavingPtr = &leaving;
    eng::Transform* arrivingPtr = &arriving;
    // The callback fires later, so it holds Refs and tests them instead of keeping the plain
    // references.
    eng::Ref<eng::Transform> leavingRef(leavingPtr), arrivingRef(arrivingPtr);
    auto move = eng::TransformTweens::Move(leaving, middle, d / 2.0f);
    move->SetEase(eng::Ease::InBack);
    // With d = 0.4 the leaving knob reaches the middle at 0.2 s, growing to 1.2 by 0.1 s and
    // shrinking to 0.8 by 0.2 s.
    _switchAnimation->Append(move);
    _switchAnimation->Join(eng::TransformTweens::Scale(leaving, 1.2f, d / 4.0f));
    _switchAnimation->Insert(d / 4.0f, eng::TransformTweens::Scale(leaving, 0.8f, d / 4.0f));
    // The changeover: the arriving knob appears at the same 0.8 scale and place at which the
    // leaving one vanishes, so the two look like one knob.
    _switchAnimation->InsertCallback(d / 2.0f, [leavingRef, arrivingRef] {
        if (arrivingRef) ScaleSoon(*arrivingRef, 0.8f);
        if (leavingRef) ScaleSoon(*leavingRef, 0.0f);
    });
    auto arrive = eng::TransformTweens::Move(arriving, arrivingAt, d / 2.0f);
    arrive->SetEase(eng::Ease::OutBack);
    // Second half for d = 0.4: the arriving knob travels from 0.2 s to 0.4 s, reaching 1.2 at 0.3
    // s and settling at 1.0 at 0.4 s.
    _switchAnimation->Insert(d / 2.0f, arrive);
    _switchAnimation->Insert(d / 2.0f, eng::TransformTweens::Scale(arriving, 1.2f, d / 4.0f));
    _switchAnimation->Insert(d * 0.75f, eng::TransformTweens::Scale(arriving, 1.0f, d / 4.0f));
}

/*
 * Wraps a UI button so that its owner's click actions come with a sound and an optional scale
 * pump. AddListener registers all three on the button's click event, and _isSoundAttached is
 * shared with RemoveAllListeners so that the sound is registered once per set of listeners.
 */
#include "frame/widgets/BasicButton.h"

#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "frame/audio/AudioManager.h"
#include "frame/logging/CustomLogger.h"

void BasicButton::AddListener(eng::Delegate<> action) {
    eng::Button& button = *_thisButton;
    button.OnClick.AddListener(std::move(action));
    if (_animateButtonPump)
        button.OnClick.AddListener(eng::Delegate<>(this, &BasicButton::AnimateButtonPump));
    if (!_isSoundAttached) {
        _isSoundAttached = true;
        button.OnClick.AddListener(eng::Delegate<>(this, &BasicButton::LaunchButtonSoundClick));
    }
}

void BasicButton::RemoveAllListeners() {
    _thisButton->OnClick.RemoveAllListeners();
    // The sound listener went with the others, so the next AddListener has to attach it again.
    _isSoundAttached = false;
}

void BasicButton::TriggerExternalPump() {
    AnimateButtonPump();
}

void BasicButton::SetExternalButtonBackground(const eng::Sprite* sprite) {
    eng::Image* image = _buttonBackgroundImage.Get();
    if (!image) {
        CustomLogger::LogError("Try to change button background. No image provided");
        return;
    }
    image->SetSprite(sprite);
}

void BasicButton::LaunchButtonSoundClick() {
    // Without the audio service in the scene the click is silent (its lookup logs the absence).
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(_buttonPressSound);
}

void BasicButton::AnimateButtonPump() {
    eng::Transform& transform = _thisButton->GetTransform();
    // A click during a running pump starts over: the old tweens are killed and the scale is reset
    // to 1, otherwise the new pump would begin from a half-grown button.
    if (_pumpSequence) _pumpSequence->Kill(false);
    eng::Tweens::Kill(&transform);
    transform.SetLocalScale(glm::vec3(1.0f));
    _pumpSequence = eng::Tweens::NewSequence();
    _pumpSequence->Append(eng::TransformTweens::Scale(transform, 1.1f, 0.1f));
    _pumpSequence->Append(eng::TransformTweens::Scale(transform, 1.0f, 0.1f));
}

#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/event/Delegate.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

// One UI button with a click sound, an optional pump on every click and a replaceable
// background sprite.
class BasicButton : public eng::Component {
public:
    eng::Ref<eng::Button> _thisButton;
    eng::AudioClipPtr _buttonPressSound;
    bool _animateButtonPump = false;
    eng::Ref<eng::Image> _buttonBackgroundImage;

    eng::Button* ThisButton() const { return _thisButton.Get(); }

    // Adds a click action, then the pump (when enabled), then the click sound once.
    void AddListener(eng::Delegate<> action);
    // Removes the run-time click listeners; scene-wired ones stay. A running pump goes on.
    void RemoveAllListeners();
    void TriggerExternalPump();
    void SetExternalButtonBackground(const eng::Sprite* sprite);

    bool IsSoundAttached() const { return _isSoundAttached; }
    const eng::SequencePtr& PumpSequence() const { return _pumpSequence; }

private:
    void LaunchButtonSoundClick();
    void AnimateButtonPump();

    bool _isSoundAttached = false;
    eng::SequencePtr _pumpSequence;
};

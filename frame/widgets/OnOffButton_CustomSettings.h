#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/event/Event.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"
#include "frame/widgets/ButtonStatus.h"

// A sliding on/off switch: the leaving knob runs to the middle of the track and hands over to
// the arriving one, while the state icons swap.
class OnOffButton_CustomSettings : public eng::Component {
public:
    eng::Ref<eng::Button> _widgetButton;
    float _switchDuration = 0.4f;
    eng::Ref<eng::Transform> _middleArea;
    eng::Ref<eng::Transform> _passiveArea;
    eng::Ref<eng::Transform> _passiveIcon;
    eng::Ref<eng::Transform> _passiveButton;
    eng::Ref<eng::Transform> _activeArea;
    eng::Ref<eng::Transform> _activeButton;
    eng::Ref<eng::Transform> _activeIcon;
    eng::AudioClipPtr _clickSound_Active;
    eng::AudioClipPtr _clickSound_Passive;
    eng::Event<ButtonStatus> OnStatusUpdated;

    // Snaps the switch to `status` without animation, sound or event; rewires the click.
    void Initialize(bool status);
    ButtonStatus CurrentStatus() const { return _currentStatus; }
    const eng::SequencePtr& SwitchAnimation() const { return _switchAnimation; }
    void HandleClickOnButton();

private:
    void KillAnimation();
    void AnimateIcon(eng::Transform& toHide, eng::Transform& toShow);
    void SwitchTo_Active_Animation();
    void SwitchTo_Passive_Animation();
    void Switch(eng::Transform& leaving, eng::Transform& leavingArea, eng::Transform& arriving,
                eng::Transform& arrivingArea);

    ButtonStatus _currentStatus = ButtonStatus::None;
    eng::SequencePtr _switchAnimation;
};

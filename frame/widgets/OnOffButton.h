#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "engine/ui/Button.h"
#include "frame/widgets/ButtonStatus.h"
#include "frame/widgets/OnOffButtonVisualsConfig.h"

// A two-state toggle with a container per state and a click sound per state left.
class OnOffButton : public eng::Component {
public:
    OnOffButtonVisualsConfig _visualsConfig;
    eng::Ref<eng::Button> _widgetButton;
    eng::Event<ButtonStatus> OnStatusUpdated;
    eng::AudioClipPtr _clickSound_Active;
    eng::AudioClipPtr _clickSound_Passive;

    // Shows `status` and rewires the click; the owner's status listeners are removed.
    void Initialize(bool status);
    ButtonStatus CurrentStatus() const { return _currentStatus; }
    void HandleClickOnButton();

private:
    void UpdateButtonVisuals();
    ButtonStatus _currentStatus = ButtonStatus::None;
};

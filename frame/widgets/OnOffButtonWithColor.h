#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "frame/widgets/ButtonStatus.h"
#include "frame/widgets/OnOffButtonWithColorVisualsConfig.h"

// A two-state toggle with a container per state and a background tinted by state; no sound.
class OnOffButtonWithColor : public eng::Component {
public:
    OnOffButtonWithColorVisualsConfig _visualsConfig;
    eng::Ref<eng::Button> _widgetButton;
    eng::Ref<eng::Image> _buttonBackground;
    eng::Event<ButtonStatus> OnStatusUpdated;

    // Always starts on; the owner's status listeners are removed.
    void Initialize();
    ButtonStatus CurrentStatus() const { return _currentStatus; }
    void HandleClickOnButton();

private:
    void UpdateButtonVisuals();
    ButtonStatus _currentStatus = ButtonStatus::None;
};

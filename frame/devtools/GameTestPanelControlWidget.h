#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"

// The button that shows or hides the level's test panel.
class GameTestPanelControlWidget : public eng::Component {
public:
    eng::Ref<eng::Button> _thisButton;
    eng::Ref<eng::Transform> _controlPanelContent;
    bool _isShowing = false;

    void Initialize();
    void HandleClickOnGameTestPanelButton();
};

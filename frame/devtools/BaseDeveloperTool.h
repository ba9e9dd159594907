#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"

namespace Nordvik::DeveloperUtilities {

// One developer tool: a canvas the panel shows and hides, and a window its own button opens and closes.
class BaseDeveloperTool : public eng::Component {
public:
    eng::Ref<eng::Transform> content;
    eng::Ref<eng::Canvas> canvas;
    eng::Ref<eng::Button> toggleConsole;
    bool isOpened = false;

    virtual void Show();
    virtual void Hide();
    virtual void InitInternal() = 0;
    virtual void TogglePanel();

    void Start() override;
};

}  // namespace Nordvik::DeveloperUtilities

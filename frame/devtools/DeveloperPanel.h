#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "frame/devtools/AccessPanel.h"
#include "frame/devtools/BaseDeveloperTool.h"

namespace Nordvik::DeveloperUtilities {

// The hidden developer panel: the access prompt, then the developer tools.
class DeveloperPanel : public eng::Component {
public:
    eng::Ref<AccessPanel> accessPanel;
    std::vector<eng::Ref<BaseDeveloperTool>> developerTools;

    // Shows the access prompt (it never hides anything).
    void TogglePanel();
    void ShowTools();
    void HideTools();

    void Start() override;
    void OnDestroy() override;

private:
    bool _subscribed = false;
};

}  // namespace Nordvik::DeveloperUtilities

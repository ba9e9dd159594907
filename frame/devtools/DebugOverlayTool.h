#pragma once

#include "frame/devtools/BaseDeveloperTool.h"

namespace Nordvik::DeveloperUtilities {

// Opens the in-game debug overlay (without the overlay's own entry code).
class DebugOverlayTool : public BaseDeveloperTool {
public:
    void InitInternal() override {}
    void TogglePanel() override;
};

}  // namespace Nordvik::DeveloperUtilities

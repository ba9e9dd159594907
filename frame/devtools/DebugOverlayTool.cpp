/*
 * Replaces the window toggle with a request to the engine's overlay singleton; content is not
 * used.
 */
#include "frame/devtools/DebugOverlayTool.h"

#include "engine/sdk/DebugOverlay.h"

namespace Nordvik::DeveloperUtilities {

void DebugOverlayTool::TogglePanel() {
    isOpened = !isOpened;
    eng::DebugOverlay::Instance().ShowDebugPanel(false);
}

}  // namespace Nordvik::DeveloperUtilities

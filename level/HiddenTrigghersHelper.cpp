/*
 * Switches two lists of renderers on or off together, starting with both hidden.
 */
#include "level/HiddenTrigghersHelper.h"

void HiddenTrigghersHelper::Start() {
    HideAllTrigger();
    HideAllColliders();
}

void HiddenTrigghersHelper::SetShown(const std::vector<eng::Ref<eng::MeshRenderer>>& renderers, bool shown) {
    // Renderers that no longer exist are skipped.
    for (const auto& renderer : renderers)
        if (eng::MeshRenderer* live = renderer.Get()) live->SetEnabled(shown);
}

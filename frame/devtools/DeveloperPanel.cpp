/*
 * Links the access prompt to the tools: TogglePanel activates the prompt, whose OnAccessGranted
 * shows the tool canvases and whose OnExit hides them.
 */
#include "frame/devtools/DeveloperPanel.h"

#include "engine/core/GameObject.h"

namespace Nordvik::DeveloperUtilities {

void DeveloperPanel::TogglePanel() {
    if (accessPanel && accessPanel->content) accessPanel->content->GetGameObject().SetActive(true);
}

void DeveloperPanel::ShowTools() {
    for (auto& tool : developerTools)
        if (tool) tool->Show();
}

void DeveloperPanel::HideTools() {
    for (auto& tool : developerTools)
        if (tool) tool->Hide();
}

void DeveloperPanel::Start() {
    if (!accessPanel) return;
    accessPanel->OnAccessGranted += eng::Delegate<>(this, &DeveloperPanel::ShowTools);
    accessPanel->OnExit += eng::Delegate<>(this, &DeveloperPanel::HideTools);
    _subscribed = true;
}

void DeveloperPanel::OnDestroy() {
    // _subscribed is set only once Start has added both handlers, so nothing is removed when Start
    // never ran or found no prompt.
    if (!_subscribed || !accessPanel) return;
    accessPanel->OnAccessGranted -= eng::Delegate<>(this, &DeveloperPanel::ShowTools);
    accessPanel->OnExit -= eng::Delegate<>(this, &DeveloperPanel::HideTools);
}

}  // namespace Nordvik::DeveloperUtilities

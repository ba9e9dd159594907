/*
 * Gives the developer tools their shared behaviour: Show and Hide switch the whole canvas, while
 * TogglePanel flips only the window inside it, so isOpened keeps its value while the canvas is
 * hidden.
 */
#include "frame/devtools/BaseDeveloperTool.h"

#include "engine/core/GameObject.h"

namespace Nordvik::DeveloperUtilities {

void BaseDeveloperTool::Show() {
    if (canvas) canvas->SetEnabled(true);
}

void BaseDeveloperTool::Hide() {
    if (canvas) canvas->SetEnabled(false);
}

void BaseDeveloperTool::TogglePanel() {
    isOpened = !isOpened;
    if (content) content->GetGameObject().SetActive(isOpened);
}

void BaseDeveloperTool::Start() {
    if (toggleConsole)
        toggleConsole->OnClick.AddListener(eng::Delegate<>(this, &BaseDeveloperTool::TogglePanel));
    InitInternal();
}

}  // namespace Nordvik::DeveloperUtilities

#include "frame/devtools/GameTestPanelControlWidget.h"

#include "engine/core/GameObject.h"
#include "frame/devtools/DeveloperSettings.h"

void GameTestPanelControlWidget::Initialize() {
    if (_thisButton) {
        _thisButton->OnClick.RemoveAllListeners();
        _thisButton->OnClick.AddListener(
            eng::Delegate<>(this, &GameTestPanelControlWidget::HandleClickOnGameTestPanelButton));
        // The test panel is a developer tool: out of reach unless the build turns the tools on.
        _thisButton->GetGameObject().SetActive(DeveloperSettings::ToolsEnabled());
    }
    _isShowing = false;
    if (_controlPanelContent) _controlPanelContent->GetGameObject().SetActive(false);
}

void GameTestPanelControlWidget::HandleClickOnGameTestPanelButton() {
    _isShowing = !_isShowing;
    if (_controlPanelContent) _controlPanelContent->GetGameObject().SetActive(_isShowing);
}

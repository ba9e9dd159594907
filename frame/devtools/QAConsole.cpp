/*
 * Connects the console's buttons to their handlers and carries each command to the controller or
 * helper that performs it. InitInternal attaches the handlers, and TogglePanel refreshes the scene
 * and build texts on opening. A command whose target is unset does nothing. The win and lose
 * commands reach the running scene through the SceneCheatsHelper that reported itself last.
 */
#include "frame/devtools/QAConsole.h"

#include <algorithm>
#include <charconv>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "frame/devtools/SceneCheatsHelper.h"
#include "frame/progress/GameProgressController.h"
#include "frame/progress/GameResourcesController.h"
#include "frame/uikit/TextFormat.h"

namespace Nordvik::DeveloperUtilities {

// Adds the pointer without looking for duplicates, so each content registers once; a second entry
// would be toggled a second time.
void QAConsole::RegisterContent(IQAHideableContent* content) {
    hideableContents.push_back(content);
}

// Removes the first match and keeps the order of the others; an unknown pointer changes nothing.
void QAConsole::UnregisterContent(IQAHideableContent* content) {
    auto it = std::find(hideableContents.begin(), hideableContents.end(), content);
    if (it != hideableContents.end()) hideableContents.erase(it);
}

void QAConsole::SetSceneCheatHelper(SceneCheatsHelper* helper) {
    _sceneCheatsHelper = helper;
}

void QAConsole::InitInternal() {
    // Skips buttons that are not assigned, so a panel may leave some out.
    auto wire = [this](eng::Ref<eng::Button>& button, void (QAConsole::*handler)()) {
        if (button) button->OnClick.AddListener(eng::Delegate<>(this, handler));
    };
    wire(loadLevelButton, &QAConsole::LoadLevel);
    wire(addCoinsButton, &QAConsole::AddCoins);
    wire(removeCoinsButton, &QAConsole::ClearCoins);
    wire(showFPSButton, &QAConsole::ToggleFPSCounter);
    wire(winLevelButton, &QAConsole::WinLevel);
    wire(loseLevelButton, &QAConsole::LoseLevel);
    wire(toggleMenuUIButton, &QAConsole::ToggleMenuUI);
}

void QAConsole::TogglePanel() {
    BaseDeveloperTool::TogglePanel();
    if (isOpened) ShowInformation();
}

void QAConsole::ShowInformation() {
    // Describes the scene at index 1, so with a single scene loaded both scene texts keep what
    // they last showed.
    if (eng::SceneManager::SceneCount() > 1) {
        eng::Scene& scene = eng::SceneManager::GetSceneAt(1);
        if (levelNameText) levelNameText->SetText(TextFormat::Format("SCENE NAME: {0}", {scene.GetName()}));
        if (levelNumberText) {
            levelNumberText->SetText(
                TextFormat::Format("SCENE NUMBER IN BUILD: {0}", {std::to_string(scene.GetBuildIndex())}));
        }
    }
    if (buildVersionText) {
        buildVersionText->SetText(TextFormat::Format("BUILD VERSION: {0}", {eng::Application::Version()}));
    }
}

void QAConsole::LoadLevel() {
    if (!levelInputField || !_progressController) return;
    std::string text = levelInputField->GetText();
    // A whole number, surrounding blanks allowed, as the platform's integer parse takes it.
    const auto first = text.find_first_not_of(" \t");
    const auto last = text.find_last_not_of(" \t");
    // Empty or blank input ends here, before npos could reach substr.
    if (first == std::string::npos) return;
    text = text.substr(first, last - first + 1);
    // from_chars accepts no leading plus, so one is cut: " +7 " is read as 7, while "++7" still
    // fails.
    if (!text.empty() && text[0] == '+') text.erase(0, 1);
    int level = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), level);
    // The number must use up the whole text: "12a" stops at the letter and is refused, and a value
    // too large for int sets the error.
    if (error != std::errc() || end != text.data() + text.size()) return;
    if (level < 1) {
        // Level numbers start at 1; 0 would open the boot scene.
        eng::Log::Warning("[###] QA console: level " + std::to_string(level) + " ignored, levels start at 1");
        return;
    }
    // Closes the panel directly, without TogglePanel, and before the jump, so the console is
    // already hidden when the level change begins.
    isOpened = false;
    if (content) content->GetGameObject().SetActive(false);
    _progressController->ToLevel(level);
}

void QAConsole::AddCoins() {
    if (_resourcesController) _resourcesController->Coins(_resourcesController->Coins() + coinAmount);
}

void QAConsole::ClearCoins() {
    if (_resourcesController) _resourcesController->Coins(0);
}

void QAConsole::ToggleFPSCounter() {
    if (FPSCounter) FPSCounter->SetActive(!FPSCounter->ActiveSelf());
}

void QAConsole::WinLevel() {
    if (_sceneCheatsHelper) _sceneCheatsHelper->WinUI();
}

void QAConsole::LoseLevel() {
    if (_sceneCheatsHelper) _sceneCheatsHelper->LoseUI();
}

void QAConsole::ToggleMenuUI() {
    showUI = !showUI;
    // The text names what the next press does, so it reads "Hide UI" while showUI is true.
    if (toggleMenuUIText) toggleMenuUIText->SetText(showUI ? "Hide UI" : "Show UI");
    // A snapshot: a content may unregister itself while it toggles.
    const auto contents = hideableContents;
    for (IQAHideableContent* content : contents)
        if (content) content->ToggleContent();
}

}  // namespace Nordvik::DeveloperUtilities

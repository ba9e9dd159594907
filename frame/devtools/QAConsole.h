/*
 * Declares a panel whose widgets, controllers and scene helper are all optional references, tested
 * before use. Interface pieces register through static functions, so they need no console instance
 * and may do so before one exists. The handlers are public and take no arguments, which lets
 * InitInternal attach them to the buttons.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "frame/devtools/BaseDeveloperTool.h"
#include "frame/devtools/IQAHideableContent.h"

class GameResourcesController;
class GameProgressController;
class SceneCheatsHelper;

namespace Nordvik::DeveloperUtilities {

// The QA console: level jumps, template coins, the frame-rate counter, win and lose screens, hiding of
// registered interface pieces, and scene and build information.
class QAConsole : public BaseDeveloperTool {
public:
    eng::Ref<eng::InputField> levelInputField;
    eng::Ref<eng::Button> loadLevelButton;
    eng::Ref<eng::Label> levelNameText;
    eng::Ref<eng::Label> levelNumberText;
    eng::Ref<eng::Label> buildVersionText;
    eng::Ref<eng::Button> addCoinsButton;
    eng::Ref<eng::Button> removeCoinsButton;
    // Added by one press of addCoinsButton; removeCoinsButton sets the balance to 0 instead of
    // subtracting this.
    int coinAmount = 1000;
    eng::Ref<eng::Button> showFPSButton;
    eng::Ref<eng::GameObject> FPSCounter;
    eng::Ref<eng::Button> winLevelButton;
    eng::Ref<eng::Button> loseLevelButton;
    eng::Ref<eng::Button> toggleMenuUIButton;
    eng::Ref<eng::Label> toggleMenuUIText;
    std::shared_ptr<GameResourcesController> _resourcesController;
    std::shared_ptr<GameProgressController> _progressController;
    // Drives only the text of the toggle button; each registered content keeps its own visible
    // state.
    bool showUI = true;
    // Set by the helper's Start through SetSceneCheatHelper.
    eng::Ref<SceneCheatsHelper> _sceneCheatsHelper;

    // Pointers not owned here and shared by every console; each must be unregistered before its
    // object is destroyed, as QAHideContentBase does.
    static inline std::vector<IQAHideableContent*> hideableContents;
    static void RegisterContent(IQAHideableContent* content);
    static void UnregisterContent(IQAHideableContent* content);

    void SetSceneCheatHelper(SceneCheatsHelper* helper);
    void InitInternal() override;
    void TogglePanel() override;
    void ShowInformation();
    void LoadLevel();
    void AddCoins();
    void ClearCoins();
    void ToggleFPSCounter();
    void WinLevel();
    void LoseLevel();
    void ToggleMenuUI();
};

}  // namespace Nordvik::DeveloperUtilities

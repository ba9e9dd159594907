#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "menu/tabs/BottomMenuButtonType.h"

class BottomMenuButton;
class TalentWidget;
namespace Nordvik::SceneFader {
class SceneFaderController;
}
class TutorUIController;

namespace eng {
class GameObject;
}

// The main menu's first-time steps: a first launch goes straight into the lobby's level under the cover;
// after the first level, the talents tutorial leads to the talents tab and a talent that can be bought.
class MainMenuFTUEController : public eng::Component {
public:
    static constexpr float HINT_DURATION_SECONDS = 3.0f;

    eng::Ref<TutorUIController> tutorUI;
    eng::Ref<BottomMenuButton> talentsButton;
    eng::Ref<eng::GameObject> experienceWidget;
    std::string experienceHint = "Earn experience to unlock new ranks";
    eng::Ref<TalentWidget> talentWidget;
    eng::Ref<Nordvik::SceneFader::SceneFaderController> _sceneFaderController;

    // Called by the lobby one frame after it showed its first area; `startLevel` plays the shown level.
    void OnApplicationLaunch(const std::function<void()>& startLevel);
    void OnTallentsButtonClick(BottomMenuButtonType type);
    void HighlightTalent();
    void OnTalentShown(TalentWidget* widget);

    // True from the talents tutorial's start until its last step has been pressed or ended.
    bool IsTalentsTutorialRunning() const { return _talentsTutorialRunning; }

private:
    void StartTalentsTutorial();
    void EndHint();

    bool _talentsTutorialRunning = false;
};

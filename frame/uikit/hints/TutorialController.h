#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "frame/uikit/hints/TutorialItem.h"

class InputSystem;

// One hint per level; every touch stops the hint last shown.
class TutorialController : public eng::Component {
public:
    std::vector<eng::Ref<TutorialItem>> _tutorialItems;
    eng::Ref<InputSystem> _inputSystem;
    int _currentTutorialNumber = 0;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void ShowTutorial(int levelNumber);
    void HideTutorial();
};

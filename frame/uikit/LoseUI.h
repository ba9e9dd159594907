#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "frame/uikit/BaseEndScreenUI.h"

class GameProgressController;

// The template's lose screen: a restart button that replays the current level.
class LoseUI : public BaseEndScreenUI {
public:
    eng::Ref<eng::Button> restartButton;
    std::shared_ptr<GameProgressController> _progressController;

    void Init() override;
    void Show() override;
    void Hide() override;
    virtual void OnRestartButtonClicked();
};

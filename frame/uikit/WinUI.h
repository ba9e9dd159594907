#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "frame/uikit/BaseEndScreenUI.h"

namespace eng {
class ParticleSystem;
}
class GameProgressController;

// The template's win screen: a continue button that moves the level counter on.
class WinUI : public BaseEndScreenUI {
public:
    eng::Ref<eng::Button> continueButton;
    std::vector<eng::Ref<eng::ParticleSystem>> effects;
    std::shared_ptr<GameProgressController> _progressController;

    void Init() override;
    void Show() override;
    void Hide() override;
    virtual void OnContinueButtonClicked();
};

#pragma once

#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "frame/uikit/BaseUIBehaviour.h"

class SceneLoader;
class GameProgressController;

// Shows the template's level number, with a restart button that is off while a scene loads.
class LevelUI : public BaseUIBehaviour {
public:
    eng::Ref<eng::Label> levelText;
    std::string levelFormat = "Level {0}";
    eng::Ref<eng::Button> restartButton;
    std::shared_ptr<SceneLoader> _sceneLoader;
    std::shared_ptr<GameProgressController> _progressController;

    void OnEnable() override;
    void OnDisable() override;
    void Init() override;
    void SetLevel();
    void OnLevelStartLoading();
    void OnLevelLoaded();
    void OnRestartButtonClicked();
};

#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "frame/uikit/LevelInProgressBarUI.h"

class SceneLoader;

// A row of level markers, evenly spaced and centred on the widget.
class LevelsProgressUI : public eng::Component {
public:
    // Templates: objects built from registered templates (or carrying a Pooling::PrefabRecipe).
    eng::Ref<LevelInProgressBarUI> commonLevelPrefab;
    eng::Ref<LevelInProgressBarUI> lastLevelPrefab;
    int levelsCount = 7;
    std::shared_ptr<SceneLoader> _sceneLoader;
    std::vector<eng::Ref<LevelInProgressBarUI>> levels;

    void Start() override;
    void OnDestroy() override;
    void Show();
    void Hide();
    void Refresh();
    void Refresh(int sceneId);

private:
    void CreateLevels();
    LevelInProgressBarUI* Copy(LevelInProgressBarUI& prefab);
    bool _subscribed = false;
};

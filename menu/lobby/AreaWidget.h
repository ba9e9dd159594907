#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "glm/vec3.hpp"

class AreaLevelWidget;
class GameAreaConfig;
class GameAreaSaveData;

namespace eng {
class Label;
class Transform;
}  // namespace eng

// The area's progress in the lobby: a row of dots per level and "WAVE done/total".
class AreaWidget : public eng::Component {
public:
    // Makes one level row under the given parent (the template); `levelIndex` places it.
    using LevelTemplate = std::function<AreaLevelWidget*(eng::Transform& parent, int levelIndex)>;

    eng::Ref<eng::Label> _areaWavesProgress;
    eng::Ref<eng::Transform> _areaLevelProgressContainer;
    LevelTemplate _areaLevelWidgetTemplate;
    std::vector<eng::Ref<AreaLevelWidget>> _avaiulableAreaLevelsWidgets_dynamic;

    // Rebuilds the rows; the levels before the record's next level count as completed, whole.
    void Initialize(const std::shared_ptr<GameAreaConfig>& thisAreaConfig,
                    const std::shared_ptr<GameAreaSaveData>& thisAreaSaveData);
    // Tweens the scale of the widget and of its label to `scale`.
    void UpdateScaleStatus(glm::vec3 scale, float duration);
};

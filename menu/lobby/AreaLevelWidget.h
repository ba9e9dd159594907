#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class AreaLevelConfig;
class LevelWaveWidget;

namespace eng {
class Transform;
}

// One level of the lobby's area progress: a row of wave dots.
class AreaLevelWidget : public eng::Component {
public:
    // Makes one dot under the given parent (the template).
    using WaveTemplate = std::function<LevelWaveWidget*(eng::Transform& parent)>;

    eng::Ref<eng::Transform> _wavesParent;
    WaveTemplate _waveWidgetTemplate;
    std::vector<eng::Ref<LevelWaveWidget>> _availableWidgets;

    // One dot per wave of the level, all completed or all open; the last in its level's look.
    void Initialize(const std::shared_ptr<AreaLevelConfig>& thisLevelConfig, bool isCompleted);
};

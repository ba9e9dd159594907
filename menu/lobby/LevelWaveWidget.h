#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "menu/lobby/WaveWidgetType.h"

namespace eng {
class Image;
struct Sprite;
}  // namespace eng

// One look of a wave dot: its image and the sprites for a completed and an open wave.
struct LevelWaveWidgetConfig {
    WaveWidgetType Type = WaveWidgetType::Default;
    eng::Ref<eng::Image> ThisWidgetImage;
    const eng::Sprite* CompletedSprite = nullptr;
    const eng::Sprite* NotCompletedSprite = nullptr;
};

// One wave of a level in the lobby's area progress.
class LevelWaveWidget : public eng::Component {
public:
    std::vector<LevelWaveWidgetConfig> _availableConfig;

    // Shows the look the flags ask for (the area's last ahead of the level's last) as completed or open.
    void Initialize(bool isCompleted, bool isLastWidgetInLevel, bool isLastWidgetInArea);
};

#pragma once

#include <glm/vec2.hpp>

// The talents tree's sizes for one scroll width: everything scales from a 1440-wide layout.
class UIBuildSizeConfigs {
public:
    static constexpr float ASPECT_SCREEN_WIDTH = 1440.0f;
    static constexpr float ASPECT_LEVEL_WIDGET_SIZE = 200.0f;
    static constexpr float ASPECT_TALENT_WIDGET_SIZE = 250.0f;

    float ScreenWidth = 0.0f;
    float Padding_Bottom = 0.0f;
    glm::vec2 TargetLevelWidgetSize{0.0f};
    glm::vec2 TargetTalentWidgetSize{0.0f};
    float HorizontalPositionOffset = 0.0f;

    // The sizes for a scroll view `width` wide.
    static UIBuildSizeConfigs ForWidth(float width) {
        UIBuildSizeConfigs sizes;
        sizes.ScreenWidth = width;
        const float level = ASPECT_LEVEL_WIDGET_SIZE * width / ASPECT_SCREEN_WIDTH;
        const float talent = ASPECT_TALENT_WIDGET_SIZE * width / ASPECT_SCREEN_WIDTH;
        sizes.TargetLevelWidgetSize = {level, level};
        sizes.TargetTalentWidgetSize = {talent, talent};
        sizes.Padding_Bottom = 0.5f * talent;
        sizes.HorizontalPositionOffset = 1.25f * talent;
        return sizes;
    }
};

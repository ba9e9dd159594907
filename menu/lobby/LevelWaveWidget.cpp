/*
 * Picks a wave dot's look from its position flags, then sets the sprite for completed or open and
 * switches that image on.
 */
#include "menu/lobby/LevelWaveWidget.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "frame/logging/CustomLogger.h"

void LevelWaveWidget::Initialize(bool isCompleted, bool isLastWidgetInLevel, bool isLastWidgetInArea) {
    const WaveWidgetType wanted = isLastWidgetInArea    ? WaveWidgetType::LastInArea
                                  : isLastWidgetInLevel ? WaveWidgetType::LastInLevel
                                                        : WaveWidgetType::Default;
    // The first config of the wanted type wins. Other looks are not switched off, so they must
    // start inactive, as BuildWaveDot leaves them.
    for (LevelWaveWidgetConfig& config : _availableConfig) {
        if (config.Type != wanted) continue;
        if (eng::Image* image = config.ThisWidgetImage.Get()) {
            image->SetSprite(isCompleted ? config.CompletedSprite : config.NotCompletedSprite);
            image->GetGameObject().SetActive(true);
        }
        return;
    }
    CustomLogger::LogError("Missing config in wave widget");
}

/*
 * Fills a level's row with one dot per configured wave and keeps references to the dots made.
 */
#include "menu/lobby/AreaLevelWidget.h"

#include "combat/areas/AreaLevelConfig.h"
#include "engine/core/Transform.h"
#include "menu/lobby/LevelWaveWidget.h"

void AreaLevelWidget::Initialize(const std::shared_ptr<AreaLevelConfig>& thisLevelConfig, bool isCompleted) {
    const int waves = thisLevelConfig ? static_cast<int>(thisLevelConfig->EnemiesWavesConfig.size()) : 0;
    eng::Transform* parent = _wavesParent.Get();
    if (!parent) parent = &GetTransform();
    for (int j = 0; j < waves; ++j) {
        LevelWaveWidget* dot = _waveWidgetTemplate ? _waveWidgetTemplate(*parent) : nullptr;
        if (!dot) continue;
        // With three waves, j = 2 gets the level's last look. Dots are added without clearing, so
        // call this once per row.
        dot->Initialize(isCompleted, j == waves - 1, false);
        _availableWidgets.emplace_back(dot);
    }
}

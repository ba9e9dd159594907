/*
 * Rebuilds the area's progress from its config and save record, handing each level to a row that
 * makes its own dots. The wave counts are summed in the same pass and end up in the label.
 */
#include "menu/lobby/AreaWidget.h"

#include <string>

#include "combat/areas/AreaLevelConfig.h"
#include "combat/areas/GameAreaConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Label.h"
#include "frame/save/GameAreaSaveData.h"
#include "menu/lobby/AreaLevelWidget.h"

void AreaWidget::Initialize(const std::shared_ptr<GameAreaConfig>& thisAreaConfig,
                            const std::shared_ptr<GameAreaSaveData>& thisAreaSaveData) {
    eng::Transform* container = _areaLevelProgressContainer.Get();
    if (!container) container = &GetTransform();
    // The index climbs while children are destroyed, which counts on Destroy leaving the child
    // list unchanged during the loop.
    for (size_t i = 0; i < container->ChildCount(); ++i)
        eng::Object::Destroy(&container->GetChild(i)->GetGameObject());
    _avaiulableAreaLevelsWidgets_dynamic.clear();
    const int nextLevel = thisAreaSaveData ? thisAreaSaveData->NextLevelIndex : 0;
    int total = 0;
    int done = 0;
    static const std::vector<std::shared_ptr<AreaLevelConfig>> NO_LEVELS;
    const auto& levels = thisAreaConfig ? thisAreaConfig->AreaLevelsConfig : NO_LEVELS;
    for (size_t i = 0; i < levels.size(); ++i) {
        const int waves = levels[i] ? static_cast<int>(levels[i]->EnemiesWavesConfig.size()) : 0;
        total += waves;
        AreaLevelWidget* row =
            _areaLevelWidgetTemplate ? _areaLevelWidgetTemplate(*container, static_cast<int>(i)) : nullptr;
        // Completion goes by whole levels. With levels of 3, 4 and 5 waves and next level 2, the
        // first two count and the label reads "WAVE 7/12". Both sums are updated before the row
        // check, so a missing template does not alter the numbers.
        const bool completed = static_cast<int>(i) < nextLevel;
        if (completed) done += waves;
        if (!row) continue;
        row->Initialize(levels[i], completed);
        _avaiulableAreaLevelsWidgets_dynamic.emplace_back(row);
    }
    if (eng::Label* label = _areaWavesProgress.Get())
        label->SetText("WAVE " + std::to_string(done) + "/" + std::to_string(total));
}

void AreaWidget::UpdateScaleStatus(glm::vec3 scale, float duration) {
    eng::TransformTweens::Scale(GetTransform(), scale, duration);
    if (eng::Label* label = _areaWavesProgress.Get())
        eng::TransformTweens::Scale(label->GetTransform(), scale, duration);
}

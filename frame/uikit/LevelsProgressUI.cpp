/*
 * Builds the row of markers in Start, copies of the common template followed by one copy of the
 * last template, and sets them inactive again when the loader reports a loaded level. The levels
 * list holds the copies from left to right; a copy that fails leaves a gap in the row but no entry
 * in the list.
 */
#include "frame/uikit/LevelsProgressUI.h"

#include <typeinfo>

#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"
#include "engine/di/Container.h"
#include "engine/ui/RectTransform.h"
#include "frame/pools/PrefabRecipe.h"
#include "frame/scenes/SceneLoader.h"

namespace {

// An object whose transform is not a RectTransform counts as 0 wide.
float WidthOf(const eng::Component& component) {
    const auto* rect = dynamic_cast<const eng::RectTransform*>(&component.GetTransform());
    return rect ? rect->GetSize().x : 0.0f;
}

}  // namespace

void LevelsProgressUI::Start() {
    CreateLevels();
    if (_sceneLoader) {
        // Refresh is overloaded, so the cast is needed to pick the version without arguments.
        _sceneLoader->OnLevelLoaded +=
            eng::Delegate<>(this, static_cast<void (LevelsProgressUI::*)()>(&LevelsProgressUI::Refresh));
        _subscribed = true;
    }
}

void LevelsProgressUI::OnDestroy() {
    // The loader outlives the scene; a listener left behind would call into a destroyed widget.
    if (_sceneLoader && _subscribed) {
        _sceneLoader->OnLevelLoaded -=
            eng::Delegate<>(this, static_cast<void (LevelsProgressUI::*)()>(&LevelsProgressUI::Refresh));
        _subscribed = false;
    }
}

void LevelsProgressUI::Show() {
    GetGameObject().SetActive(true);
}
void LevelsProgressUI::Hide() {
    GetGameObject().SetActive(false);
}

void LevelsProgressUI::Refresh() {
    for (auto& level : levels)
        if (level) level->SetInactive();
    // Shows the widget as well, so a bar hidden with Hide comes back with the next loaded level.
    GetGameObject().SetActive(true);
}

void LevelsProgressUI::Refresh(int /*sceneId*/) {
    Refresh();
}

// An object carrying eng::Prefab is copied through its template, otherwise through the Build
// function of its PrefabRecipe. With neither the result is null, and CreateLevels skips that
// marker.
LevelInProgressBarUI* LevelsProgressUI::Copy(LevelInProgressBarUI& prefab) {
    eng::Container markersNeedNoInjection;
    eng::GameObject* copy = nullptr;
    if (prefab.GetGameObject().GetComponent<eng::Prefab>()) {
        copy = eng::Prefabs::InstantiateLike(prefab.GetGameObject(), markersNeedNoInjection, &GetTransform());
    } else if (auto* recipe = prefab.GetGameObject().GetComponent<Pooling::PrefabRecipe>();
               recipe && recipe->Build) {
        copy = recipe->Build(markersNeedNoInjection, &GetTransform());
    }
    return copy ? copy->GetComponent<LevelInProgressBarUI>() : nullptr;
}

void LevelsProgressUI::CreateLevels() {
    const int n = levelsCount;
    // No markers at all rather than a division by zero.
    if (n <= 0 || !commonLevelPrefab || !lastLevelPrefab) {
        Refresh();
        return;
    }
    const float w = WidthOf(*commonLevelPrefab);
    // a is the summed width of all markers and b their average, used as the step between centres.
    // With n = 3, a common width of 40 and a last width of 70, a is 150 and b is 50, which puts
    // the centres at -50, 0 and 50.
    const float a = w * static_cast<float>(n - 1) + WidthOf(*lastLevelPrefab);
    const float b = a / static_cast<float>(n);
    for (int i = 0; i <= n - 2; ++i) {
        if (LevelInProgressBarUI* marker = Copy(*commonLevelPrefab)) {
            marker->GetTransform().SetParent(&GetTransform(), false);
            marker->GetTransform().SetLocalPosition({-a / 2 + b / 2 + b * static_cast<float>(i), 0, 0});
            levels.emplace_back(marker);
        }
    }
    if (LevelInProgressBarUI* last = Copy(*lastLevelPrefab)) {
        last->GetTransform().SetParent(&GetTransform(), false);
        // Half a step in from the right end, which continues the loop's even spacing.
        last->GetTransform().SetLocalPosition({a / 2 - b / 2, 0, 0});
        levels.emplace_back(last);
    }
    Refresh();
}

/*
 * Declares a cover that builds its own strips on waking and then animates them all through a
 * single routine for both directions.
 */
#pragma once

#include <vector>

#include "engine/async/Routine.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "frame/scenes/BaseSceneFaderAnimation.h"

namespace Nordvik::SceneFader {

// Horizontal strips that fill from alternating sides, and empty again.
class FaderWaveAnimation : public BaseSceneFaderAnimation {
public:
    // Templates are used in turn and start over when there are fewer of them than strips.
    std::vector<eng::Ref<eng::Image>> wavePrefabs;
    eng::Ref<eng::VerticalLayoutGroup> waveParrent;
    float animationTime = 1.0f;
    float waveCount = 8.0f;
    eng::Ref<eng::CanvasGroup> loadingText;
    // Rebuilt by Generate; the show and hide methods skip empty entries.
    std::vector<eng::Ref<eng::Image>> parts;

    void Awake() override;
    void Hide(std::function<void()> callback) override;
    void HideImmediately() override;
    void Show(std::function<void()> callback) override;
    void ShowImmediately() override;

private:
    void Generate();
    eng::Routine RandomFadeRoutine(float targetFill, std::function<void()> callback);
};

}  // namespace Nordvik::SceneFader

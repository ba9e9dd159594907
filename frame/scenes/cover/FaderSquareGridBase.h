#pragma once

#include <vector>

#include "engine/async/Routine.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "frame/scenes/BaseSceneFaderAnimation.h"

namespace Nordvik::SceneFader {

// The common part of the two grid covers: a checkerboard of square cells over the screen that
// fade in or out a few per frame, in an order each kind chooses.
class FaderSquareGridBase : public BaseSceneFaderAnimation {
public:
    std::vector<eng::Ref<eng::Image>> horizontalPartPrefabs;
    eng::Ref<eng::HorizontalLayoutGroup> verticalPartPrefab;
    eng::Ref<eng::Transform> partParrent;
    float partsPerIterationCoef = 0.5f;
    float partCountCoef = 120.0f;
    eng::Ref<eng::CanvasGroup> loadingText;
    std::vector<eng::Ref<eng::Image>> parts;
    int partsPerIteration = 0;

    void Awake() override;
    void Hide(std::function<void()> callback) override;
    void HideImmediately() override;
    void Show(std::function<void()> callback) override;
    void ShowImmediately() override;

protected:
    // Builds the rows and cells for the current screen.
    void Generate();
    // The routine that reorders the cells and fades them to `targetAlpha`.
    virtual eng::Routine FadeRoutine(float targetAlpha, std::function<void()> callback) = 0;
    // Fades the cells in their current order, a frame between batches, then calls `callback`.
    eng::Routine FadeCells(float targetAlpha, std::function<void()> callback);
};

}  // namespace Nordvik::SceneFader

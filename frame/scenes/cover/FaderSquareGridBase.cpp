/*
 * Covers the screen with a grid of cells and fades them in batches. Awake builds the grid once
 * from the screen size and stores the cells in parts. Show and Hide start the FadeRoutine of the
 * subclass, which puts parts in order and then uses FadeCells for the fading. The order of parts
 * is thus the state that the subclass and this base share.
 */
#include "frame/scenes/cover/FaderSquareGridBase.h"

#include <cmath>

#include "engine/async/RoutineWaits.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Screen.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiCloner.h"
#include "engine/ui/UiTweens.h"

namespace Nordvik::SceneFader {

namespace {

// Nearest integer, halves to the even one (the default rounding mode).
int RoundToEven(float value) {
    return static_cast<int>(std::lrint(value));
}

}  // namespace

void FaderSquareGridBase::Awake() {
    Generate();
}

void FaderSquareGridBase::Generate() {
    parts.clear();
    // At 1920 by 1080 with the default coefficients this gives 16 columns and 9 rows. The batch
    // size is 0.5 * 9 = 4.5, which rounds to the even 4.
    const int columns = RoundToEven(static_cast<float>(eng::Screen::Width()) / partCountCoef);
    const int rows = RoundToEven(static_cast<float>(eng::Screen::Height()) / partCountCoef);
    partsPerIteration = RoundToEven(partsPerIterationCoef * static_cast<float>(rows));
    const int templates = static_cast<int>(horizontalPartPrefabs.size());
    // Two cell templates are the minimum because even rows start with index 1. A grid without rows
    // or columns needs no templates and is no error.
    if (rows > 0 && columns > 0 && (templates < 2 || !verticalPartPrefab)) {
        eng::Log::Error("Square cover needs a row template and at least two cell templates; no cells made");
        return;
    }
    for (int r = 0; r < rows; ++r) {
        eng::GameObject* row = eng::UiCloner::Clone(verticalPartPrefab->GetGameObject(), partParrent.Get());
        // Shifting the start by one in every other row makes the checkerboard: with two templates
        // row 0 runs 1, 0, 1 and row 1 runs 0, 1, 0.
        int k = r % 2 == 0 ? 1 : 0;
        for (int c = 0; c < columns; ++c) {
            eng::GameObject* cell =
                eng::UiCloner::Clone(horizontalPartPrefabs[k]->GetGameObject(), &row->GetTransform());
            parts.push_back(cell->GetComponent<eng::Image>());
            k = (k + 1) % templates;
        }
    }
}

void FaderSquareGridBase::Show(std::function<void()> callback) {
    StopAllRoutines();
    StartRoutine(FadeRoutine(1.0f, std::move(callback)));
}

void FaderSquareGridBase::Hide(std::function<void()> callback) {
    StopAllRoutines();
    StartRoutine(FadeRoutine(0.0f, std::move(callback)));
}

eng::Routine FaderSquareGridBase::FadeCells(float targetAlpha, std::function<void()> callback) {
    eng::UiTweens::Fade(*loadingText, targetAlpha, 0.3f);
    // The routine is suspended between batches, so it works on a copy that a reordering of parts
    // cannot change.
    const std::vector<eng::Ref<eng::Image>> cells = parts;
    for (size_t i = 0; i < cells.size(); ++i) {
        if (cells[i]) eng::UiTweens::Fade(*cells[i], targetAlpha, 0.1f);
        // A batch size of 0 would divide by zero, so it pauses just once, after the first cell.
        // With a size of 4 the pauses follow cells 0, 4, 8 and so on, so the first batch holds a
        // single cell.
        const bool pause = partsPerIteration == 0 ? i == 0 : i % static_cast<size_t>(partsPerIteration) == 0;
        if (pause) co_yield eng::WaitForNextFrame{};
    }
    // Runs once the last fade has been started, without waiting for it to end.
    if (callback) callback();
}

void FaderSquareGridBase::ShowImmediately() {
    GetGameObject().SetActive(true);
    StopAllRoutines();
    loadingText->SetAlpha(1.0f);
    for (const auto& cell : parts) {
        if (cell) eng::UiTweens::Fade(*cell, 1.0f, 0.0f);
    }
}

void FaderSquareGridBase::HideImmediately() {
    StopAllRoutines();
    loadingText->SetAlpha(0.0f);
    for (const auto& cell : parts) {
        if (cell) eng::UiTweens::Fade(*cell, 0.0f, 0.0f);
    }
}

}  // namespace Nordvik::SceneFader

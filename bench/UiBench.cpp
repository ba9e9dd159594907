// The UI pass for 500 elements: layout, batching and the submit to the (null) backend, as one
// frame of a busy menu screen. Target: under 0.5 ms of CPU and at most 10 draw calls.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiSystem.h"

namespace {

// 3 canvases; 50 rows of a background, 5 icons and 4 labels (500 graphics in all).
int BuildScreen() {
    // Counts graphics only: the canvases and their columns are left out, since they only hold and
    // arrange the rows.
    int elements = 0;
    for (int c = 0; c < 3; ++c) {
        eng::Canvas* canvas = eng::UiFactory::CreateCanvas("Canvas" + std::to_string(c), c);
        eng::RectTransform* column = eng::UiFactory::CreateStretched("Column", &canvas->GetTransform());
        auto* columnLayout = column->GetGameObject().AddComponent<eng::VerticalLayoutGroup>();
        columnLayout->ChildControlWidth = columnLayout->ChildControlHeight = true;
        columnLayout->Spacing = 4;
        // 18 + 16 + 16 makes 50 rows, and 50 rows of 1 background, 5 icons and 4 labels make 500.
        const int rows = c == 0 ? 18 : 16;
        for (int r = 0; r < rows; ++r) {
            eng::Image* row =
                eng::UiFactory::CreateImage("Row", column, "RoundedRect", {0.2f, 0.25f, 0.35f, 1});
            row->Type = eng::ImageType::Sliced;
            auto* rowLayout = row->GetGameObject().AddComponent<eng::HorizontalLayoutGroup>();
            rowLayout->ChildControlWidth = rowLayout->ChildControlHeight = true;
            rowLayout->Padding = {8, 8, 8, 8};
            rowLayout->Spacing = 6;
            ++elements;
            for (int i = 0; i < 5; ++i, ++elements) {
                eng::Image* icon =
                    eng::UiFactory::CreateImage("Icon", &row->GetTransform(), "Circle", {1, 0.8f, 0.2f, 1});
                // Four plain icons and one filled one in each row, so that the batch holds more
                // than one kind of image geometry.
                icon->Type = i == 4 ? eng::ImageType::Filled : eng::ImageType::Simple;
                icon->SetFillAmount(0.6f);
            }
            for (int i = 0; i < 4; ++i, ++elements) {
                // The first label carries the row number, so its text differs between rows; the
                // other three repeat one coloured text. Both use markup, which brings its parsing
                // into the load.
                eng::UiFactory::CreateLabel(
                    "Label", &row->GetTransform(),
                    i == 0 ? "<b>Level</b> " + std::to_string(r) : "<color=#FFD040>1.5K</color>", 28);
            }
        }
    }
    return elements;
}

void BM_UiPass500(benchmark::State& state) {
    eng::Screen::Reset();
    eng::Application app;
    // The scene adds nothing of its own, so what gets drawn is the screen built below.
    eng::SceneManager::RegisterScene(0, "Bench", [](eng::Scene&) {});
    app.Boot();
    const int elements = BuildScreen();
    eng::RenderSystem render(std::make_unique<eng::NullRenderBackend>());
    // Render calls this back to fill the batch from the canvases; without it the frame would hold
    // no UI from them.
    render.AddOverlay(0, [](eng::UiBatch& batch) { eng::UiSystem::PopulateCanvases(batch); });
    // The layout is brought up to date before the first frame is drawn, in the same order as in
    // the timed loop.
    eng::Canvas::ForceUpdateCanvases();
    render.Render();  // glyphs rasterised once, as after the first frame of a screen
    for (auto _ : state) {
        // Layout goes before drawing because the batch is filled from the rectangles that layout
        // sets.
        eng::Canvas::ForceUpdateCanvases();
        render.Render();
        benchmark::DoNotOptimize(render.LastUiBatch().Vertices().data());
    }
    // The counters describe the last frame drawn, which stands for the others because nothing on
    // the screen is changed between iterations. `elements` should read 500.
    state.counters["elements"] = elements;
    state.counters["draw_calls"] = render.LastDrawCalls();
    state.counters["vertices"] = static_cast<double>(render.LastUiBatch().Vertices().size());
}
BENCHMARK(BM_UiPass500)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

// Cost of one frame of the loop with many updating components.
#include <benchmark/benchmark.h>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"

namespace {

// Times frames in which a chosen number of components each run an Update that only bumps a
// counter, so the component's own work stays tiny beside the loop's.
struct Counter : eng::Component {
    int Ticks = 0;
    void Update() override { ++Ticks; }
};

void BM_FrameWithUpdatingComponents(benchmark::State& state) {
    eng::Application app;
    const auto count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) eng::GameObject::Create("counter")->AddComponent<Counter>();
    app.RunFrame();  // starts them
    for (auto _ : state) app.RunFrame();
    // Components times iterations over elapsed time, inverted, gives seconds per component: a 1 ms
    // frame with 10,000 components yields 1e-7, or 100 ns.
    state.counters["ns_per_component"] =
        benchmark::Counter(static_cast<double>(count),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameWithUpdatingComponents)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

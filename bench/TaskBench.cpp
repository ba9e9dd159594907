// Cost of resuming many waiting tasks in one frame.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/async/TaskWaits.h"
#include "engine/core/Application.h"

namespace {

eng::Task<> WaitOneFrame(int& done) {
    co_await eng::Yield();
    ++done;
}

void BM_ResumeWaitingTasksInOneFrame(benchmark::State& state) {
    eng::Application app;
    const auto count = static_cast<int>(state.range(0));
    int done = 0;
    std::vector<eng::Task<>> tasks;
    tasks.reserve(static_cast<std::size_t>(count));
    for (auto _ : state) {
        // Dropping the finished tasks and creating new ones is left out of the timing; only the
        // frame that resumes them counts.
        state.PauseTiming();
        tasks.clear();
        for (int i = 0; i < count; ++i) tasks.push_back(WaitOneFrame(done));
        state.ResumeTiming();
        app.RunFrame();
    }
    // `done` adds up over the iterations: 3 iterations of 10,000 tasks must end at 30,000.
    if (done != count * static_cast<int>(state.iterations())) state.SkipWithError("not every task resumed");
}
BENCHMARK(BM_ResumeWaitingTasksInOneFrame)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

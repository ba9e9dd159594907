// Cost of the tween pass: 10,000 running tweens advanced in one frame (target: under 1 ms).
#include <benchmark/benchmark.h>

#include <glm/vec3.hpp>
#include <vector>

#include "engine/tween/Tweens.h"

namespace {

constexpr int TWEEN_COUNT = 10000;

void BM_FloatTweens(benchmark::State& state) {
    std::vector<float> values(TWEEN_COUNT, 0.0f);
    for (int i = 0; i < TWEEN_COUNT; ++i) {
        // The tween's getter and setter keep this raw pointer, so `values` must not be resized
        // while the tweens live.
        float* v = &values[static_cast<std::size_t>(i)];
        // With a duration of 1.0e6 and steps of 1/60, one pass takes 60 million updates. No tween
        // ends during the run, and the load stays even.
        eng::Tweens::To<float>([v] { return *v; }, [v](const float& x) { *v = x; }, 1.0f, 1.0e6f)
            ->SetLoops(-1, eng::LoopType::Yoyo);
    }
    eng::TweenManager& manager = eng::TweenManager::Instance();
    for (auto _ : state) {
        manager.Update(1.0f / 60.0f, 1.0f / 60.0f);
        benchmark::DoNotOptimize(values.data());
    }
    state.SetItemsProcessed(state.iterations() * TWEEN_COUNT);
    // The manager is shared by the benchmarks in this program. Tweens left running would be timed
    // by the next one and would write through pointers into a vector that is gone.
    manager.KillAll();
    manager.Update(0.0f, 0.0f);
}
BENCHMARK(BM_FloatTweens)->Unit(benchmark::kMicrosecond);

void BM_VectorTweensWithEases(benchmark::State& state) {
    // The list length must match the 6 in `i % 6` below, which deals the eases out in turn.
    constexpr eng::Ease EASES[] = {eng::Ease::OutQuad,   eng::Ease::InOutCubic, eng::Ease::OutBack,
                                   eng::Ease::OutBounce, eng::Ease::OutElastic, eng::Ease::InOutCirc};
    std::vector<glm::vec3> values(TWEEN_COUNT, glm::vec3(0.0f));
    for (int i = 0; i < TWEEN_COUNT; ++i) {
        glm::vec3* v = &values[static_cast<std::size_t>(i)];
        eng::Tweens::To<glm::vec3>([v] { return *v; }, [v](const glm::vec3& x) { *v = x; }, glm::vec3(1.0f),
                                   1.0e6f)
            ->SetEase(EASES[i % 6])
            .SetLoops(-1, eng::LoopType::Restart);
    }
    eng::TweenManager& manager = eng::TweenManager::Instance();
    for (auto _ : state) {
        manager.Update(1.0f / 60.0f, 1.0f / 60.0f);
        benchmark::DoNotOptimize(values.data());
    }
    state.SetItemsProcessed(state.iterations() * TWEEN_COUNT);
    manager.KillAll();
    manager.Update(0.0f, 0.0f);
}
BENCHMARK(BM_VectorTweensWithEases)->Unit(benchmark::kMicrosecond);

void BM_SequencesOfThree(benchmark::State& state) {
    // 10,000 / 3 rounds down to 3,333 sequences, which makes 9,999 tweens.
    constexpr int SEQUENCES = TWEEN_COUNT / 3;
    std::vector<float> values(SEQUENCES, 1.0f);
    for (int i = 0; i < SEQUENCES; ++i) {
        float* v = &values[static_cast<std::size_t>(i)];
        auto to = [v](float end, float duration) {
            return eng::Tweens::To<float>([v] { return *v; }, [v](const float& x) { *v = x; }, end, duration);
        };
        // The appended steps last 0.1 + 0.2 + 0.1 = 0.4, about 24 updates, so here the cost of
        // restarting loops is measured too.
        eng::Tweens::NewSequence()
            ->Append(to(1.1f, 0.1f))
            .AppendInterval(0.2f)
            .Append(to(1.0f, 0.1f))
            .Join(to(0.5f, 0.05f))
            .SetLoops(-1);
    }
    eng::TweenManager& manager = eng::TweenManager::Instance();
    for (auto _ : state) {
        manager.Update(1.0f / 60.0f, 1.0f / 60.0f);
        benchmark::DoNotOptimize(values.data());
    }
    // Three tweens per sequence are counted; the interval is not.
    state.SetItemsProcessed(state.iterations() * SEQUENCES * 3);
    manager.KillAll();
    manager.Update(0.0f, 0.0f);
}
BENCHMARK(BM_SequencesOfThree)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

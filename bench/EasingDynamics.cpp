// Cost of one follower step: springs are closed-form (cost independent of the step), dynamics sub-step
// within the critical step (cost grows with f * dt up to the cap).
#include <benchmark/benchmark.h>

#include <glm/vec3.hpp>
#include <string>

#include "frame/toolkits/dictionaries/GenericDictionary.h"
#include "frame/toolkits/dynamics/SpringVector3Handler.h"
#include "frame/toolkits/dynamics/Vector3SecondOrderDynamics.h"

using namespace Quantle::ProceduralEasing;

static void BM_SpringVector3Step(benchmark::State& state) {
    const float dt = static_cast<float>(state.range(0)) / 1000.0f;
    Springs::SpringVector3Handler spring;
    glm::vec3 target(1.0f, 2.0f, 3.0f);
    for (auto _ : state) {
        target.x = -target.x;
        benchmark::DoNotOptimize(spring.Update(target, dt));
    }
}
BENCHMARK(BM_SpringVector3Step)->Arg(16)->Arg(300);

static void BM_DynamicsVector3Step(benchmark::State& state) {
    const float dt = static_cast<float>(state.range(1)) / 1000.0f;
    Dynamics::Vector3SecondOrderDynamics dynamics(static_cast<float>(state.range(0)), 0.5f, 0.0f,
                                                  glm::vec3(0.0f));
    glm::vec3 target(1.0f, 2.0f, 3.0f);
    for (auto _ : state) {
        target.x = -target.x;
        benchmark::DoNotOptimize(dynamics.Update(dt, target, glm::vec3(0.0f)));
    }
}
// Default preset at 60 fps, a 0.3 s hitch, and a stiff 50 Hz follower at 60 fps and on a 1 s hitch (capped).
BENCHMARK(BM_DynamicsVector3Step)->Args({1, 16})->Args({1, 300})->Args({50, 16})->Args({50, 1000});

static void BM_GenericDictionarySetExisting(benchmark::State& state) {
    GenericDictionary<std::string, int> dictionary;
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) dictionary.Add("key" + std::to_string(i), i);
    const std::string key = "key" + std::to_string(count / 2);
    int value = 0;
    for (auto _ : state) dictionary.Set(key, ++value);
}
BENCHMARK(BM_GenericDictionarySetExisting)->Arg(10)->Arg(10000);

BENCHMARK_MAIN();

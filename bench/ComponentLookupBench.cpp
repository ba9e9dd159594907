// Cost of component look-ups on objects that carry several components, and of finding every component
// of a type in a populated scene.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"

namespace {

struct IHittable {
    virtual ~IHittable() = default;
    virtual void Hit() = 0;
};
struct Part0 : eng::Component {};
struct Part1 : eng::Component {};
struct Part2 : eng::Component {};
struct Part3 : eng::Component {};
struct Unit : eng::Component {
    int Health = 10;
};
struct Enemy : Unit, IHittable {
    void Hit() override { --Health; }
};
struct Missing : eng::Component {};

constexpr int OBJECTS = 1000;
constexpr int CALLS = 10000;

// OBJECTS objects, each with four plain parts and then an enemy (a unit that can be hit).
std::vector<eng::GameObject*> Populate() {
    std::vector<eng::GameObject*> objects;
    for (int i = 0; i < OBJECTS; ++i) {
        auto* object = eng::GameObject::Create("unit");
        object->AddComponent<Part0>();
        object->AddComponent<Part1>();
        object->AddComponent<Part2>();
        object->AddComponent<Part3>();
        object->AddComponent<Enemy>();
        objects.push_back(object);
    }
    return objects;
}

template <typename T>
void RunLookups(benchmark::State& state) {
    eng::Application app;
    std::vector<eng::GameObject*> objects = Populate();
    for (auto _ : state) {
        for (int i = 0; i < CALLS; ++i)
            benchmark::DoNotOptimize(objects[static_cast<std::size_t>(i % OBJECTS)]->GetComponent<T>());
    }
    state.SetItemsProcessed(state.iterations() * CALLS);
}

// 10,000 GetComponent calls for the exact class of the last component.
void BM_GetComponentExact(benchmark::State& state) {
    RunLookups<Enemy>(state);
}
BENCHMARK(BM_GetComponentExact)->Unit(benchmark::kMicrosecond);

// 10,000 GetComponent calls for a base class of the last component.
void BM_GetComponentBase(benchmark::State& state) {
    RunLookups<Unit>(state);
}
BENCHMARK(BM_GetComponentBase)->Unit(benchmark::kMicrosecond);

// 10,000 GetComponent calls for an interface the last component implements.
void BM_GetComponentInterface(benchmark::State& state) {
    RunLookups<IHittable>(state);
}
BENCHMARK(BM_GetComponentInterface)->Unit(benchmark::kMicrosecond);

// 10,000 GetComponent calls for a class no component has.
void BM_GetComponentMissing(benchmark::State& state) {
    RunLookups<Missing>(state);
}
BENCHMARK(BM_GetComponentMissing)->Unit(benchmark::kMicrosecond);

// Every enemy of a scene of OBJECTS objects (5 * OBJECTS components), by interface.
void BM_FindObjectsOfType(benchmark::State& state) {
    eng::Application app;
    Populate();
    for (auto _ : state) benchmark::DoNotOptimize(eng::SceneManager::FindObjectsOfType<IHittable>());
}
BENCHMARK(BM_FindObjectsOfType)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

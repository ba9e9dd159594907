// Cost of reading and moving a scene of object trees every frame, as units with bone trees do.
#include <benchmark/benchmark.h>

#include <glm/gtc/quaternion.hpp>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace {

// 50 trees of depth 4 (a root, 3 children, 9 grandchildren, 27 leaves): 2,000 objects.
constexpr int TREES = 50;
constexpr int BRANCHING = 3;
constexpr int DEPTH = 4;

struct Forest {
    std::vector<eng::Transform*> Roots;
    std::vector<eng::Transform*> Limbs;  // the roots' children
    std::vector<eng::Transform*> All;
};

void Grow(Forest& forest, eng::Transform* parent, int level) {
    if (level == DEPTH) return;
    for (int i = 0; i < BRANCHING; ++i) {
        auto* object = eng::GameObject::Create("bone", parent);
        eng::Transform& t = object->GetTransform();
        t.SetLocalPosition({0.5f * static_cast<float>(i - 1), 0.4f, 0.1f});
        t.SetLocalEulerAngles({0, 15.0f * static_cast<float>(i), 0});
        forest.All.push_back(&t);
        if (level == 1) forest.Limbs.push_back(&t);
        Grow(forest, &t, level + 1);
    }
}

Forest Plant() {
    Forest forest;
    for (int i = 0; i < TREES; ++i) {
        eng::Transform& root = eng::GameObject::Create("unit")->GetTransform();
        root.SetLocalPosition({static_cast<float>(i), 0, 0});
        forest.Roots.push_back(&root);
        forest.All.push_back(&root);
        Grow(forest, &root, 1);
    }
    return forest;
}

// One frame: every root walks and every limb swings (the whole tree below moves), then every object's
// world position, rotation and matrix are read (as renderers, colliders and agents do).
void BM_MoveAndReadTrees(benchmark::State& state) {
    eng::Application app;
    Forest forest = Plant();
    benchmark::DoNotOptimize(forest.All.size());
    float step = 0;
    for (auto _ : state) {
        step += 0.01f;
        for (eng::Transform* root : forest.Roots) root->Translate({0, 0, 0.01f}, eng::Space::World);
        for (eng::Transform* limb : forest.Limbs) limb->SetLocalEulerAngles({step * 30.0f, 0, 0});
        glm::vec3 sum(0);
        for (eng::Transform* t : forest.All) {
            sum += t->GetPosition();
            sum += t->Forward();
            sum += glm::vec3(t->LocalToWorldMatrix()[3]);
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long long>(forest.All.size()));
}
BENCHMARK(BM_MoveAndReadTrees)->Unit(benchmark::kMicrosecond);

// Reading a scene where nothing moved since the last frame.
void BM_ReadStillTrees(benchmark::State& state) {
    eng::Application app;
    Forest forest = Plant();
    for (auto _ : state) {
        glm::vec3 sum(0);
        for (eng::Transform* t : forest.All) {
            sum += t->GetPosition();
            sum += t->Forward();
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long long>(forest.All.size()));
}
BENCHMARK(BM_ReadStillTrees)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

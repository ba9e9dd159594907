// Cost of the navigation step: 200 agents on a field the size of the game's, every one of them given a
// new destination in the same frame, then one crowd step (target: under 2 ms on one core).
#include <benchmark/benchmark.h>

#include <glm/vec3.hpp>
#include <random>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshPath.h"
#include "engine/nav/NavMeshSource.h"
#include "engine/nav/NavMeshSurface.h"

namespace {

constexpr int AGENT_COUNT = 200;
constexpr float STEP = 1.0f / 60.0f;

void AddBox(const glm::vec3& center, const glm::vec3& size, bool walkable) {
    eng::GameObject* object = eng::GameObject::Create("box");
    object->GetTransform().SetPosition(center);
    auto* source = object->AddComponent<eng::NavMeshSource>();
    source->Size = size;
    source->Walkable = walkable;
}

// A 60 x 80 m field before a wall, with rocks and carts scattered over it.
struct Field {
    Field() {
        AddBox({0, -0.5f, 0}, {60, 1, 80}, true);
        std::mt19937 random(7);
        std::uniform_real_distribution<float> x(-25.0f, 25.0f), z(-30.0f, 30.0f);
        for (int i = 0; i < 24; ++i) AddBox({x(random), 1, z(random)}, {2.5f, 2, 1.5f}, false);
        Surface = eng::GameObject::Create("navigation")->AddComponent<eng::NavMeshSurface>();
        Surface->BuildNavMesh();
        // Only points on the mesh (not inside a rock).
        auto point = [&] {
            eng::NavMeshHit hit;
            glm::vec3 p;
            do p = {x(random), 0, z(random)};
            while (!eng::NavMesh::SamplePosition(p, hit, 0.05f));
            return p;
        };
        for (int i = 0; i < AGENT_COUNT; ++i) {
            eng::GameObject* object = eng::GameObject::Create("enemy");
            object->GetTransform().SetPosition(point());
            Agents.push_back(object->AddComponent<eng::NavMeshAgent>());
        }
        for (int i = 0; i < AGENT_COUNT * 16; ++i) Targets.push_back(point());
    }
    eng::Application App{eng::Application::HeadlessOptions()};
    eng::NavMeshSurface* Surface = nullptr;
    std::vector<eng::NavMeshAgent*> Agents;
    std::vector<glm::vec3> Targets;
};

void BM_CrowdRepathAll(benchmark::State& state) {
    Field field;
    std::size_t next = 0;
    for (auto _ : state) {
        for (eng::NavMeshAgent* agent : field.Agents) {
            agent->SetDestination(field.Targets[next]);
            next = (next + 1) % field.Targets.size();
        }
        field.Surface->Step(STEP);
    }
    state.SetItemsProcessed(state.iterations() * AGENT_COUNT);
}
BENCHMARK(BM_CrowdRepathAll)->Unit(benchmark::kMicrosecond);

// The game's usual frame: every runner sets its destination again (a target that moves a little).
void BM_CrowdChase(benchmark::State& state) {
    Field field;
    for (std::size_t i = 0; i < field.Agents.size(); ++i) field.Agents[i]->SetDestination(field.Targets[i]);
    for (int i = 0; i < 30; ++i) field.Surface->Step(STEP);
    float sway = 0.0f;
    for (auto _ : state) {
        sway = sway > 0.5f ? 0.0f : sway + 0.01f;
        for (std::size_t i = 0; i < field.Agents.size(); ++i)
            field.Agents[i]->SetDestination(field.Targets[i] + glm::vec3(sway, 0, 0));
        field.Surface->Step(STEP);
    }
    state.SetItemsProcessed(state.iterations() * AGENT_COUNT);
}
BENCHMARK(BM_CrowdChase)->Unit(benchmark::kMicrosecond);

void BM_CrowdStep(benchmark::State& state) {
    Field field;
    for (std::size_t i = 0; i < field.Agents.size(); ++i) field.Agents[i]->SetDestination(field.Targets[i]);
    for (int i = 0; i < 30; ++i) field.Surface->Step(STEP);
    for (auto _ : state) field.Surface->Step(STEP);
    state.SetItemsProcessed(state.iterations() * AGENT_COUNT);
}
BENCHMARK(BM_CrowdStep)->Unit(benchmark::kMicrosecond);

void BM_BakeField(benchmark::State& state) {
    Field field;
    for (auto _ : state) benchmark::DoNotOptimize(field.Surface->BuildNavMesh());
}
BENCHMARK(BM_BakeField)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

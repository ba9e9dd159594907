// Cost of one physics step: 300 dynamic bodies flying through 300 triggers, with their callbacks.
#include <benchmark/benchmark.h>

#include <random>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace {

// Times a physics step in a closed room where bouncing spheres pass through trigger boxes, with
// one zone and one body for each unit of the benchmark argument. Each zone's EnterCounter adds to
// a single tally owned by the benchmark function, which later turns it into an average per step.
// Count has to be set before the first simulated step, since the callback dereferences it
// unchecked.
struct EnterCounter : eng::Component {
    long long* Count = nullptr;
    void OnTriggerEnter(eng::Collider&) override { ++*Count; }
};

eng::BoxCollider* Box(const glm::vec3& at, const glm::vec3& size, bool trigger) {
    eng::GameObject* object = eng::GameObject::Create(trigger ? "zone" : "wall");
    object->GetTransform().SetPosition(at);
    auto* box = object->AddComponent<eng::BoxCollider>();
    box->SetSize(size);
    box->SetIsTrigger(trigger);
    // Full bounciness and zero friction keep wall contacts from draining the bodies' speed.
    box->SetBounciness(1);
    box->SetFriction(0);
    return box;
}

void BM_PhysicsStep(benchmark::State& state) {
    eng::Application app;
    const int count = static_cast<int>(state.range(0));
    std::mt19937 random(7);
    // Spawn ranges stay inside the room: the side walls' inner faces are at 15 and a sphere
    // reaches at most 14 + 0.3.
    std::uniform_real_distribution<float> across(-14.0f, 14.0f), height(0.5f, 9.5f), speed(-5.0f, 5.0f);
    eng::Physics::SetGravity({0, 0, 0});
    // A closed 30 x 10 x 30 room, so the bodies keep flying and never sleep.
    Box({0, -0.5f, 0}, {32, 1, 32}, false);
    Box({0, 10.5f, 0}, {32, 1, 32}, false);
    Box({-15.5f, 5, 0}, {1, 12, 32}, false);
    Box({15.5f, 5, 0}, {1, 12, 32}, false);
    Box({0, 5, -15.5f}, {32, 12, 1}, false);
    Box({0, 5, 15.5f}, {32, 12, 1}, false);
    long long enters = 0;
    for (int i = 0; i < count; ++i) {
        auto* zone = Box({across(random), height(random), across(random)}, {1.5f, 1.5f, 1.5f}, true);
        zone->GetGameObject().AddComponent<EnterCounter>()->Count = &enters;
    }
    for (int i = 0; i < count; ++i) {
        eng::GameObject* object = eng::GameObject::Create("body");
        object->GetTransform().SetPosition({across(random), height(random), across(random)});
        auto* ball = object->AddComponent<eng::SphereCollider>();
        ball->SetRadius(0.3f);
        ball->SetBounciness(1);
        ball->SetFriction(0);
        auto* body = object->AddComponent<eng::Rigidbody>();
        body->SetAngularDrag(0);
        body->SetVelocity({speed(random), speed(random), speed(random)});
    }
    for (int i = 0; i < 50; ++i) eng::Physics::Simulate(0.02f);  // settle the broadphase
    // Enters from the 50 warm-up steps are subtracted, so only timed steps count.
    const long long before = enters;
    for (auto _ : state) eng::Physics::Simulate(0.02f);
    // kAvgIterations divides by the iteration count: 500 enters over 100 steps reports 5.
    state.counters["enters_per_step"] =
        benchmark::Counter(static_cast<double>(enters - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PhysicsStep)->Arg(300)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

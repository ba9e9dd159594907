// Cost of a frame of a busy wave: 200 enemies alive with their brains, agents, bodies, melee triggers and
// animators (150 running across the field, 50 climbing the wall and then fighting on it), 40 projectiles
// in flight (a jump tween and a trigger sphere each) and the whole headless frame around them: physics
// step and trigger callbacks, crowd step, brains, tweens and animators (no drawing). Target: under 2 ms a
// frame on one core.
#include <benchmark/benchmark.h>

#include <glm/vec3.hpp>
#include <random>
#include <vector>

#include "FrameTimes.h"
#include "combat/enemies/Enemy.h"
#include "combat/enemies/EnemyMasterBrain.h"
#include "combat/enemies/EnemyTemplates.h"
#include "combat/enemies/siege/IWallClimbSpot.h"
#include "combat/units/UnitsSceneContext.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefabs.h"
#include "engine/core/Transform.h"
#include "engine/di/Container.h"
#include "engine/nav/NavMeshSource.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/tween/TransformTweens.h"

namespace {

constexpr int RUNNERS = 150;
constexpr int CLIMBERS = 50;
constexpr int PROJECTILES = 40;

class BenchClimbSpot : public eng::Component, public IWallClimbSpot {
public:
    eng::Transform* WallClimbPoint_Start() const override { return Start; }
    eng::Transform* WallClimbPoint_Exit() const override { return Exit; }
    eng::Transform* TeleportOnWallPoint() const override { return OnWall; }
    glm::vec3 RotationDuringClimbing() const override { return {20, 0, 0}; }
    glm::vec3 RotationAfterClimbing() const override { return {0, 0, 0}; }
    eng::Transform* Start = nullptr;
    eng::Transform* Exit = nullptr;
    eng::Transform* OnWall = nullptr;
};

eng::Transform* Point(eng::Transform& parent, glm::vec3 at) {
    eng::Transform* point = &eng::GameObject::Create("Point", &parent)->GetTransform();
    point->SetPosition(at);
    return point;
}

void NavBox(glm::vec3 centre, glm::vec3 size, bool walkable) {
    eng::GameObject* object = eng::GameObject::Create("Ground");
    object->GetTransform().SetPosition(centre);
    auto* source = object->AddComponent<eng::NavMeshSource>();
    source->Size = size;
    source->Walkable = walkable;
}

// The field before a 40 m wall with a walkway on top, eight climbing spots along it, the hero on the
// walkway, and the wave's units.
struct Wave {
    Wave() {
        App.Boot();
        eng::Log::SetStderrEnabled(false);
        NavBox({0, -0.05f, 25.75f}, {80, 0.1f, 48.5f}, true);
        NavBox({0, 4.05f, -0.5f}, {40, 0.1f, 2.0f}, true);
        eng::GameObject::Create("Navigation")->AddComponent<eng::NavMeshSurface>()->BuildNavMesh();
        eng::GameObject* hero = eng::GameObject::Create("Hero");
        hero->SetTag("Player");
        hero->GetTransform().SetPosition({0, 4.1f, -0.5f});
        hero->AddComponent<eng::BoxCollider>()->SetSize({0.8f, 2.0f, 0.8f});
        UnitsSceneContext::PlayerTransform = &hero->GetTransform();
        EnemyTemplates::RegisterTemplates();
        for (int i = 0; i < 8; ++i) {
            const float x = (static_cast<float>(i) - 3.5f) * 3.2f;
            eng::GameObject* object = eng::GameObject::Create("ClimbSpot");
            auto* spot = object->AddComponent<BenchClimbSpot>();
            spot->Start = Point(object->GetTransform(), {x, 0, 1.8f});
            spot->Exit = Point(object->GetTransform(), {x, 3.8f, 1.8f});
            spot->OnWall = Point(object->GetTransform(), {x, 4.1f, -0.5f});
            eng::GameObject* area = eng::GameObject::Create("Wall_Enter", &object->GetTransform());
            area->SetTag("Wall_Enter");
            area->GetTransform().SetPosition({x, 1, 2.2f});
            auto* box = area->AddComponent<eng::BoxCollider>();
            box->SetSize({2.5f, 2, 0.6f});
            box->SetIsTrigger(true);
            Areas.push_back(box);
            WallTargets.push_back(Point(object->GetTransform(), {x, 0, 2.2f}));
        }
        const EnemyType kinds[] = {EnemyType::SwordsMan, EnemyType::Robot, EnemyType::Assasin,
                                   EnemyType::Robot_With_Shield, EnemyType::Robot_With_Axe};
        std::mt19937 random(11);
        std::uniform_real_distribution<float> x(-11.0f, 11.0f), z(12.0f, 46.0f);
        for (int i = 0; i < RUNNERS + CLIMBERS; ++i) {
            const bool climber = i >= RUNNERS;
            const EnemyType kind = kinds[i % 5];
            eng::GameObject* copy = eng::Prefabs::Instantiate(EnemyTemplates::TemplateName(kind), Container);
            const std::size_t lane = static_cast<std::size_t>(i) % WallTargets.size();
            copy->GetTransform().SetPosition(climber
                                                 ? WallTargets[lane]->GetPosition() + glm::vec3(0, 0, 0.4f)
                                                 : glm::vec3(x(random), 0, z(random)));
            copy->GetTransform().SetEulerAngles({0, 180, 0});
            auto* enemy = copy->GetComponent<Enemy>();
            EnemyUnitStats stats;
            stats.MaxHealth = 100;
            stats.MoveSpeed = 1.0f;
            stats.AttackPoints = 0;
            stats.ClimbTime_wall = 3.0f;
            enemy->Initialize(stats, WallTargets[lane], nullptr);
            if (climber) enemy->Brain()->OnTriggerEnter(*Areas[lane]);
            Enemies.push_back(enemy);
        }
        for (int i = 0; i < PROJECTILES; ++i) Throw(i);
    }

    // A projectile on its arc to the hero, thrown again when it lands.
    void Throw(int i) {
        eng::GameObject* projectile = eng::GameObject::Create("Projectile");
        projectile->GetTransform().SetPosition({-12.0f + 0.6f * static_cast<float>(i), 0.5f, 20.0f});
        auto* sphere = projectile->AddComponent<eng::SphereCollider>();
        sphere->SetRadius(0.3f);
        sphere->SetIsTrigger(true);
        eng::TransformTweens::Jump(projectile->GetTransform(), {0, 4.6f, -0.5f}, 6.0f, 1,
                                   1.2f + 0.02f * static_cast<float>(i))
            ->OnComplete([this, projectile, i] {
                eng::Object::Destroy(projectile);
                Throw(i);
            });
    }

    eng::Application App{eng::Application::HeadlessOptions()};
    eng::Container Container;
    std::vector<eng::Transform*> WallTargets;
    std::vector<eng::BoxCollider*> Areas;
    std::vector<Enemy*> Enemies;
};

void BM_WaveOf200Enemies(benchmark::State& state) {
    Wave wave;
    wave.App.RunFrames(30);  // paths found, climbs under way
    FrameTimes frames;
    for (auto _ : state) frames.Time([&] { wave.App.RunFrame(); });
    state.SetItemsProcessed(state.iterations() * (RUNNERS + CLIMBERS));
    frames.Report(state);
}
// Ten seconds of the wave: the climbers reach the walkway and fight there, the runners close in.
BENCHMARK(BM_WaveOf200Enemies)->Unit(benchmark::kMicrosecond)->Iterations(600);

}  // namespace

BENCHMARK_MAIN();

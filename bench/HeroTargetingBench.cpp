// Cost of the hero's targeting for a crowded wall: 200 enemies in sight, moving, sorted and the nearest
// targetable one picked every frame, a volley of three arrows with two ricochets planned and fired every
// frame, and the arrows of the last second in flight.
#include <benchmark/benchmark.h>

#include <vector>

#include "combat/units/BasicEnemy.h"
#include "combat/weapons/IWeaponHolder.h"
#include "combat/weapons/PlayerBowWeapon.h"
#include "combat/weapons/PlayerWeaponHandler.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace {

constexpr int ENEMY_COUNT = 200;

class BenchEnemy : public BasicEnemy {
public:
    void LaunchAdditionalActions_Pause() override {}
    void LaunchAdditionalActions_Resume() override {}
    void UpdateMaxSpeed(float) override {}
    void TryToApplyKnockback(const ElectrickShotConfig&) override {}
    void ReturnbOriginalSpeed() override {}
};

class BenchHero : public IWeaponHolder {
public:
    WeaponType CurrentWeaponType() const override { return WeaponType::Bow; }
    void GiveHealthLifeDrain(int) override {}
    float ItemsChanceFactor_FireShot() const override { return 1.0f; }
    float ItemsChanceFactor_ElectricShot() const override { return 1.0f; }
    glm::vec3 HolderPosition() const override { return glm::vec3(0.0f); }
    void SetLookAtTarget(eng::Transform*) override {}
    void RemoveLookToTarget() override {}
    void StartShootLogic() override { ++Starts; }
    int Starts = 0;
};

void BM_HeroTargetingWithVolleysInFlight(benchmark::State& state) {
    eng::Application app{eng::Application::HeadlessOptions()};
    app.Boot();
    BenchHero hero;
    eng::GameObject* heroObject = eng::GameObject::Create("Hero");
    auto* bow = heroObject->AddComponent<PlayerBowWeapon>();
    bow->projectileSpeed = 40.0f;
    auto* handler = heroObject->AddComponent<PlayerWeaponHandler>();
    handler->weapons = {bow};
    handler->Initialize(&hero, 1, 0.0f);
    MultipleArrowShootConfig arrows;
    arrows.ArrowDamageMultiplyer = {1.0f, 0.7f, 0.5f};
    handler->IncreaseArrowsFromOneShot(arrows);
    RicochetMultiplicatorData ricochet;
    ricochet.RicochetDamageMultiplyer = {1.0f, 0.5f, 0.25f};
    handler->IncreaseRicochet(ricochet);

    std::vector<BenchEnemy*> enemies;
    for (int i = 0; i < ENEMY_COUNT; ++i) {
        eng::GameObject* object = eng::GameObject::Create("Enemy");
        object->GetTransform().SetPosition({float(i % 20) - 10.0f, 0.0f, 8.0f + float(i / 20)});
        auto* enemy = object->AddComponent<BenchEnemy>();
        enemy->Health_Max = enemy->Health_Current = 1 << 30;  // nobody dies: the crowd stays 200
        enemies.push_back(enemy);
        handler->AddEnemyInSight(enemy);
    }
    handler->StartWeaponUse();

    long long frame = 0;
    for (auto _ : state) {
        for (int i = 0; i < ENEMY_COUNT; ++i) {
            eng::Transform& t = enemies[i]->GetTransform();
            glm::vec3 p = t.GetPosition();
            p.z = 8.0f + float(i / 20) + 0.5f * float((frame + i) % 60) / 60.0f;  // walking to the wall
            t.SetPosition(p);
        }
        app.RunFrame();         // sort, target, cooldown, shot start; the arrows fly
        handler->TryToShoot();  // the shot animation's event, every frame
        ++frame;
    }
    state.counters["arrows_in_air"] = double(bow->ArrowsInAir().size());
}

}  // namespace

BENCHMARK(BM_HeroTargetingWithVolleysInFlight)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();

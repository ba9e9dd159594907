/*
 * Builds a headless level around the spawner and the waves controller, with units and catapults
 * that only record what is done to them. The constructor boots the engine, registers the prefabs,
 * fills the catalogue and the spawn points, and only then constructs the spawner and the
 * controller. A test then calls Launch, SkipHold and Frame, and reads the outcome from the static
 * lists, the recording display and Finished. The static lists are shared by all worlds in the
 * process and are cleared by each constructor, so two worlds must not be in use at once.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "combat/areas/EnemyWaveConfig.h"
#include "combat/enemies/EnemyConfigContainer.h"
#include "combat/units/BasicEnemy.h"
#include "combat/waves/EnemySpawnerWidget.h"
#include "combat/waves/EnemyWavesController.h"
#include "combat/waves/IWaveCatapult.h"
#include "combat/waves/IWavesProgressorWidget.h"
#include "combat/waves/IceArea.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Prefabs.h"
#include "engine/di/Container.h"
#include "engine/render/MeshRenderer.h"

namespace wave_test {

// A unit that only remembers what the spawner handed it; Kill reports its death as a real unit does.
class WaveTestEnemy : public BasicEnemy {
public:
    // Holds units in the order they were initialised, so tests can address them by index. The
    // pointers do not own the units, and dead ones stay in the list.
    static inline std::vector<WaveTestEnemy*> Spawned;

    // A unit enters Spawned here and not on creation, so one that was instantiated but never
    // initialised does not show up.
    void Initialize(const EnemyUnitStats& stats, eng::Transform* walltTarget,
                    std::function<void(int)> action) override {
        WallTarget = walltTarget;
        Xp = stats.XP_DropAmount;
        _onDeath = std::move(action);
        Spawned.push_back(this);
    }
    // Reports a death at most once: a second call returns early. The flag is set before the
    // callback runs, so code reached from the callback already sees this unit as dead.
    void Kill() {
        if (_isDead) return;
        _isDead = true;
        if (_onDeath) _onDeath(Xp);
    }
    void LaunchAdditionalActions_Pause() override {}
    void LaunchAdditionalActions_Resume() override {}
    void UpdateMaxSpeed(float) override {}
    void TryToApplyKnockback(const ElectrickShotConfig&) override {}
    void ReturnbOriginalSpeed() override {}

    eng::Transform* WallTarget = nullptr;
    int Xp = 0;

private:
    std::function<void(int)> _onDeath;
};

// Keeps the target point it was given and notes the request to go away. LaunchDestroy only sets
// the flag, so the object is still there for a test to inspect.
class TestCatapult : public eng::Component, public IWaveCatapult {
public:
    static inline std::vector<TestCatapult*> Placed;
    void Initialize(eng::Transform* moveToPoint) override {
        MoveTo = moveToPoint;
        Placed.push_back(this);
    }
    void LaunchDestroy() override { Destroyed = true; }
    eng::Transform* MoveTo = nullptr;
    bool Destroyed = false;
};

// Records what the controller shows.
class RecordingDisplay : public IWavesProgressorWidget {
public:
    void Initialize(int wavesAmount) override { Waves = wavesAmount; }
    void SetActiveWaveWidget(int enemiesInWave, int waveIndex) override {
        // The pair holds the enemy count first and the wave index second, so {10, 0} is a wave of
        // ten at index 0.
        Active.push_back({enemiesInWave, waveIndex});
    }
    // Keeps the whole history and not just the latest status, so a test can check what was
    // reported at each death.
    void UpdateWaveWidgetProgress(const WaveProgressStatus& status) override { Reports.push_back(status); }
    int Waves = 0;
    std::vector<std::pair<int, int>> Active;
    std::vector<WaveProgressStatus> Reports;
};

// A headless level at 1/64 s a frame (sums of frame times stay exact) with eight spawn points, three ice
// points and a catalogue whose swordsman, train, archer and boss use the test unit.
class WaveTestWorld {
public:
    static constexpr float DT = 1.0f / 64.0f;

    // Static because the constructor's initializer list calls it to build _app before the world is
    // complete.
    static eng::LaunchOptions Options() {
        eng::LaunchOptions options = eng::Application::HeadlessOptions();
        options.FixedDt = DT;
        return options;
    }

    WaveTestWorld() : _app(Options()) {
        _app.Boot();
        WaveTestEnemy::Spawned.clear();
        TestCatapult::Placed.clear();
        eng::Prefabs::Register("WaveTestEnemy", [](eng::Container&, eng::Transform* parent) {
            eng::GameObject* object = eng::GameObject::Create("Enemy", parent);
            object->AddComponent<WaveTestEnemy>();
            return object;
        });
        // A template without any enemy component, used for Robot, to show how the spawner treats
        // an entry it can instantiate but not use as a unit.
        eng::Prefabs::Register("NotAnEnemy", [](eng::Container&, eng::Transform* parent) {
            return eng::GameObject::Create("Rock", parent);
        });
        eng::Prefabs::Register("TestCatapult", [](eng::Container&, eng::Transform* parent) {
            eng::GameObject* object = eng::GameObject::Create("Catapult", parent);
            object->AddComponent<TestCatapult>();
            return object;
        });
        // The lambda reads IceDissolves when a patch is made, so a test may change the flag after
        // the world is built. It keeps a pointer to this world and may only run while the world
        // exists.
        eng::Prefabs::Register("TestIce", [this](eng::Container&, eng::Transform* parent) {
            eng::GameObject* object = eng::GameObject::Create("Ice", parent);
            auto* ice = object->AddComponent<IceArea>();
            ice->_meshRenderer =
                eng::MeshRenderer::AddPrimitive(*object, eng::PrimitiveType::Plane, glm::vec4(1.0f));
            if (IceDissolves) ice->_meshRenderer->GetMaterial()->SetFloat(IceArea::BANG_VALUE, 0.0f);
            return object;
        });
        // Kinds not added below, such as Assasin, are missing on purpose: tests use them as units
        // the catalogue does not know.
        Catalogue = std::make_shared<EnemyConfigContainer>();
        for (EnemyType type :
             {EnemyType::SwordsMan, EnemyType::Train, EnemyType::Archer, EnemyType::Boss_Wizzard})
            AddKind(type, "WaveTestEnemy");
        AddKind(EnemyType::Robot, "NotAnEnemy");
        Catalogue->_catapultPrefab = "TestCatapult";
        Catalogue->_icePatchPrefab = "TestIce";

        eng::GameObject* field = eng::GameObject::Create("Field");
        Spawner = field->AddComponent<EnemySpawnerWidget>();
        Spawner->_allEnemiesParent = &eng::GameObject::Create("Enemies")->GetTransform();
        // The counter is cast to the position enum and also used as x. Point 3 thus stands at (3,
        // 0, 30) with its wall target at (3, 0, 0), and a unit's x tells which point it came from.
        for (int i = 1; i <= 8; ++i) {
            EnemySpawnPositionToType point;
            point.EnemySpawnPosition = static_cast<EnemySpawnPosition>(i);
            point.SpawnPosint = &eng::GameObject::Create("Spawn")->GetTransform();
            point.SpawnPosint->SetPosition(glm::vec3(float(i), 0.0f, 30.0f));
            point.TargetPointOnWall = &eng::GameObject::Create("WallPoint")->GetTransform();
            point.TargetPointOnWall->SetPosition(glm::vec3(float(i), 0.0f, 0.0f));
            Spawner->_enemySpawnPoints.push_back(point);
        }
        // The ice points stand at x 3, 6 and 9, halfway between the spawn line at z 30 and the
        // wall at z 0.
        for (int i = 1; i <= 3; ++i) {
            IceSpawnPositionToType point;
            point.EnemySpawnPosition = static_cast<IceSpawnPointType>(i);
            point.SpawnPosint = &eng::GameObject::Create("IcePoint")->GetTransform();
            point.SpawnPosint->SetPosition(glm::vec3(float(i) * 3.0f, 0.0f, 15.0f));
            Spawner->_iceSpawnPoints.push_back(point);
        }
        // Comes after the parent and both point lists are filled, so the spawner is complete
        // before the controller receives it.
        Spawner->Construct(Catalogue, nullptr, _container);
        Controller = std::make_unique<EnemyWavesController>(&Display, Spawner);
    }

    // Needs Catalogue to exist. The XP of 5 is what tests expect for each death; the other stats
    // keep their defaults.
    void AddKind(EnemyType type, const std::string& prefab) {
        auto config = std::make_shared<EnemyTypeConfig>();
        config->_enemyType = type;
        config->_enemyPrefab = prefab;
        config->_enemyUnitStats.XP_DropAmount = 5;
        Catalogue->_allEnemiesConfigCollect.push_back(config);
    }

    // Steps made without a position all use Position_1, so a test of positions has to pass its
    // own.
    static std::shared_ptr<WaveStepConfig> Classic(
        EnemyType type, int amount, float timeToNext,
        EnemySpawnPosition position = EnemySpawnPosition::Position_1) {
        auto step = std::make_shared<WaveStepConfig>();
        step->EnemyStepSpawnType = EnemyStepSpawnType::Classic;
        step->EnemyToSpawn = type;
        step->AmountToSpawn = amount;
        step->TimeToNextStep = timeToNext;
        step->RespawnPosition = position;
        return step;
    }

    // A new EnemyWaveConfig already holds its WaveConfig, so only the step list is filled in.
    static std::shared_ptr<EnemyWaveConfig> Wave(std::vector<std::shared_ptr<WaveStepConfig>> steps) {
        auto wave = std::make_shared<EnemyWaveConfig>();
        wave->WaveConfig->StepsList = std::move(steps);
        return wave;
    }

    // Initialises the level, prepares `wave` as wave `index` and starts it.
    void Launch(const std::shared_ptr<EnemyWaveConfig>& wave, int index = 0, int waves = 3) {
        if (index == 0) {
            Controller->Initialize(waves);
            Controller->OnWaveFinished.AddListener([this] { ++Finished; });
        }
        Controller->SetCurrentWaveData(wave, 0, index);
        Controller->StartOfEnemiesSpawning();
    }

    // Runs the before-wave hold of the level's first wave.
    void SkipHold() { _app.RunFrames(192); }
    void Frame(int count = 1) { _app.RunFrames(count); }

    // Walks a copy, because a death callback may spawn a unit, and the growing Spawned list would
    // invalidate the loop's iterators. Units added during the sweep are left alive.
    void KillAll() {
        auto alive = WaveTestEnemy::Spawned;
        for (WaveTestEnemy* enemy : alive) enemy->Kill();
    }

    // Declared before _app, so the capture already exists when the engine is created and booted.
    eng::LogCapture Log;
    std::shared_ptr<EnemyConfigContainer> Catalogue;
    EnemySpawnerWidget* Spawner = nullptr;
    RecordingDisplay Display;
    // Holds the address of Display and is declared after it, so it is destroyed first.
    std::unique_ptr<EnemyWavesController> Controller;
    int Finished = 0;
    bool IceDissolves = true;

private:
    eng::Application _app;
    eng::Container _container;
};

}  // namespace wave_test

/*
 * Plays whole levels from the shipped configuration without a display and checks that each wave
 * starts, ends and logs no error. The hero's Update shoots units down, the waves controller
 * reports a finished wave, and the listener on that event starts the next one until the level runs
 * out or the frame limit is reached. Progress is written as log lines, which are counted
 * afterwards from the capture. Each case builds its own application, and the static scene contexts
 * are filled before the first wave and cleared at the end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "combat/areas/EnemyGangLogicConfig.h"
#include "combat/areas/GameAreaConfig.h"
#include "combat/areas/GameAreaConfigContainer.h"
#include "combat/enemies/EnemiesSceneContext.h"
#include "combat/enemies/EnemyConfigContainer.h"
#include "combat/enemies/EnemyTemplates.h"
#include "combat/enemies/siege/ILadderDropArea.h"
#include "combat/units/BasicAliveUnit.h"
#include "combat/units/BasicEnemy.h"
#include "combat/units/UnitsSceneContext.h"
#include "combat/waves/EnemySpawnerWidget.h"
#include "combat/waves/EnemyWavesController.h"
#include "combat/waves/IWaveCatapult.h"
#include "combat/waves/IWavesProgressorWidget.h"
#include "combat/waves/IceArea.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Prefabs.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/di/Container.h"
#include "engine/physics/BoxCollider.h"
#include "engine/serial/json/ContentLoader.h"
#include "frame/audio/AudioManager.h"
#include "frame/logging/CustomLogger.h"
#include "level/field/GameFieldBuilder.h"
#include "level/hero/WallTopBuilder.h"

namespace {

// The hero standing still on the wall, shooting the nearest unit it can target twice a second.
class StandingHero : public BasicAliveUnit {
public:
    static constexpr float SHOT_INTERVAL = 0.5f;
    static constexpr int SHOT_DAMAGE = 60;

    void Die() override {}
    // Damage is only added up for the closing printout. The hero cannot die, so a level's outcome
    // depends on the waves alone.
    void AcceptDamage(int damagePoints, bool, bool, bool, WeaponType) override {
        DamageTaken += damagePoints;
    }
    void PauseUnit() override {}
    void ResumeUnit() override {}
    bool IsDead() const override { return false; }
    int DamageTaken = 0;

protected:
    // Fires at the nearest living unit that may be targeted. The timer is reset only by an actual
    // shot, so while nobody can be hit it stays charged, and the first unit to become targetable
    // is shot in that same frame. At 60 damage per half second the hero deals at most about 120 a
    // second.
    void Update() override {
        _sinceShot += eng::Time::DeltaTime();
        if (_sinceShot < SHOT_INTERVAL) return;
        BasicEnemy* target = nullptr;
        float best = 1e9f;
        for (BasicEnemy* enemy : eng::SceneManager::FindObjectsOfType<BasicEnemy>()) {
            // Units that can't be targeted at the moment are passed over even when they are
            // nearest, so they don't hold up the fire on others.
            if (enemy->IsDead() || !enemy->CanBeTarget()) continue;
            const float distance =
                glm::distance(enemy->GetTransform().GetPosition(), GetTransform().GetPosition());
            // The strict comparison keeps the first of two equally distant units.
            if (distance < best) best = distance, target = enemy;
        }
        if (target == nullptr) return;
        _sinceShot = 0.0f;
        target->AcceptDamage(SHOT_DAMAGE, false, false, false, WeaponType::Bow);
    }

private:
    float _sinceShot = 0.0f;
};

// Stand-ins for the siege objects' templates where the game has not registered its own: a catapult that
// stays where it is placed, an ice patch to slide on, a drop area whose ladder never comes (so a carrier
// stays at it, in reach of the hero's shots).
class StandInCatapult : public eng::Component, public IWaveCatapult {
public:
    void Initialize(eng::Transform*) override {}
    // Destroys the whole object, not just this component, so nothing of the catapult stays in the
    // scene.
    void LaunchDestroy() override { eng::Object::Destroy(&GetGameObject()); }
};

class StandInDropArea : public eng::Component, public ILadderDropArea {
public:
    void CreateLadderOnPosition(const glm::vec3&) override {}
};

// Each name is registered only if it is still free. That lets real templates take precedence and
// makes the call repeatable for the second case.
void RegisterSiegeStandIns() {
    if (!eng::Prefabs::IsRegistered("EnemyCatapult"))
        eng::Prefabs::Register("EnemyCatapult", [](eng::Container&, eng::Transform* parent) {
            eng::GameObject* object = eng::GameObject::Create("EnemyCatapult", parent);
            object->AddComponent<StandInCatapult>();
            return object;
        });
    if (!eng::Prefabs::IsRegistered("IceArea"))
        eng::Prefabs::Register("IceArea", [](eng::Container&, eng::Transform* parent) {
            eng::GameObject* object = eng::GameObject::Create("IceArea", parent);
            auto* ice = object->AddComponent<IceArea>();
            eng::Transform* from = &eng::GameObject::Create("From", &object->GetTransform())->GetTransform();
            // The slide runs from z = +3 to -3 in local space, toward the wall, and the detector's
            // box is 6 deep to cover the same stretch. Change the two together.
            from->SetLocalPosition({0.0f, 0.0f, 3.0f});
            eng::Transform* to = &eng::GameObject::Create("To", &object->GetTransform())->GetTransform();
            to->SetLocalPosition({0.0f, 0.0f, -3.0f});
            ice->_startPoint = from;
            ice->_finishPoint = to;
            eng::GameObject* detector = eng::GameObject::Create("Detector", &object->GetTransform());
            // The detector is a tagged child, separate from the object that carries the IceArea
            // component.
            detector->SetTag("IceAreaDetector");
            auto* box = detector->AddComponent<eng::BoxCollider>();
            box->SetSize({6.0f, 2.0f, 6.0f});
            box->SetIsTrigger(true);
            return object;
        });
}

// Satisfies the controller's need for a display without drawing or logging anything; it only keeps
// the latest status. The WAVE lines in the log come from the test itself.
class LoggingDisplay : public IWavesProgressorWidget {
public:
    void Initialize(int) override {}
    void SetActiveWaveWidget(int, int) override {}
    void UpdateWaveWidgetProgress(const WaveProgressStatus& status) override { Last = status; }
    WaveProgressStatus Last;
};

// The type must match the file's content. The result can be tested for null, as is done for the
// areas before they are used.
template <typename T>
std::shared_ptr<T> Shipped(const char* file) {
    return eng::ContentLoader::Load<T>(eng::Application::ContentPath() / file);
}

}  // namespace

// A shipped level from its first wave to its last, the waves started one after another as the level does,
// with the hero standing still on the wall: every wave starts, every counted unit dies (the bosses' summons
// included) and no error is logged.
TEST(ShippedLevelWavesRun, EveryWaveOfTheLevelStartsAndEndsWithItsKillsCounted) {
    struct Case {
        int Area;
        int Level;
    };
    // Both numbers are zero-based indices, so {1, 9} is the tenth level of its area; the assertion
    // on the level count guards that lookup.
    for (const Case& c : {Case{0, 0}, Case{1, 9}}) {
        // Created before the application so that errors during start-up are captured too, and anew
        // for each case so that the line counts don't mix.
        eng::LogCapture log;
        eng::Application app{eng::Application::HeadlessOptions()};
        app.Boot();
        // Units that slide on the ice play its sound, as they do in the game scene.
        AudioManager::CreateObject();
        eng::Container container;
        // The configurations are bound before the field is built and units are instantiated, since
        // both are handed this container.
        container.BindInstance(Shipped<EnemyConfigContainer>("EnemyConfigContainer.json")).AsSingle();
        container.BindInstance(Shipped<EnemyGangLogicConfig>("EnemyGangLogicConfig.json")).AsSingle();
        const auto areas = Shipped<GameAreaConfigContainer>("areas.json");
        ASSERT_TRUE(areas);
        const auto area = areas->GetAreaConfig(c.Area);
        ASSERT_TRUE(area);
        ASSERT_LT(c.Level, static_cast<int>(area->AreaLevelsConfig.size()));
        const auto level = area->AreaLevelsConfig[static_cast<std::size_t>(c.Level)];
        RegisterSiegeStandIns();
        WallTopBuilder::Build();
        EnemyTemplates::RegisterTemplates();
        EnemySpawnerWidget* spawner = GameFieldBuilder::Build(container);
        // Ladder carriers set their ladders down in front of the wall.
        eng::GameObject* drop = eng::GameObject::Create("LadderDrop");
        drop->SetTag("DynamicLadderDropArea");
        drop->GetTransform().SetPosition({0.0f, 1.0f, 6.0f});
        drop->AddComponent<StandInDropArea>();
        auto* dropBox = drop->AddComponent<eng::BoxCollider>();
        // The area spans 30 across the field, so carriers approaching along different lanes all
        // meet it on their way to the wall.
        dropBox->SetSize({30.0f, 2.0f, 1.0f});
        dropBox->SetIsTrigger(true);
        eng::GameObject* heroObject = eng::GameObject::Create("Hero");
        heroObject->SetTag("Player");
        heroObject->GetTransform().SetPosition({0.0f, WallTopBuilder::WALKWAY_TOP, -0.3f});
        heroObject->AddComponent<eng::BoxCollider>()->SetSize({0.8f, 2.0f, 0.8f});
        auto* hero = heroObject->AddComponent<StandingHero>();
        UnitsSceneContext::PlayerTransform = &heroObject->GetTransform();
        auto point = [](glm::vec3 at) {
            eng::Transform* t = &eng::GameObject::Create("Point")->GetTransform();
            t->SetPosition(at);
            return t;
        };
        // Clearing comes first, so every point the bosses use below belongs to this case's scene.
        EnemiesSceneContext::Clear();
        EnemiesSceneContext::MainPoint = point({0.0f, 0.0f, 20.0f});
        EnemiesSceneContext::AvailablePoints = {point({-10, 0, 26}), point({0, 0, 31}), point({10, 0, 26})};
        EnemiesSceneContext::WallCenterPoint = point({0.0f, WallTopBuilder::WALKWAY_TOP, 0.0f});
        EnemiesSceneContext::GiantHitWidgetSpawnPoint = point({0.0f, 5.1f, -0.3f});
        EnemiesSceneContext::Spawner = spawner;

        LoggingDisplay display;
        EnemyWavesController waves(&display, spawner);
        const int count = static_cast<int>(level->EnemiesWavesConfig.size());
        waves.Initialize(count);
        int current = 0;
        int finished = 0;
        // The wave's data has to be set before spawning starts, and the unit count is logged after
        // both so that it describes this wave.
        auto start = [&](int index) {
            waves.SetCurrentWaveData(level->EnemiesWavesConfig[static_cast<std::size_t>(index)], c.Area,
                                     index);
            waves.StartOfEnemiesSpawning();
            CustomLogger::LogMessage("WAVE " + std::to_string(index) +
                                     " STARTED: " + std::to_string(waves.EnemiesInWave()) + " units");
        };
        // Added before the first wave starts, so no finish can be missed. The message uses
        // `current` before it is advanced; with three waves, finishing wave 0 starts wave 1, while
        // finishing wave 2 raises `current` to 3 and starts nothing. The next wave begins inside
        // this callback.
        waves.OnWaveFinished.AddListener([&] {
            CustomLogger::LogMessage("WAVE " + std::to_string(current) +
                                     " FINISHED: " + std::to_string(waves.EnemiesInWaveDied()) + " of " +
                                     std::to_string(waves.EnemiesInWave()) + " killed");
            ++finished;
            if (++current < count) start(current);
        });
        start(0);
        // Ten minutes of play at most.
        for (int frame = 0; frame < 60 * 600 && finished < count; ++frame) app.RunFrame();

        EXPECT_EQ(finished, count) << "area " << c.Area << " level " << c.Level;
        int started = 0;
        int ended = 0;
        for (const std::string& line : log.Messages(eng::LogType::Info)) {
            if (line.find("WAVE ") == std::string::npos) continue;
            // Each comparison adds 1 or 0. Counting the two kinds of line separately shows whether
            // a wave failed to start or started and never ended.
            started += line.find("STARTED") != std::string::npos;
            ended += line.find("FINISHED") != std::string::npos;
        }
        EXPECT_EQ(started, count);
        EXPECT_EQ(ended, count);
        // Every logged error becomes its own failure carrying its text, so one run shows them all.
        for (const std::string& line : log.Messages(eng::LogType::Error)) ADD_FAILURE() << line;
        std::printf("area %d level %d: %.0f s of play, the hero took %d damage\n", c.Area, c.Level,
                    eng::Time::ScaledTime(), hero->DamageTaken);
        // The contexts outlive the application destroyed at the end of this pass, so they must not
        // keep pointing at its objects when the next case begins.
        EnemiesSceneContext::Clear();
        UnitsSceneContext::PlayerTransform = {};
    }
}

/*
 * Runs siege objects in a headless application and records what they do to simple test units.
 * Constructing SiegeTestWorld boots the application; a test then places units with Enemy and Hero,
 * steps time with Frames or Seconds, and reads the recorded flights, hits, deaths and log
 * messages. Hero also sets the static UnitsSceneContext::PlayerTransform, which outlives a world,
 * so the destructor clears it. Pause and Resume fire static events and need no world object.
 */
#pragma once

#include <cmath>
#include <functional>
#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <vector>

#include "combat/siege/ICatapultPassenger.h"
#include "combat/siege/ITrainPusher.h"
#include "combat/units/BasicAliveUnit.h"
#include "combat/units/BasicEnemy.h"
#include "combat/units/LevelPauseEvents.h"
#include "combat/units/UnitsSceneContext.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Transform.h"
#include "engine/di/Container.h"
#include "engine/physics/BoxCollider.h"

namespace siege_test {

// An enemy that records what the siege objects ask of it: a catapult passenger and a train pusher.
class SiegeTestEnemy : public BasicEnemy, public ICatapultPassenger, public ITrainPusher {
public:
    void Initialize(const EnemyUnitStats& stats, eng::Transform* walltTarget,
                    std::function<void(int)> action) override {
        WallTarget = walltTarget;
        Stats = stats;
        // A maximum health of zero or less becomes 100, so an enemy given empty stats still starts
        // alive.
        Health_Max = Health_Current = stats.MaxHealth > 0 ? stats.MaxHealth : 100;
        const int xp = stats.XP_DropAmount;
        // The listener owns the callback and a copy of the XP amount, and an empty callback is
        // skipped. Each call adds another listener, so initializing twice would report one death
        // twice.
        OnEnemyDied.AddListener([action = std::move(action), xp] {
            if (action) action(xp);
        });
    }
    void LaunchAdditionalActions_Pause() override {}
    void LaunchAdditionalActions_Resume() override {}
    void UpdateMaxSpeed(float) override {}
    void TryToApplyKnockback(const ElectrickShotConfig&) override {}
    void ReturnbOriginalSpeed() override {}

    // Tests clear CanFly to play an enemy that refuses the catapult.
    bool CanLaunchInCatapult() const override { return CanFly; }
    void SitInCatapult() override { ++Seated; }
    void CatapultLaunchFly(const glm::vec3& landPoint, float flyDuration) override {
        Flights.push_back({landPoint, flyDuration});
    }
    void ReleaseFromTrain() override { ++Releases; }

    struct Flight {
        glm::vec3 LandPoint;
        float Duration;
    };
    bool CanFly = true;
    int Seated = 0;
    int Releases = 0;
    std::vector<Flight> Flights;
    eng::Transform* WallTarget = nullptr;
    EnemyUnitStats Stats;
};

// The hero as the blasts see it: a unit that is not an enemy, tagged "Player".
class SiegeTestHero : public BasicAliveUnit {
public:
    void Die() override { _dead = true; }
    // Damage is recorded without lowering health or killing, so a test can count every hit; Die
    // alone sets the dead flag.
    void AcceptDamage(int damagePoints, bool, bool, bool, WeaponType) override {
        Hits.push_back(damagePoints);
    }
    void PauseUnit() override {}
    void ResumeUnit() override {}
    bool IsDead() const override { return _dead; }
    std::vector<int> Hits;

private:
    bool _dead = false;
};

// A headless level at 1/64 s a frame (sums of frame times stay exact).
class SiegeTestWorld {
public:
    // 1/64 is a power of two, so a float holds it exactly and 64 frames add up to exactly 1 s.
    static constexpr float DT = 1.0f / 64.0f;

    static eng::LaunchOptions Options() {
        eng::LaunchOptions options = eng::Application::HeadlessOptions();
        options.FixedDt = DT;
        return options;
    }

    SiegeTestWorld() : _app(Options()) { _app.Boot(); }
    ~SiegeTestWorld() { UnitsSceneContext::PlayerTransform = nullptr; }

    // An enemy at `position` with `colliders` unit boxes side by side.
    SiegeTestEnemy* Enemy(const glm::vec3& position, int colliders = 1) {
        eng::GameObject* object = eng::GameObject::Create("Enemy");
        object->GetTransform().SetPosition(position);
        auto* enemy = object->AddComponent<SiegeTestEnemy>();
        for (int i = 0; i < colliders; ++i) {
            auto* box = object->AddComponent<eng::BoxCollider>();
            box->SetSize({0.6f, 1.8f, 0.6f});
            // The boxes are 0.6 wide but 0.2 apart, so they overlap and one blast can touch
            // several. The centre at 0.9 puts the bottom of the 1.8 box at the object's position.
            box->SetCenter({0.2f * static_cast<float>(i), 0.9f, 0.0f});
        }
        enemy->Initialize(EnemyUnitStats{}, nullptr, [this](int) { ++Deaths; });
        return enemy;
    }

    // The hero at `position` with `colliders` boxes; it becomes the scene's hero.
    SiegeTestHero* Hero(const glm::vec3& position, int colliders = 1) {
        eng::GameObject* object = eng::GameObject::Create("Player");
        object->SetTag("Player");
        object->GetTransform().SetPosition(position);
        auto* hero = object->AddComponent<SiegeTestHero>();
        for (int i = 0; i < colliders; ++i) {
            auto* box = object->AddComponent<eng::BoxCollider>();
            box->SetSize({0.6f, 1.8f, 0.6f});
            // Each further box sits 0.1 higher, so the hero's colliders nearly coincide.
            box->SetCenter({0.0f, 0.9f + 0.1f * static_cast<float>(i), 0.0f});
        }
        UnitsSceneContext::PlayerTransform = &object->GetTransform();
        return hero;
    }

    void Frames(int count = 1) { _app.RunFrames(count); }
    // Time is rounded to the nearest whole frame: 0.45 s is 28.8 frames and runs 29.
    void Seconds(double seconds) { _app.RunFrames(std::llround(seconds * 64.0)); }
    static void Pause() { LevelPauseEvents::OnPauseEmited().Invoke(); }
    static void Resume() { LevelPauseEvents::OnResumeEmited().Invoke(); }

    // Counts messages that contain the text, over three log levels; a message holding it twice
    // still counts once.
    int Logged(const std::string& text) const {
        int count = 0;
        for (eng::LogType type : {eng::LogType::Info, eng::LogType::Warning, eng::LogType::Error})
            for (const std::string& m : Log.Messages(type))
                if (m.find(text) != std::string::npos) ++count;
        return count;
    }

    eng::LogCapture Log;
    eng::Container Container;
    int Deaths = 0;

private:
    // Declared last, so it is destroyed first, while the log, the container and the death counter
    // that the enemies' callbacks write to still exist.
    eng::Application _app;
};

}  // namespace siege_test

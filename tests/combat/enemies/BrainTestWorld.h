/*
 * Builds the small level in which the enemy and boss tests run. The constructor boots the engine,
 * lays the floor and its navigation mesh, places the hero and the wall target and registers the
 * enemy templates; after that a test spawns units, adds climbing spots and trigger areas, and
 * moves time on frame by frame. What happens is kept for reading: blows in the hero's Hits, deaths
 * in Deaths, messages in Log. Scene data lives in statics, so one world must be gone before the
 * next is made.
 */
#pragma once

#include <cmath>
#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <vector>

#include "combat/enemies/EnemiesSceneContext.h"
#include "combat/enemies/Enemy.h"
#include "combat/enemies/EnemyMasterBrain.h"
#include "combat/enemies/EnemyTemplates.h"
#include "combat/enemies/siege/IBarricadeClimbSpot.h"
#include "combat/enemies/siege/IClimbersLadder.h"
#include "combat/enemies/siege/IWallClimbSpot.h"
#include "combat/units/BasicAliveUnit.h"
#include "combat/units/UnitsSceneContext.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Prefabs.h"
#include "engine/core/Transform.h"
#include "engine/di/Container.h"
#include "engine/nav/NavMeshSource.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "frame/logging/TagConstantsContainer.h"

namespace brain_test {

// The hero as enemy blows see him: a unit with a body tagged "Player" that counts what it takes.
class TestHero : public BasicAliveUnit {
public:
    void Die() override { _dead = true; }
    void AcceptDamage(int damagePoints, bool, bool, bool, WeaponType) override {
        // Hits keeps the blows in order with their size. Health goes down too but nothing calls
        // Die here, so the hero outlives any number of blows unless a test kills him itself.
        Hits.push_back(damagePoints);
        Health_Current -= damagePoints;
    }
    void PauseUnit() override {}
    void ResumeUnit() override {}
    bool IsDead() const override { return _dead; }
    std::vector<int> Hits;

private:
    bool _dead = false;
};

inline eng::Transform* ChildPoint(eng::Transform& parent, const std::string& name, glm::vec3 position) {
    eng::Transform* point = &eng::GameObject::Create(name, &parent)->GetTransform();
    point->SetPosition(position);
    return point;
}

// A climbing spot of the wall (and, with the ladder part, a placed ladder): start at the foot, exit at the
// top, the wall point behind the parapet.
class TestClimbSpot : public eng::Component, public IWallClimbSpot, public IClimbersLadder {
public:
    eng::Transform* WallClimbPoint_Start() const override { return Start; }
    eng::Transform* WallClimbPoint_Exit() const override { return Exit; }
    eng::Transform* TeleportOnWallPoint() const override { return OnWall; }
    glm::vec3 RotationDuringClimbing() const override { return {20, 0, 0}; }
    glm::vec3 RotationAfterClimbing() const override { return {0, 0, 0}; }
    void AddEnemyToLadder(BasicEnemy* enemy) override { OnLadder.push_back(enemy); }
    // Leaving does not take the enemy out of OnLadder. The two lists grow separately, so a test
    // can still see after the climb that a unit got on once and got off once.
    void RemoveEnemyFromLadder(BasicEnemy* enemy) override { Left.push_back(enemy); }

    eng::Transform* Start = nullptr;
    eng::Transform* Exit = nullptr;
    eng::Transform* OnWall = nullptr;
    std::vector<BasicEnemy*> OnLadder;
    std::vector<BasicEnemy*> Left;
    // Not part of either interface: kept so that a test can hand the area to OnTriggerEnter or
    // move it.
    eng::BoxCollider* Trigger = nullptr;
};

class TestBarricade : public eng::Component, public IBarricadeClimbSpot {
public:
    eng::Transform* ClimbPoint_Start() const override { return Start; }
    eng::Transform* ClimbPoint_MiddleTop() const override { return Top; }
    eng::Transform* ClimbPoint_Finish() const override { return Finish; }
    glm::vec3 RotationDuringClimbingUp() const override { return {20, 0, 0}; }
    glm::vec3 RotationDuringClimbingDown() const override { return {20, 180, 0}; }
    glm::vec3 RotationAfterClimbing() const override { return {0, 0, 0}; }
    eng::Transform* Start = nullptr;
    eng::Transform* Top = nullptr;
    eng::Transform* Finish = nullptr;
};

// A headless level at 1/60 s a frame with a walkable floor, the hero on the wall out of the units' way, the
// enemy templates and their scene data.
class BrainTestWorld {
public:
    static constexpr float DT = 1.0f / 60.0f;

    BrainTestWorld() {
        // The engine must be up before any object is created. The scene context is static and is
        // emptied next, so that no point of an earlier world is left in it.
        _app.Boot();
        EnemiesSceneContext::Clear();
        eng::GameObject* floor = eng::GameObject::Create("Floor");
        // Half the floor's thickness below zero, which puts its upper side at y = 0, where the
        // units stand. It reaches from -30 to 30 in x and from -5 to 45 in z.
        floor->GetTransform().SetPosition({0.0f, -0.05f, 20.0f});
        floor->AddComponent<eng::NavMeshSource>()->Size = {60.0f, 0.1f, 50.0f};
        // Comes after the floor source, because the mesh is built from the sources present at this
        // moment. Objects added later do not change it.
        eng::GameObject::Create("Navigation")->AddComponent<eng::NavMeshSurface>()->BuildNavMesh();
        eng::GameObject* heroObject = eng::GameObject::Create("Hero");
        heroObject->SetTag(TagConstantsContainer::TAG_PLAYER);
        // On the wall, off to the side of where the tests' units climb.
        heroObject->GetTransform().SetPosition({12.0f, 5.0f, 0.0f});
        Hero = heroObject->AddComponent<TestHero>();
        Hero->Health_Max = Hero->Health_Current = 1000;
        auto* body = heroObject->AddComponent<eng::BoxCollider>();
        body->SetSize({0.8f, 2.0f, 0.8f});
        // The body is 2 high with its centre 1 above the transform, so the hero's position is at
        // his feet. A test that wants to put his middle somewhere has to subtract that 1.
        body->SetCenter({0.0f, 1.0f, 0.0f});
        UnitsSceneContext::PlayerTransform = &heroObject->GetTransform();
        WallTarget = &eng::GameObject::Create("WallTarget")->GetTransform();
        WallTarget->SetPosition({0.0f, 0.0f, 2.0f});
        EnemyTemplates::RegisterTemplates();
    }
    // Runs before the members are destroyed, so the statics let go of this world's objects while
    // the engine still exists.
    ~BrainTestWorld() {
        EnemiesSceneContext::Clear();
        UnitsSceneContext::PlayerTransform = {};
    }

    static EnemyUnitStats Stats(int health = 100, float speed = 2.0f) {
        EnemyUnitStats stats;
        stats.MaxHealth = health;
        stats.MoveSpeed = speed;
        // These values return in the tests' sums: a blow costs the hero 7, a death reports 3, a
        // wall climb takes 2 s and a ladder 1.5 s.
        stats.AttackPoints = 7;
        stats.XP_DropAmount = 3;
        stats.ClimbTime_wall = 2.0f;
        stats.ClimbTime_ladder = 1.5f;
        stats.ClimbTime_barricade = 0.5f;
        return stats;
    }

    // A unit of `type` from its template at `position`, facing the wall (-z), initialised like a spawn.
    template <typename T = BasicEnemy>
    T* Spawn(EnemyType type, glm::vec3 position, EnemyUnitStats stats = Stats()) {
        eng::GameObject* copy = eng::Prefabs::Instantiate(EnemyTemplates::TemplateName(type), Container);
        copy->GetTransform().SetPosition(position);
        copy->GetTransform().SetEulerAngles({0.0f, 180.0f, 0.0f});
        auto* unit = copy->GetComponent<T>();
        unit->Initialize(stats, WallTarget, [this](int xp) { Deaths.push_back(xp); });
        return unit;
    }
    Enemy* SpawnEnemy(EnemyType type, glm::vec3 position = {0.0f, 0.0f, 10.0f},
                      EnemyUnitStats stats = Stats()) {
        return Spawn<Enemy>(type, position, stats);
    }

    // A trigger area tagged `tag` under `parent` (or on its own), big enough to hold a unit.
    static eng::BoxCollider* Area(const std::string& tag, eng::Transform* parent, glm::vec3 position) {
        eng::GameObject* object = eng::GameObject::Create(tag, parent);
        object->SetTag(tag);
        object->GetTransform().SetPosition(position);
        auto* box = object->AddComponent<eng::BoxCollider>();
        // With a centre at y = 1 the box covers 0 to 2 in height, the space of a unit on the
        // floor, and half a unit before and behind its position in z.
        box->SetSize({2.0f, 2.0f, 1.0f});
        box->SetIsTrigger(true);
        return box;
    }

    // A wall climbing spot at `x` with its "Wall_Enter" area in front of the wall.
    TestClimbSpot* ClimbSpot(float x, const std::string& tag = TagConstantsContainer::TAG_WALL_ENETER_AREA) {
        // The path goes from the foot at z = 1.5 up to 4 and then to the wall point at y = 5, z =
        // 0. The trigger covers z 1.5 to 2.5, so a unit walking to the wall meets it before the
        // foot.
        eng::GameObject* object = eng::GameObject::Create("ClimbSpot");
        auto* spot = object->AddComponent<TestClimbSpot>();
        spot->Start = ChildPoint(object->GetTransform(), "Start", {x, 0.0f, 1.5f});
        spot->Exit = ChildPoint(object->GetTransform(), "Exit", {x, 4.0f, 1.5f});
        spot->OnWall = ChildPoint(object->GetTransform(), "OnWall", {x, 5.0f, 0.0f});
        spot->Trigger = Area(tag, &object->GetTransform(), {x, 1.0f, 2.0f});
        return spot;
    }
    TestBarricade* Barricade() {
        eng::GameObject* object = eng::GameObject::Create("Barricade");
        auto* barricade = object->AddComponent<TestBarricade>();
        barricade->Start = ChildPoint(object->GetTransform(), "Start", {0.0f, 0.0f, 8.0f});
        barricade->Top = ChildPoint(object->GetTransform(), "Top", {0.0f, 2.0f, 7.0f});
        barricade->Finish = ChildPoint(object->GetTransform(), "Finish", {0.0f, 0.0f, 6.0f});
        // The area hangs under a holder and not directly under the barricade, so whoever looks for
        // the barricade from its trigger has to go up past an object that is not one.
        eng::Transform* holder = ChildPoint(object->GetTransform(), "Areas", {0.0f, 0.0f, 8.0f});
        // Holds the area of the latest barricade only and is null until Barricade has been called.
        BarricadeTrigger = Area(TagConstantsContainer::TAG_BARRICADE_ENETER_AREA, holder, {0.0f, 1.0f, 8.5f});
        return barricade;
    }

    // Rounds to the nearest frame, so a product that comes out just under a whole number does not
    // lose one: 0.3 s is 18 frames. The 60 has to match DT.
    void RunSeconds(double seconds) { _app.RunFrames(std::llround(seconds * 60.0)); }
    void RunFrame() { _app.RunFrame(); }
    // Counts messages that contain the text, over the three levels, from the whole life of this
    // world. A message counts once even if the text occurs in it twice.
    int Logged(const std::string& text) const {
        int count = 0;
        for (eng::LogType type : {eng::LogType::Info, eng::LogType::Warning, eng::LogType::Error})
            for (const std::string& m : Log.Messages(type))
                if (m.find(text) != std::string::npos) ++count;
        return count;
    }

    // The order of these members matters. _app is declared last, so it starts after the log
    // capture exists and is torn down first, while the log and the container are still there for
    // it.
    eng::LogCapture Log;
    eng::Container Container;
    TestHero* Hero = nullptr;
    eng::Transform* WallTarget = nullptr;
    eng::BoxCollider* BarricadeTrigger = nullptr;
    std::vector<int> Deaths;

private:
    static eng::LaunchOptions Options() {
        eng::LaunchOptions options = eng::Application::HeadlessOptions();
        // A fixed step makes a test's time depend on the number of frames alone and not on the
        // speed of the machine.
        options.FixedDt = DT;
        return options;
    }
    eng::Application _app{Options()};
};

}  // namespace brain_test

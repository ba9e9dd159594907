/*
 * Keeps one physics world per scene and decides when the worlds sync, step and report triggers. A
 * world is made on the first request for its scene and dropped at the start of a simulation once
 * it has no colliders. Two frame hooks, installed when a collider is first enabled under a running
 * application, run the simulation and then the callbacks. A shared counter blocks either from
 * starting inside the other.
 */
#include "engine/physics/PhysicsSystem.h"

#include <algorithm>
#include <utility>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"

namespace eng {

namespace {

// The application-owned state behind the static interface.
struct PhysicsState {
    std::vector<std::unique_ptr<PhysicsWorld>> Worlds;
    PhysicsSettings Settings;
    bool Hooked = false;
    // Frame and phase of the last query sync; -1 stands for none yet.
    std::int64_t SyncedFrame = -1;
    FramePhase SyncedPhase = FramePhase::EndOfFrame;
    // Above zero while worlds simulate or callbacks run.
    int Stepping = 0;
};

PhysicsState& State() {
    return Application::System<PhysicsState>();
}

}  // namespace

// The worlds are held by pointer, so the returned reference survives growth of the list, but not
// the removal of an empty world in Simulate.
PhysicsWorld& PhysicsSystem::WorldOf(const Scene& scene) {
    PhysicsState& state = State();
    for (auto& world : state.Worlds)
        if (world->GetScene() == &scene) return *world;
    state.Worlds.push_back(std::make_unique<PhysicsWorld>(&scene));
    return *state.Worlds.back();
}

// An object whose scene is not in the loaded list is simulated with the active scene instead.
const Scene& PhysicsSystem::HomeOf(const GameObject& object) {
    const Scene& own = object.GetScene();
    const int loaded = SceneManager::SceneCount();
    for (int i = 0; i < loaded; ++i)
        if (&SceneManager::GetSceneAt(i) == &own) return own;
    return SceneManager::GetActiveScene();
}

bool PhysicsSystem::IsUnloading(const Scene& scene) {
    const int loaded = SceneManager::SceneCount();
    for (int i = 0; i < loaded; ++i)
        if (&SceneManager::GetSceneAt(i) == &scene) return false;
    // The persistent scene is missing from the loaded list as well, so its build index and name
    // tell it from one going away.
    return !(scene.GetBuildIndex() == -1 && scene.GetName() == "DontDestroyOnLoad");
}

const std::vector<std::unique_ptr<PhysicsWorld>>& PhysicsSystem::Worlds() {
    return State().Worlds;
}

PhysicsSettings& PhysicsSystem::Settings() {
    return State().Settings;
}

void PhysicsSystem::Step(float dt) {
    Simulate(dt);
    DispatchCallbacks();
}

void PhysicsSystem::Simulate(float dt) {
    PhysicsState& state = State();
    if (state.Stepping > 0) return;  // a trigger callback asked for a step: not inside one
    ++state.Stepping;
    // Worlds whose scene has no colliders left go (never during callbacks, which may still point at them).
    auto& worlds = state.Worlds;
    worlds.erase(
        std::remove_if(worlds.begin(), worlds.end(), [](const auto& w) { return w->ColliderCount() == 0; }),
        worlds.end());
    for (std::size_t i = 0; i < worlds.size(); ++i) worlds[i]->Simulate(dt);
    --state.Stepping;
}

void PhysicsSystem::DispatchCallbacks() {
    PhysicsState& state = State();
    if (state.Stepping > 0) return;
    ++state.Stepping;
    auto& worlds = state.Worlds;
    // An index is used because a callback may enable a collider and so add a world, which could
    // reallocate the list and break iterators.
    for (std::size_t i = 0; i < worlds.size(); ++i) worlds[i]->DispatchTriggerCallbacks();
    --state.Stepping;
}

void PhysicsSystem::SyncTransforms() {
    auto& worlds = State().Worlds;
    for (std::size_t i = 0; i < worlds.size(); ++i) worlds[i]->SyncTransforms();
}

void PhysicsSystem::SyncForQuery() {
    PhysicsState& state = State();
    const std::int64_t frame = Time::FrameCount();
    const FramePhase phase = Application::Exists() ? Application::CurrentPhase() : FramePhase::EndOfFrame;
    if (frame == state.SyncedFrame && phase == state.SyncedPhase && phase != FramePhase::EndOfFrame) return;
    state.SyncedFrame = frame;
    state.SyncedPhase = phase;
    SyncTransforms();
}

void PhysicsSystem::EnsureFrameHook() {
    PhysicsState& state = State();
    // Without an application the flag stays unset, so a later enable tries again.
    if (state.Hooked || !Application::Exists()) return;
    state.Hooked = true;
    // Phase 2 of the frame, once per fixed step after FixedUpdate: the simulation, then its callbacks.
    Application& app = Application::Current();
    app.AddPhaseHook(FramePhase::Physics, PhaseOrder::PhysicsStep,
                     [] { PhysicsSystem::Simulate(Time::FixedDeltaTime()); });
    app.AddPhaseHook(FramePhase::Physics, PhaseOrder::PhysicsCallbacks,
                     [] { PhysicsSystem::DispatchCallbacks(); });
}

void PhysicsSystem::Relocate(Collider& collider) {
    if (!collider._world) return;
    // The old world must release the Bullet object before Rebuild replaces it and the new world
    // takes it in.
    collider._world->Remove(collider);
    collider.Rebuild();
    WorldOf(HomeOf(collider.GetGameObject())).Add(collider);
}

}  // namespace eng

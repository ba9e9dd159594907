#include "engine/nav/NavigationSystem.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSurface.h"

namespace eng {

namespace {

struct Registry {
    std::vector<NavMeshSurface*> Surfaces;
    std::vector<NavMeshAgent*> Waiting;
    // Held by the hook given to the running application; expires when that application is gone.
    std::weak_ptr<int> HookToken;
};

Registry& State() {
    static Registry registry;
    return registry;
}

}  // namespace

void NavigationSystem::Register(NavMeshSurface* surface) {
    auto& list = State().Surfaces;
    std::erase(list, surface);
    list.push_back(surface);
    EnsureFrameHook();
}

void NavigationSystem::Unregister(NavMeshSurface* surface) {
    std::erase(State().Surfaces, surface);
}

NavMeshSurface* NavigationSystem::ActiveSurface() {
    const auto& list = State().Surfaces;
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        if ((*it)->HasData()) return *it;
    }
    return nullptr;
}

void NavigationSystem::Wait(NavMeshAgent* agent) {
    auto& list = State().Waiting;
    if (std::find(list.begin(), list.end(), agent) == list.end()) list.push_back(agent);
}

void NavigationSystem::StopWaiting(NavMeshAgent* agent) {
    std::erase(State().Waiting, agent);
}

void NavigationSystem::PlaceWaitingAgents() {
    // A copy: placed agents leave the list.
    for (NavMeshAgent* agent : std::vector<NavMeshAgent*>(State().Waiting)) agent->TryPlacing(false);
}

void NavigationSystem::Update(float deltaTime) {
    if (deltaTime <= 0.0f) return;
    if (!State().Waiting.empty()) {
        for (NavMeshAgent* agent : std::vector<NavMeshAgent*>(State().Waiting)) agent->TryPlacing(true);
    }
    // Stepping a surface calls no game code, so the list cannot change under the loop.
    for (NavMeshSurface* surface : State().Surfaces) surface->Step(deltaTime);
}

void NavigationSystem::EnsureFrameHook() {
    Registry& state = State();
    if (!state.HookToken.expired() || !Application::Exists()) return;
    auto token = std::make_shared<int>(0);
    state.HookToken = token;
    Application::Current().AddPhaseHook(FramePhase::Update,
                                        [token] { NavigationSystem::Update(Time::DeltaTime()); });
}

}  // namespace eng

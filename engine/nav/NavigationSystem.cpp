/*
 * Keeps the registered surfaces and the agents still waiting for a mesh, and serves both once a
 * frame. Surfaces stay in registration order, newest last, and that order decides which one is
 * active. Registering also installs the frame hook if needed. Each update lets waiting agents try
 * first and then steps the surfaces, so an agent placed in that pass can already move in the same
 * frame.
 */
#include "engine/nav/NavigationSystem.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSurface.h"

namespace eng {

NavigationSystem& NavigationSystem::Current() {
    return Application::System<NavigationSystem>();
}

void NavigationSystem::Register(NavMeshSurface* surface) {
    NavigationSystem& system = Current();
    // Erasing first keeps entries unique and moves a surface registered again to the end: A, B,
    // then A leaves B, A.
    std::erase(system._surfaces, surface);
    system._surfaces.push_back(surface);
    system.EnsureFrameHook();
}

void NavigationSystem::Unregister(NavMeshSurface* surface) {
    std::erase(Current()._surfaces, surface);
}

NavMeshSurface* NavigationSystem::ActiveSurface() {
    const auto& list = Current()._surfaces;
    // Searched from the newest back, so an older surface with a mesh is chosen over a newer empty
    // one.
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        if ((*it)->HasData()) return *it;
    }
    return nullptr;
}

void NavigationSystem::Wait(NavMeshAgent* agent) {
    auto& list = Current()._waiting;
    if (std::find(list.begin(), list.end(), agent) == list.end()) list.push_back(agent);
}

void NavigationSystem::StopWaiting(NavMeshAgent* agent) {
    std::erase(Current()._waiting, agent);
}

void NavigationSystem::PlaceWaitingAgents() {
    // A copy: placed agents leave the list.
    for (NavMeshAgent* agent : std::vector<NavMeshAgent*>(Current()._waiting)) agent->TryPlacing(false);
}

void NavigationSystem::Update(float deltaTime) {
    if (deltaTime <= 0.0f) return;
    NavigationSystem& system = Current();
    if (!system._waiting.empty()) {
        for (NavMeshAgent* agent : std::vector<NavMeshAgent*>(system._waiting)) agent->TryPlacing(true);
    }
    // Stepping a surface calls no game code, so the list cannot change under the loop.
    for (NavMeshSurface* surface : system._surfaces) surface->Step(deltaTime);
}

void NavigationSystem::EnsureFrameHook() {
    // A living token means the hook is installed, and a second hook would step every surface twice
    // a frame. Without an application nothing is hooked, and a later Register tries again.
    if (!_hookToken.expired() || !Application::Exists()) return;
    auto token = std::make_shared<int>(0);
    _hookToken = token;
    Application::Current().AddPhaseHook(FramePhase::Update, PhaseOrder::Navigation,
                                        [token] { NavigationSystem::Update(Time::DeltaTime()); });
}

}  // namespace eng

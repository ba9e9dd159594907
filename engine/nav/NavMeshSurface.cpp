/*
 * Owns a baked mesh and the Detour crowd built on it, and lists the agents and obstacles taking
 * part. A bake collects triangles from the sources, tears down the old mesh and crowd, makes new
 * ones and puts the earlier obstacles and agents back. A step has a fixed order: agents and
 * obstacles prepare, the mesh takes up obstacle changes, the crowd moves, and the agents follow.
 * The crowd keeps a raw pointer to the mesh, so it is freed first.
 */
#include "engine/nav/NavMeshSurface.h"

#include <DetourCrowd.h>

#include <algorithm>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshData.h"
#include "engine/nav/NavMeshGeometry.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/nav/NavMeshSource.h"
#include "engine/nav/NavigationSystem.h"

namespace eng {

bool NavMeshSurface::BuildNavMesh() {
    NavMeshGeometry geometry;
    for (const NavMeshSource* source : SceneManager::FindObjectsOfType<NavMeshSource>()) {
        if (source->IsEnabled()) source->AppendTo(geometry);
    }
    // Copied because DropEverything takes agents and obstacles off this surface; the copies say
    // whom to put back after the bake.
    std::vector<NavMeshAgent*> agents = _agents;
    std::vector<NavMeshObstacle*> obstacles = _obstacles;
    DropEverything();
    _data = NavMeshData::Bake(geometry, Settings);
    // The old mesh is already gone here, so a failed bake leaves the surface empty and its enabled
    // agents waiting.
    if (!_data) {
        Log::Warning("NavMeshSurface '" + GetName() + "': no walkable geometry to bake");
        return false;
    }
    // The crowd's second argument is the largest agent radius it supports: a setting of 0.6 gives
    // 1.2, while 0.1 is raised to 0.25 and gives 0.5.
    _crowd = dtAllocCrowd();
    if (!_crowd ||
        !_crowd->init(Settings.MaxAgents, std::max(Settings.AgentRadius, 0.25f) * 2.0f, &_data->DetourMesh()))
        throw std::runtime_error("Navigation crowd could not be made");
    // Coarse velocity sampling: enough for a field of enemies running one way, and cheap for two hundred.
    dtObstacleAvoidanceParams avoidance = *_crowd->getObstacleAvoidanceParams(0);
    avoidance.velBias = 0.5f;
    avoidance.adaptiveDivs = 5;
    avoidance.adaptiveRings = 2;
    avoidance.adaptiveDepth = 1;
    _crowd->setObstacleAvoidanceParams(0, &avoidance);
    *_crowd->getEditableFilter(0) = _data->Filter();

    if (IsActiveAndEnabled()) NavigationSystem::Register(this);
    // Obstacles come before agents, so that agents are placed after the obstacle changes have been
    // applied.
    for (NavMeshObstacle* obstacle : obstacles) obstacle->Carve(*this);
    _data->UpdateObstacles();
    for (NavMeshAgent* agent : agents) {
        if (agent->Place(*this, agent->GetTransform().GetPosition(), false) == NavMeshAgent::Placing::OffMesh)
            Log::Warning("NavMeshAgent '" + agent->GetName() +
                         "': failed to enable: not close enough to the navigation mesh");
    }
    // Needs the registration above, which makes this the newest surface holding a mesh.
    if (IsActiveAndEnabled()) NavigationSystem::PlaceWaitingAgents();
    return true;
}

void NavMeshSurface::RemoveData() {
    DropEverything();
}

void NavMeshSurface::DropEverything() {
    // The loop runs over a copy so that Detach may erase from _agents meanwhile; the obstacle loop
    // below does the same.
    for (NavMeshAgent* agent : std::vector<NavMeshAgent*>(_agents)) {
        agent->Leave();
        // Still enabled: it waits for a mesh to stand on.
        if (agent->IsActiveAndEnabled()) {
            agent->_waiting = true;
            NavigationSystem::Wait(agent);
        }
    }
    for (NavMeshObstacle* obstacle : std::vector<NavMeshObstacle*>(_obstacles)) obstacle->Uncarve();
    FreeCrowd();
    _data.reset();
}

void NavMeshSurface::FreeCrowd() {
    dtFreeCrowd(_crowd);
    // Cleared so that a second call, as from the destructor after OnDestroy, passes null, which
    // dtFreeCrowd accepts.
    _crowd = nullptr;
}

void NavMeshSurface::Step(float deltaTime) {
    if (!_data) return;
    for (NavMeshAgent* agent : std::vector<NavMeshAgent*>(_agents)) agent->BeforeStep();
    for (NavMeshObstacle* obstacle : std::vector<NavMeshObstacle*>(_obstacles)) obstacle->BeforeStep();
    _data->UpdateObstacles();
    _crowd->update(deltaTime, nullptr);
    // This loop walks the list itself, unlike the two above, so AfterStep must not attach or
    // detach agents.
    for (NavMeshAgent* agent : _agents) agent->AfterStep(deltaTime);
}

void NavMeshSurface::Attach(NavMeshAgent* agent) {
    // Attaching twice keeps one entry, so an agent is not stepped twice in a frame.
    if (std::find(_agents.begin(), _agents.end(), agent) == _agents.end()) _agents.push_back(agent);
}

void NavMeshSurface::Detach(NavMeshAgent* agent) {
    std::erase(_agents, agent);
}

void NavMeshSurface::Attach(NavMeshObstacle* obstacle) {
    if (std::find(_obstacles.begin(), _obstacles.end(), obstacle) == _obstacles.end())
        _obstacles.push_back(obstacle);
}

void NavMeshSurface::Detach(NavMeshObstacle* obstacle) {
    std::erase(_obstacles, obstacle);
}

NavMeshSurface::NavMeshSurface() = default;

NavMeshSurface::~NavMeshSurface() {
    NavigationSystem::Unregister(this);
    DropEverything();
}

void NavMeshSurface::OnEnable() {
    NavigationSystem::Register(this);
}

void NavMeshSurface::OnDisable() {
    // The mesh and crowd stay, so enabling the surface again needs no new bake.
    NavigationSystem::Unregister(this);
}

void NavMeshSurface::OnDestroy() {
    NavigationSystem::Unregister(this);
    DropEverything();
}

}  // namespace eng

#pragma once

#include <memory>
#include <vector>

namespace eng {

class NavMeshAgent;
class NavMeshSurface;

/// Steps every enabled NavMeshSurface once a frame, after every Update (frame phase 3, place
/// PhaseOrder::Navigation), on scaled time; a frame whose delta time is zero (time scale 0) moves
/// nothing. One belongs to each application (its static entry points use the current one's).
/// Surfaces register themselves while enabled; the first one to register hooks the system into the
/// application's frame.
class NavigationSystem {
public:
    /// Adds a surface; the newest surface holding a mesh is the active one.
    static void Register(NavMeshSurface* surface);
    /// Removes a surface.
    static void Unregister(NavMeshSurface* surface);
    /// The surface new agents, obstacles and path queries use: the most recently registered one that
    /// holds a mesh; null when none does.
    static NavMeshSurface* ActiveSurface();
    /// Steps every registered surface by `deltaTime`; first, agents waiting to be placed whose transform
    /// moved try again.
    static void Update(float deltaTime);
    /// Adds an enabled agent that is not on a mesh yet.
    static void Wait(NavMeshAgent* agent);
    /// Removes a waiting agent.
    static void StopWaiting(NavMeshAgent* agent);
    /// Waiting agents try to get placed where they stand (a mesh was just baked).
    static void PlaceWaitingAgents();

private:
    static NavigationSystem& Current();
    void EnsureFrameHook();

    std::vector<NavMeshSurface*> _surfaces;
    std::vector<NavMeshAgent*> _waiting;
    // Held by the hook given to the application; expires when that application is gone.
    std::weak_ptr<int> _hookToken;
};

}  // namespace eng

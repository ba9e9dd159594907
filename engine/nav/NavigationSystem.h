#pragma once

namespace eng {

class NavMeshAgent;
class NavMeshSurface;

/// Steps every enabled NavMeshSurface once a frame, after Update (frame phase 3), on scaled time; a
/// frame whose delta time is zero (time scale 0) moves nothing. Surfaces register themselves while
/// enabled; the first one to register while an application runs hooks the system into that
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
    static void EnsureFrameHook();
};

}  // namespace eng

#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Component.h"

namespace eng {

class NavMeshPath;
class NavMeshSurface;

/// Moves its object over the navigation mesh as a member of the active surface's crowd (the crowd
/// steers around other agents). Enabling places it on the mesh at its transform's position; that fails,
/// with a warning naming the object, when there is no mesh or no mesh polygon lies within the surface's
/// query extents. The agent then stays off the mesh (IsOnNavMesh false) until a Warp succeeds, its
/// transform is moved onto the mesh (checked at each crowd step) or a mesh is baked under it. Once a
/// frame, after Update, the crowd moves it and its transform follows. A transform moved by code or a
/// tween while the agent is on the mesh is taken as a teleport: the crowd position is put there before
/// the crowd moves.
class NavMeshAgent : public Component {
public:
    /// True while placed on a navigation mesh.
    bool IsOnNavMesh() const { return _surface != nullptr; }

    /// Top speed along the path (m/s, default 3.5).
    float GetSpeed() const { return _speed; }
    /// Sets the top speed (takes effect at the next crowd step).
    void SetSpeed(float speed);
    /// Acceleration toward the wanted velocity (m/s², default 8).
    float GetAcceleration() const { return _acceleration; }
    /// Sets the acceleration.
    void SetAcceleration(float acceleration);
    /// Radius the crowd keeps around the agent (default 0.5).
    float GetRadius() const { return _radius; }
    /// Sets the radius.
    void SetRadius(float radius);
    /// Height of the agent (default 2).
    float GetHeight() const { return _height; }
    /// Sets the height.
    void SetHeight(float height);
    /// Distance from the end of the path at which the agent brakes to a stop (default 0).
    float GetStoppingDistance() const { return _stoppingDistance; }
    /// Sets the stopping distance.
    void SetStoppingDistance(float distance) { _stoppingDistance = distance; }
    /// Turning speed toward the direction of travel, degrees per second.
    float AngularSpeed = 120.0f;
    /// Height of the transform above the mesh surface.
    float BaseOffset = 0.0f;
    /// True: the transform follows the agent's position.
    bool UpdatePosition = true;
    /// True: the transform turns (about y) toward the direction of travel.
    bool UpdateRotation = true;

    /// True while held: the agent keeps its path but brakes to a standstill and does not follow it.
    bool IsStopped() const { return _isStopped; }
    /// Holds or releases the agent; logs an error and does nothing off the mesh.
    void SetIsStopped(bool stopped);
    /// Current velocity (zero off the mesh).
    glm::vec3 GetVelocity() const;
    /// Replaces the current velocity; the crowd then steers from it with its acceleration. Ignored off
    /// the mesh.
    void SetVelocity(const glm::vec3& velocity);

    /// Asks for a path to the mesh point nearest `target`; it is found at the next crowd step (until then
    /// PathPending). A target in the polygon the current path ends in moves the path's end at once, with
    /// no new search (units chase a target by setting it every frame); one within a few centimetres of
    /// where the agent has arrived changes nothing. False, with nothing changed, when the agent is off
    /// the mesh (an error is logged) or no mesh point lies near `target`.
    bool SetDestination(const glm::vec3& target);
    /// The destination on the mesh, or the agent's position when it has none.
    glm::vec3 GetDestination() const;
    /// True from SetDestination until the crowd has a full path (while it follows the first part of a
    /// long path whose rest is still searched, too).
    bool PathPending() const;
    /// True while the agent holds a path toward its destination; false once it has arrived (within a
    /// few centimetres of the end), without a destination, and when no path was found.
    bool HasPath() const;
    /// Distance along the path to its end; infinity while PathPending, 0 without a path.
    float RemainingDistance() const;
    /// Drops the destination and the path; the agent brakes to a standstill.
    void ResetPath();
    /// Teleports the agent (and its transform) to the mesh point nearest `position`, keeping its
    /// destination. An agent that is enabled but off the mesh is placed. False, with nothing moved, when
    /// no mesh point lies near.
    bool Warp(const glm::vec3& position);
    /// A path from the agent to `target`, as NavMesh::CalculatePath; false off the mesh.
    bool CalculatePath(const glm::vec3& target, NavMeshPath& path) const;

    ~NavMeshAgent() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class NavMeshSurface;
    friend class NavigationSystem;
    enum class Placing { Placed, OffMesh, CrowdFull };
    Placing Place(NavMeshSurface& surface, const glm::vec3& position, bool keepVelocity);
    void Leave();
    void ApplyParameters();
    void BeforeStep();
    void AfterStep(float deltaTime);
    float CornerDistance() const;
    bool Placed(const char* operation) const;
    void TryPlacing(bool onlyIfMoved);
    void StopWaiting();

    float _speed = 3.5f;
    float _acceleration = 8.0f;
    float _radius = 0.5f;
    float _height = 2.0f;
    float _stoppingDistance = 0.0f;
    bool _isStopped = false;
    bool _braking = false;  // within the stopping distance of the end of its path
    bool _hasDestination = false;
    bool _arrived = false;
    glm::vec3 _destination{0.0f};
    glm::vec3 _writtenPosition{0.0f};  // where the last step put the transform
    glm::vec3 _triedPosition{0.0f};    // where placing it last failed
    bool _waiting = false;             // enabled but not on a mesh yet
    NavMeshSurface* _surface = nullptr;
    int _index = -1;
};

}  // namespace eng

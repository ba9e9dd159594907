/*
 * Ties a component to one agent slot of a Detour crowd, named by _surface and _index, which are
 * valid only while the agent is placed. Place takes a slot and Leave gives it back; in between,
 * BeforeStep carries outside moves of the transform into the crowd, and AfterStep detects braking
 * and arrival and copies the crowd's result to the transform. Speed, size and halting reach the
 * crowd through ApplyParameters, so a change to any of them must be followed by a call to it. An
 * enabled agent without a place is registered with NavigationSystem until Place succeeds.
 */
#include "engine/nav/NavMeshAgent.h"

#include <DetourCommon.h>
#include <DetourCrowd.h>

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshData.h"
#include "engine/nav/NavMeshPath.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/nav/NavigationSystem.h"

namespace eng {

namespace {

// Within this distance of the end of its path an agent has arrived: the path is done.
constexpr float ARRIVAL_DISTANCE = 0.05f;
// A transform further than this from where the last step put it was moved by someone else.
constexpr float MOVED_DISTANCE = 0.001f;

// WAITING_FOR_PATH counts as pending although the agent may already be walking the first part of a
// long path.
bool Pending(unsigned char state) {
    return state == DT_CROWDAGENT_TARGET_REQUESTING || state == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
           state == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

glm::vec3 ToVec(const float* v) {
    return {v[0], v[1], v[2]};
}

float MoveTowardsAngle(float current, float target, float maxDelta) {
    // fmod leaves less than a full turn, so one correction gives the shorter way round: from 170
    // to -170 the delta is -340, which becomes 20, and a step of 2 gives 172.
    float delta = std::fmod(target - current, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    if (delta < -180.0f) delta += 360.0f;
    if (std::fabs(delta) <= maxDelta) return target;
    return current + (delta > 0 ? maxDelta : -maxDelta);
}

}  // namespace

void NavMeshAgent::SetSpeed(float speed) {
    _speed = speed;
    ApplyParameters();
}

void NavMeshAgent::SetAcceleration(float acceleration) {
    _acceleration = acceleration;
    ApplyParameters();
}

void NavMeshAgent::SetRadius(float radius) {
    _radius = radius;
    ApplyParameters();
}

void NavMeshAgent::SetHeight(float height) {
    _height = height;
    ApplyParameters();
}

bool NavMeshAgent::Placed(const char* operation) const {
    if (_surface) return true;
    Log::Error("NavMeshAgent '" + GetName() + "': " + operation +
               " needs an agent placed on the navigation mesh");
    return false;
}

// Does nothing off the mesh: the setters only store their values then, and Place applies them
// later. The crowd replaces the whole parameter set, so every field is filled in each time.
void NavMeshAgent::ApplyParameters() {
    if (!_surface) return;
    // A held or braking agent wants no speed; it also skips avoidance and separation, which would
    // otherwise push it along.
    const bool halted = _isStopped || _braking;
    dtCrowdAgentParams params{};
    params.radius = _radius;
    params.height = _height;
    params.maxAcceleration = _acceleration;
    params.maxSpeed = halted ? 0.0f : _speed;
    // Neighbours and walls within six radii (3 m for a man-sized agent, most of a second of running) are
    // enough to steer by, and keep a re-path of two hundred agents cheap.
    params.collisionQueryRange = _radius * 6.0f;
    // With the default radius of 0.5 this is 15 m.
    params.pathOptimizationRange = _radius * 30.0f;
    params.separationWeight = 2.0f;
    params.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
    if (!halted) params.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
    params.obstacleAvoidanceType = 0;
    params.queryFilterType = 0;
    params.userData = this;
    _surface->Crowd()->updateAgentParameters(_index, &params);
}

// Looks for the mesh point before touching anything, so OffMesh leaves an already placed agent as
// it was. Otherwise the agent gets a fresh crowd slot, and its velocity and unfinished destination
// are carried over by hand.
NavMeshAgent::Placing NavMeshAgent::Place(NavMeshSurface& surface, const glm::vec3& position,
                                          bool keepVelocity) {
    const NavMeshData& data = *surface.Data();
    dtPolyRef ref = 0;
    glm::vec3 nearest;
    if (!data.FindNearest(position - glm::vec3(0.0f, BaseOffset, 0.0f), data.Settings().QueryExtents, ref,
                          nearest))
        return Placing::OffMesh;
    dtCrowd& crowd = *surface.Crowd();
    // Read before the old slot is given up, since GetVelocity goes through the current _surface
    // and _index.
    const glm::vec3 velocity = keepVelocity ? GetVelocity() : glm::vec3(0.0f);
    if (_surface && _surface != &surface) Leave();
    // On the same surface only the slot is given up and the attachment stays. Removing first also
    // frees a slot for addAgent when the crowd is full.
    if (_surface) crowd.removeAgent(_index);
    dtCrowdAgentParams params{};
    params.radius = _radius;
    params.height = _height;
    _index = crowd.addAgent(&nearest.x, &params);
    if (_index < 0) {
        if (_surface) _surface->Detach(this);
        _surface = nullptr;
        Log::Warning("NavMeshAgent '" + GetName() + "': failed to enable: the crowd is full");
        return Placing::CrowdFull;
    }
    if (!_surface) surface.Attach(this);
    _surface = &surface;
    // Needs the new _surface and _index; addAgent above was given only the size.
    ApplyParameters();
    dtVcopy(crowd.getEditableAgent(_index)->vel, &velocity.x);
    // A new crowd agent has no target, so the destination is looked up again on this mesh and
    // requested anew.
    if (_hasDestination && !_arrived) {
        glm::vec3 destination;
        if (data.FindNearest(_destination, data.Settings().QueryExtents, ref, destination))
            crowd.requestMoveTarget(_index, ref, &destination.x);
    }
    if (UpdatePosition) {
        GetTransform().SetPosition(nearest + glm::vec3(0.0f, BaseOffset, 0.0f));
        // Remembering this position keeps BeforeStep from taking the placement for an outside
        // move.
        _writtenPosition = GetTransform().GetPosition();
    }
    // The failing returns above skip this, so a waiting agent goes on waiting.
    StopWaiting();
    return Placing::Placed;
}

// Keeps the destination, so that a later Place can take it up again; OnDisable clears it itself. A
// second call returns at once.
void NavMeshAgent::Leave() {
    if (!_surface) return;
    if (_surface->Crowd() && _index >= 0) _surface->Crowd()->removeAgent(_index);
    _surface->Detach(this);
    _surface = nullptr;
    _index = -1;
    _braking = false;
}

void NavMeshAgent::SetIsStopped(bool stopped) {
    if (!Placed("isStopped")) return;
    // The hold is independent of the path: neither SetDestination nor ResetPath releases it.
    _isStopped = stopped;
    ApplyParameters();
}

glm::vec3 NavMeshAgent::GetVelocity() const {
    if (!_surface) return glm::vec3(0.0f);
    return ToVec(_surface->Crowd()->getAgent(_index)->vel);
}

void NavMeshAgent::SetVelocity(const glm::vec3& velocity) {
    if (!_surface) return;
    dtVcopy(_surface->Crowd()->getEditableAgent(_index)->vel, &velocity.x);
}

bool NavMeshAgent::SetDestination(const glm::vec3& target) {
    if (!Placed("SetDestination")) return false;
    const NavMeshData& data = *_surface->Data();
    dtPolyRef ref = 0;
    glm::vec3 destination;
    if (!data.FindNearest(target, data.Settings().QueryExtents, ref, destination)) return false;
    dtCrowd& crowd = *_surface->Crowd();
    dtCrowdAgent& agent = *crowd.getEditableAgent(_index);
    // Units chase their target by setting it every frame: while it stays in the polygon the path ends
    // in, the end of the path moves and nothing is searched again.
    if (_hasDestination && _arrived && glm::distance(destination, _destination) <= ARRIVAL_DISTANCE)
        return true;
    if (_hasDestination && !_arrived && agent.targetState == DT_CROWDAGENT_TARGET_VALID &&
        agent.targetRef == ref && agent.corridor.getLastPoly() == ref) {
        agent.corridor.moveTargetPosition(&destination.x, &data.Query(), &data.Filter());
        // Copies the corridor's own end, which is kept on the mesh, so that the crowd's target and
        // its path agree.
        dtVcopy(agent.targetPos, agent.corridor.getTarget());
        _destination = destination;
        return true;
    }
    // A refused request returns before any field changes, leaving the earlier destination in
    // force.
    if (!crowd.requestMoveTarget(_index, ref, &destination.x)) return false;
    _hasDestination = true;
    _arrived = false;
    _destination = destination;
    // Braking for the old end held the top speed at 0; lifting it here lets the agent set off in
    // the next step.
    if (_braking) {
        _braking = false;
        ApplyParameters();
    }
    return true;
}

glm::vec3 NavMeshAgent::GetDestination() const {
    return _hasDestination ? _destination : GetTransform().GetPosition();
}

bool NavMeshAgent::PathPending() const {
    return _surface && _hasDestination && !_arrived &&
           Pending(_surface->Crowd()->getAgent(_index)->targetState);
}

// The two waiting states count because a first part of the path may be followed meanwhile, so
// HasPath and PathPending can both be true.
bool NavMeshAgent::HasPath() const {
    if (!_surface || !_hasDestination || _arrived) return false;
    const unsigned char state = _surface->Crowd()->getAgent(_index)->targetState;
    return state == DT_CROWDAGENT_TARGET_VALID || state == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
           state == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

float NavMeshAgent::RemainingDistance() const {
    // Tested first, because a partial path would pass HasPath and give too short a distance.
    if (PathPending()) return std::numeric_limits<float>::infinity();
    if (!HasPath()) return 0.0f;
    const dtCrowdAgent& agent = *_surface->Crowd()->getAgent(_index);
    const dtPathCorridor& corridor = agent.corridor;
    return _surface->Data()->StraightPathLength(agent.npos, corridor.getTarget(), corridor.getPath(),
                                                corridor.getPathCount());
}

// Adds up the straight pieces through the crowd's next corners, which is cheaper than walking the
// whole corridor. The agent must be placed.
float NavMeshAgent::CornerDistance() const {
    const dtCrowdAgent& agent = *_surface->Crowd()->getAgent(_index);
    if (agent.ncorners == 0) return dtVdist(agent.npos, agent.targetPos);
    float distance = dtVdist(agent.npos, agent.cornerVerts);
    for (int i = 1; i < agent.ncorners; ++i)
        distance += dtVdist(&agent.cornerVerts[(i - 1) * 3], &agent.cornerVerts[i * 3]);
    // The crowd keeps only the next few corners: past them, only a long stopping distance needs the rest.
    if (agent.cornerFlags[agent.ncorners - 1] & DT_STRAIGHTPATH_END || distance > _stoppingDistance)
        return distance;
    // Reached when the known corners end within the stopping distance but short of the path's end:
    // with 5 m known and a stopping distance of 10, only the full length can decide.
    return RemainingDistance();
}

void NavMeshAgent::ResetPath() {
    if (!_surface) return;
    _surface->Crowd()->resetMoveTarget(_index);
    // Cleared so that a later Place doesn't request the dropped target again.
    _hasDestination = false;
    _arrived = false;
    if (_braking) {
        _braking = false;
        ApplyParameters();
    }
}

bool NavMeshAgent::Warp(const glm::vec3& position) {
    NavMeshSurface* surface = _surface;
    // A placed agent stays on its own surface; only an enabled one without a place turns to the
    // active surface.
    if (!surface && IsActiveAndEnabled()) surface = NavigationSystem::ActiveSurface();
    if (!surface) return false;
    return Place(*surface, position, false) == Placing::Placed;
}

bool NavMeshAgent::CalculatePath(const glm::vec3& target, NavMeshPath& path) const {
    path.ClearCorners();
    if (!_surface) return false;
    return _surface->Data()->CalculatePath(ToVec(_surface->Crowd()->getAgent(_index)->npos), target, path);
}

// Must run only while placed, as _surface is used unchecked. The velocity is kept, so a nudged
// agent doesn't lose its pace.
void NavMeshAgent::BeforeStep() {
    if (!UpdatePosition) return;
    const glm::vec3 position = GetTransform().GetPosition();
    // Off the mesh the move is refused: the step puts the transform back on the agent.
    if (glm::distance(position, _writtenPosition) > MOVED_DISTANCE) Place(*_surface, position, true);
}

// Must run only while placed. Braking sets the top speed to 0 but keeps the path, so with a
// stopping distance of 2 the agent can come to rest well before the 0.05 m that count as arrival,
// and HasPath then stays true.
void NavMeshAgent::AfterStep(float deltaTime) {
    dtCrowd& crowd = *_surface->Crowd();
    const dtCrowdAgent& agent = *crowd.getAgent(_index);
    if (_hasDestination && !_arrived && agent.targetState == DT_CROWDAGENT_TARGET_VALID) {
        const float distance = CornerDistance();
        const bool braking = distance <= _stoppingDistance;
        if (distance <= ARRIVAL_DISTANCE) {
            _arrived = true;
            // Only the crowd's target is dropped; _hasDestination stays set, so GetDestination
            // still answers and SetDestination recognises the same spot.
            crowd.resetMoveTarget(_index);
        }
        if (braking != _braking && !_arrived) {
            _braking = braking;
            ApplyParameters();
        } else if (_arrived && _braking) {
            // Restores the normal parameters, which SetDestination would not do once _braking is
            // false.
            _braking = false;
            ApplyParameters();
        }
    }
    Transform& transform = GetTransform();
    if (UpdatePosition) {
        transform.SetPosition(ToVec(agent.npos) + glm::vec3(0.0f, BaseOffset, 0.0f));
        _writtenPosition = transform.GetPosition();
    }
    if (UpdateRotation) {
        const glm::vec3 velocity = ToVec(agent.vel);
        // The limit is on the squared speed, so below 0.01 m/s the heading is left alone; vertical
        // motion doesn't count.
        if (velocity.x * velocity.x + velocity.z * velocity.z > 1e-4f) {
            const glm::vec3 forward = transform.Forward();
            // Yaw is 0 along +z and 90 along +x, hence x before z.
            const float current = glm::degrees(std::atan2(forward.x, forward.z));
            const float target = glm::degrees(std::atan2(velocity.x, velocity.z));
            // At 120 degrees per second and a step of 0.02 s, the turn is at most 2.4 degrees.
            const float yaw = MoveTowardsAngle(current, target, AngularSpeed * deltaTime);
            // Sets yaw alone, so any pitch or roll of the transform is lost.
            transform.SetRotation(glm::angleAxis(glm::radians(yaw), glm::vec3(0.0f, 1.0f, 0.0f)));
        }
    }
}

void NavMeshAgent::TryPlacing(bool onlyIfMoved) {
    NavMeshSurface* surface = NavigationSystem::ActiveSurface();
    const glm::vec3 position = GetTransform().GetPosition();
    if (!surface || (onlyIfMoved && glm::distance(position, _triedPosition) <= MOVED_DISTANCE)) return;
    // Stored before the attempt, so with onlyIfMoved a failed spot isn't searched again until the
    // transform has moved more than 0.001 from it.
    _triedPosition = position;
    Place(*surface, position, false);
}

void NavMeshAgent::StopWaiting() {
    if (_waiting) NavigationSystem::StopWaiting(this);
    _waiting = false;
}

// Repeats the clean-up of OnDisable and OnDestroy in case neither ran; both calls do nothing the
// second time.
NavMeshAgent::~NavMeshAgent() {
    StopWaiting();
    Leave();
}

void NavMeshAgent::OnEnable() {
    // Until it is placed, the agent waits: a move of its transform onto the mesh (a pool's copy placed
    // after it was activated) or a mesh baked later places it.
    _waiting = true;
    _triedPosition = GetTransform().GetPosition();
    // Registered before the attempt, so that a successful Place can withdraw it through
    // StopWaiting.
    NavigationSystem::Wait(this);
    NavMeshSurface* surface = NavigationSystem::ActiveSurface();
    if (!surface) {
        Log::Warning("NavMeshAgent '" + GetName() + "': failed to enable: there is no navigation mesh");
        return;
    }
    // Only OffMesh is reported here, since Place logs a full crowd itself.
    if (Place(*surface, _triedPosition, false) == Placing::OffMesh) {
        Log::Warning("NavMeshAgent '" + GetName() +
                     "': failed to enable: not close enough to the navigation mesh");
    }
}

void NavMeshAgent::OnDisable() {
    StopWaiting();
    Leave();
    // An agent enabled again starts without a destination, though _isStopped keeps its value.
    _hasDestination = false;
    _arrived = false;
}

void NavMeshAgent::OnDestroy() {
    StopWaiting();
    Leave();
}

}  // namespace eng

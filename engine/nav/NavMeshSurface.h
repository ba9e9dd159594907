#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/nav/NavMeshBuildSettings.h"

class dtCrowd;

namespace eng {

class NavMeshAgent;
class NavMeshData;
class NavMeshObstacle;

/// Holds a scene's navigation mesh and the crowd its agents move on. A scene builder adds one, marks
/// the walkable geometry with NavMeshSource components and calls BuildNavMesh; agents and obstacles
/// enabled afterwards join the most recently enabled surface that holds a mesh. The mesh and its crowd
/// go with the surface (with its scene). The crowd moves once a frame, after Update.
class NavMeshSurface : public Component {
public:
    /// Bake and crowd settings; read by BuildNavMesh.
    NavMeshBuildSettings Settings;

    /// Bakes the navigation mesh from every enabled NavMeshSource on an active object of the loaded
    /// scenes. Agents and obstacles already on this surface move to the new mesh (an agent that is now
    /// off it says so, as at enabling). Without walkable geometry the surface ends up empty and a warning
    /// is logged. Returns true when a mesh was made.
    bool BuildNavMesh();
    /// Drops the mesh; its agents fall off it.
    void RemoveData();
    /// True while it holds a baked mesh.
    bool HasData() const { return _data != nullptr; }
    /// The baked mesh (null without one).
    NavMeshData* Data() const { return _data.get(); }
    /// The crowd (null without a mesh).
    dtCrowd* Crowd() const { return _crowd; }
    /// Agents placed on this surface.
    const std::vector<NavMeshAgent*>& Agents() const { return _agents; }

    /// One navigation step: agents moved by code or tweens are put back in step, obstacles that
    /// changed carve the mesh, the crowd moves every agent by `deltaTime`, and the agents' transforms
    /// follow. Called by the frame hook; tests may call it.
    void Step(float deltaTime);

    NavMeshSurface();
    ~NavMeshSurface() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class NavMeshAgent;
    friend class NavMeshObstacle;
    void Attach(NavMeshAgent* agent);
    void Detach(NavMeshAgent* agent);
    void Attach(NavMeshObstacle* obstacle);
    void Detach(NavMeshObstacle* obstacle);
    void DropEverything();
    void FreeCrowd();

    std::unique_ptr<NavMeshData> _data;
    dtCrowd* _crowd = nullptr;
    std::vector<NavMeshAgent*> _agents;
    std::vector<NavMeshObstacle*> _obstacles;
};

}  // namespace eng

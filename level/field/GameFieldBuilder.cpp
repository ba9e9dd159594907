/*
 * Lays out the battlefield in one pass under a single "Field" object. The navigation boxes come
 * first and are baked into a mesh, then the spawner is created and its lists of spawn and ice
 * points are filled. Trigger boxes for the giant, the throwers and the archers follow; they are
 * tied to their users by tag, not by pointer. The spawner is constructed last, when its points and
 * its enemies' parent are in place, and is returned to the caller.
 */
#include "level/field/GameFieldBuilder.h"

#include <glm/gtc/quaternion.hpp>
#include <string>

#include "combat/areas/EnemyGangLogicConfig.h"
#include "combat/enemies/EnemyConfigContainer.h"
#include "combat/enemies/bosses/EnemyBossBrain_Giant.h"
#include "combat/waves/EnemySpawnerWidget.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/di/Container.h"
#include "engine/nav/NavMeshSource.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "frame/logging/CustomLogger.h"
#include "frame/logging/TagConstantsContainer.h"
#include "level/hero/WallTopBuilder.h"

namespace {

// Describes a box to the mesh bake by its centre and full size; it adds no collider, so the box
// takes part in navigation alone.
void NavBox(const std::string& name, eng::Transform* parent, glm::vec3 centre, glm::vec3 size,
            bool walkable) {
    eng::GameObject* object = eng::GameObject::Create(name, parent);
    object->GetTransform().SetPosition(centre);
    auto* source = object->AddComponent<eng::NavMeshSource>();
    source->Size = size;
    source->Walkable = walkable;
}

eng::Transform* Point(const std::string& name, eng::Transform* parent, glm::vec3 position,
                      glm::quat rotation) {
    eng::Transform* point = &eng::GameObject::Create(name, parent)->GetTransform();
    point->SetPosition(position);
    point->SetRotation(rotation);
    return point;
}

}  // namespace

EnemySpawnerWidget* GameFieldBuilder::Build(eng::Container& container) {
    eng::Transform* root = &eng::GameObject::Create("Field")->GetTransform();

    // The units run on the ground in front of the wall (nothing behind it is walkable); the towers stand
    // out into the field and cut the mesh there. The wall's top is a floor of its own, out of reach from the
    // ground: the hints' arrows lead the hero along it.
    eng::Transform* navRoot = &eng::GameObject::Create("FieldNavigation", root)->GetTransform();
    // The slab's top is at y = 0 and it runs from 25.75 - 24.25 = 1.5 to 50 in z. Its near edge
    // meets the front face of the wall body, which ends at z = 1.5; move one and the other has to
    // follow.
    NavBox("FieldGround", navRoot, {0.0f, -0.05f, 25.75f}, {80.0f, 0.1f, 48.5f}, true);
    NavBox("WallBody", navRoot, {0.0f, WallTopBuilder::WALKWAY_TOP / 2, 0.0f},
           {40.0f, WallTopBuilder::WALKWAY_TOP, 3.0f}, true);
    // Each tower covers 4 units in x and z, so it reaches to z = 2, half a unit past the wall's
    // face, and its inner side stands at x = 12 or -12.
    for (float x : {-14.0f, 14.0f}) NavBox("TowerBody", navRoot, {x, 3.7f, 0.0f}, {4.0f, 7.4f, 4.0f}, false);
    auto* surface = eng::GameObject::Create("Navigation", root)->AddComponent<eng::NavMeshSurface>();
    // The bake needs the boxes above to exist already. A failed bake is logged and the rest of the
    // field is still built.
    if (!surface->BuildNavMesh()) CustomLogger::LogError("The field's navigation mesh could not be baked");

    eng::GameObject* spawnerObject = eng::GameObject::Create("EnemySpawner", root);
    auto* spawner = spawnerObject->AddComponent<EnemySpawnerWidget>();
    spawner->_allEnemiesParent = &eng::GameObject::Create("AllEnemies", root)->GetTransform();

    // Units face the wall (-z) when they appear.
    const glm::quat faceWall = glm::angleAxis(glm::pi<float>(), glm::vec3(0.0f, 1.0f, 0.0f));
    eng::Transform* spawnRoot = &eng::GameObject::Create("SpawnPoints", root)->GetTransform();
    for (int i = 0; i < 8; ++i) {
        // Centres the eight lanes on x = 0: the first lies at -3.5 * 3.2 = -11.2 and the last at
        // 11.2, within the towers' inner sides at 12. A wider spacing or a ninth lane would run
        // into them.
        const float x = (static_cast<float>(i) - 3.5f) * SPAWN_SPACING;
        EnemySpawnPositionToType point;
        // The positions are numbered from 1 while the loop counts from 0, so the enum's values
        // must stay consecutive from 1 to 8.
        point.EnemySpawnPosition = static_cast<EnemySpawnPosition>(i + 1);
        point.SpawnPosint =
            Point("Spawn_" + std::to_string(i + 1), spawnRoot, {x, 0.0f, SPAWN_LINE_Z}, faceWall);
        // The wall point shares its lane's x, so a unit's way from spawn to wall is straight along
        // z.
        point.TargetPointOnWall =
            Point("WallTarget_" + std::to_string(i + 1), spawnRoot, {x, 0.0f, WALL_LINE_Z}, faceWall);
        spawner->_enemySpawnPoints.push_back(point);
    }
    for (int i = 0; i < 3; ++i) {
        IceSpawnPositionToType point;
        point.EnemySpawnPosition = static_cast<IceSpawnPointType>(i + 1);
        point.SpawnPosint =
            Point("Ice_" + std::to_string(i + 1), spawnRoot,
                  {(static_cast<float>(i) - 1.0f) * 9.0f, 0.0f, ICE_LINE_Z}, glm::quat(1, 0, 0, 0));
        spawner->_iceSpawnPoints.push_back(point);
    }
    // The giant punches only once it has come this close to the wall.
    eng::GameObject* giantZone = eng::GameObject::Create("GiantActivationZone", root);
    giantZone->SetTag(EnemyBossBrain_Giant::ACTIVATION_ZONE_TAG);
    // The box is centred half its depth out from the wall line: 2.2 + 3 = 5.2, so it covers z from
    // 2.2 to 8.2.
    giantZone->GetTransform().SetPosition({0.0f, 2.0f, WALL_LINE_Z + GIANT_ZONE_DEPTH / 2});
    auto* zone = giantZone->AddComponent<eng::BoxCollider>();
    zone->SetSize({80.0f, 4.0f, GIANT_ZONE_DEPTH});
    zone->SetIsTrigger(true);
    // The lines across the field where throwers throw and archers take their stand.
    struct Line {
        // Held by reference, so the tag strings must outlive the loop.
        const std::string& Tag;
        float Z;
        float Width;
    };
    for (const Line& l :
         {Line{TagConstantsContainer::TAG_BARREL_THROW_AREA, THROW_LINE_Z, 80.0f},
          Line{TagConstantsContainer::ARCHER_WORK_AREA, ARCHER_LINE_Z, 2 * ARCHER_LINE_HALF_WIDTH}}) {
        eng::GameObject* line = eng::GameObject::Create(l.Tag, root);
        line->SetTag(l.Tag);
        line->GetTransform().SetPosition({0.0f, 1.0f, l.Z});
        auto* box = line->AddComponent<eng::BoxCollider>();
        // One unit deep around its line: the throwers' box covers z from 13.5 to 14.5, the
        // archers' box x from -10 to 10.
        box->SetSize({l.Width, 2.0f, 1.0f});
        box->SetIsTrigger(true);
    }
    spawner->Construct(container.TryResolve<EnemyConfigContainer>(),
                       container.TryResolve<EnemyGangLogicConfig>(), container);
    return spawner;
}

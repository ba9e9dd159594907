/*
 * Turns the header's constant positions into named scene objects under one root and stores their
 * transforms in the scene's registry, so code that holds the registry can steer by them without
 * knowing the numbers.
 */
#include "level/field/FieldScenePoints.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "level/GameSceneObjectsMaster.h"

namespace {

eng::Transform* Point(const char* name, eng::Transform* parent, glm::vec3 position) {
    eng::Transform* point = &eng::GameObject::Create(name, parent)->GetTransform();
    point->SetPosition(position);
    return point;
}

}  // namespace

void FieldScenePoints::Build(GameSceneObjectsMaster& master) {
    eng::Transform* root = &eng::GameObject::Create("ScenePoints")->GetTransform();
    master._mainPoint = Point("MainPoint", root, MAIN_POINT);
    master._wallCenterPoint = Point("WallCenterPoint", root, WALL_CENTER_POINT);
    master._giantHitWidgetSpawnPoint = Point("GiantHitWidgetSpawnPoint", root, GIANT_HIT_WIDGET_SPAWN_POINT);
    // A stop is an (x, z) pair: {-7.5, 13} becomes the point (-7.5, 0, 13) on the ground.
    for (const glm::vec2& stop : BARREL_THROWER_STOPS)
        master._availablePoints.emplace_back(Point("AvailablePoint", root, {stop.x, 0.0f, stop.y}));
}

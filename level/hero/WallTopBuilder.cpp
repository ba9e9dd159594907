/*
 * Fills the scene with plain box colliders on the Ground layer, all under one root object and with
 * no visuals added here.
 */
#include "level/hero/WallTopBuilder.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "movement/utils/Layers.h"

namespace {

void Block(const std::string& name, eng::Transform* parent, glm::vec3 centre, glm::vec3 size) {
    eng::GameObject* object = eng::GameObject::Create(name, parent);
    object->SetLayer(Layers::Ground);
    object->GetTransform().SetPosition(centre);
    object->AddComponent<eng::BoxCollider>()->SetSize(size);
}

}  // namespace

void WallTopBuilder::Build() {
    eng::Transform* root = &eng::GameObject::Create("WallColliders")->GetTransform();
    // Boxes are placed by their centre, so half the height as y makes this one run from 0 to 4.1.
    Block("WallTop", root, {0, WALKWAY_TOP / 2, 0}, {40, WALKWAY_TOP, 3});
    Block("Parapet", root, {0, WALKWAY_TOP + 0.5f, 1.2f}, {40, 1, 0.6f});
    Block("BackRail", root, {0, WALKWAY_TOP + 0.6f, -1.65f}, {40, 1.2f, 0.3f});
    for (float x : {-14.0f, 14.0f}) Block("Tower", root, {x, 3.7f, 0}, {4, 7.4f, 4});
    // Centred half its thickness below zero, which puts the surface at y = 0.
    Block("Field", root, {0, -0.05f, 20}, {80, 0.1f, 60});
}

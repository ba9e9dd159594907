#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshSource.h"
#include "engine/nav/NavMeshSurface.h"

namespace eng::navtest {

/// Adds a box source: `center` and `size` in world space.
inline NavMeshSource* AddBox(const char* name, const glm::vec3& center, const glm::vec3& size,
                             bool walkable) {
    GameObject* object = GameObject::Create(name);
    object->GetTransform().SetPosition(center);
    auto* source = object->AddComponent<NavMeshSource>();
    source->Size = size;
    source->Walkable = walkable;
    return source;
}

/// A 20 x 20 m field whose top is at y = 0, split by a blocking wall 12 m long (x in -6..6) across
/// z = 0, and a raised platform (top at y = 3) in one corner that no ramp reaches.
class NavTestField {
public:
    NavTestField() {
        AddBox("field", {0.0f, -0.5f, 0.0f}, {20.0f, 1.0f, 20.0f}, true);
        AddBox("barrier", {0.0f, 1.0f, 0.0f}, {12.0f, 2.0f, 1.0f}, false);
        AddBox("platform", {7.0f, 1.5f, 7.0f}, {4.0f, 3.0f, 4.0f}, true);
        Surface = GameObject::Create("navigation")->AddComponent<NavMeshSurface>();
        Surface->BuildNavMesh();
    }

    Application App{Application::HeadlessOptions()};
    NavMeshSurface* Surface = nullptr;
};

}  // namespace eng::navtest

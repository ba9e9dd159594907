#pragma once

#include <glm/vec3.hpp>

class IceArea;
namespace eng {
class Container;
class GameObject;
class Transform;
}  // namespace eng

// The waves' ice patch: a flat sheet of ice across a lane of the field that dissolves in and out, with its
// detector (the trigger a unit's brain meets) and the slide's start and end on its far and near edges.
class IceAreaTemplate {
public:
    static constexpr const char* NAME = "IceArea";
    // Width across the field (x) and depth toward the wall (z) of the sheet.
    static constexpr glm::vec3 SIZE{7.0f, 0.04f, 5.0f};

    // Registers the template under NAME (once; a later call changes nothing).
    static void Register();
    static eng::GameObject* Build(eng::Container& container, eng::Transform* parent);
};

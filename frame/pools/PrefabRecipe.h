#pragma once

#include <functional>

#include "engine/core/Component.h"

namespace eng {
class Container;
class GameObject;
class Transform;
}  // namespace eng

namespace Pooling {

// Sits on a template object and knows how to build a copy of it (scenes are built by code, so a copy is
// made by the same code that made the template). The container is passed so the copy receives injection.
// New templates are registered with eng::Prefabs instead; pools copy either kind.
class PrefabRecipe : public eng::Component {
public:
    using BuildFunction = std::function<eng::GameObject*(eng::Container&, eng::Transform* parent)>;

    explicit PrefabRecipe(BuildFunction build = {}) : Build(std::move(build)) {}

    BuildFunction Build;
};

}  // namespace Pooling

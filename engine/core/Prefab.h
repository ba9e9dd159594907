#pragma once

#include <string>

#include "engine/core/Component.h"

namespace eng {

/// Marks the root of an object tree built from a registered template, naming that template. Pools and
/// factories make further copies from it with Prefabs::Instantiate.
class Prefab : public Component {
public:
    explicit Prefab(std::string templateName = {}) : TemplateName(std::move(templateName)) {}

    /// The registered name of the template this tree was built from.
    std::string TemplateName;
};

}  // namespace eng

#pragma once

#include <glm/vec4.hpp>

#include "frame/toolkits/dynamics/SpringBaseHandler.h"

namespace Quantle::ProceduralEasing::Springs {

// Calm when the velocity is shorter than epsilon.
class SpringVector4Handler : public SpringBaseHandler<glm::vec4> {
public:
    using SpringBaseHandler<glm::vec4>::Update;

    bool IsCalm() const override;
    glm::vec4 Update(glm::vec4 target, float deltaTime) override;
};

}  // namespace Quantle::ProceduralEasing::Springs

#pragma once

#include <glm/vec3.hpp>

#include "frame/toolkits/dynamics/SpringBaseHandler.h"

namespace Quantle::ProceduralEasing::Springs {

// Calm when the velocity is shorter than epsilon.
class SpringVector3Handler : public SpringBaseHandler<glm::vec3> {
public:
    using SpringBaseHandler<glm::vec3>::Update;

    bool IsCalm() const override;
    glm::vec3 Update(glm::vec3 target, float deltaTime) override;
};

}  // namespace Quantle::ProceduralEasing::Springs

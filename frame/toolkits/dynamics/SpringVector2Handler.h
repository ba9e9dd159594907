#pragma once

#include <glm/vec2.hpp>

#include "frame/toolkits/dynamics/SpringBaseHandler.h"

namespace Quantle::ProceduralEasing::Springs {

// Calm when the velocity is shorter than epsilon.
class SpringVector2Handler : public SpringBaseHandler<glm::vec2> {
public:
    using SpringBaseHandler<glm::vec2>::Update;

    bool IsCalm() const override;
    glm::vec2 Update(glm::vec2 target, float deltaTime) override;
};

}  // namespace Quantle::ProceduralEasing::Springs

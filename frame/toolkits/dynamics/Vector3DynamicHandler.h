/*
 * Binds the dynamic handler base to glm::vec3 as both outer and inner type, so the conversions
 * have nothing to change.
 */
#pragma once

#include <glm/vec3.hpp>

#include "frame/toolkits/dynamics/BaseDynamicHandler.h"

namespace Quantle::ProceduralEasing::Dynamics {

// Follows a 3-vector.
class Vector3DynamicHandler : public BaseDynamicHandler<glm::vec3, glm::vec3> {
public:
    using BaseDynamicHandler<glm::vec3, glm::vec3>::Init;

    // Needs a preset to be set first.
    void Init(glm::vec3 initialValue) override;
    glm::vec3 ConvertIn(glm::vec3 value) const override;
    glm::vec3 ConvertOut(glm::vec3 value) const override;
};

}  // namespace Quantle::ProceduralEasing::Dynamics

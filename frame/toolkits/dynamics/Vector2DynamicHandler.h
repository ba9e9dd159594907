/*
 * Binds the dynamic handler base to glm::vec2 as both outer and inner type, so the conversions
 * have nothing to change.
 */
#pragma once

#include <glm/vec2.hpp>

#include "frame/toolkits/dynamics/BaseDynamicHandler.h"

namespace Quantle::ProceduralEasing::Dynamics {

// Follows a 2-vector.
class Vector2DynamicHandler : public BaseDynamicHandler<glm::vec2, glm::vec2> {
public:
    using BaseDynamicHandler<glm::vec2, glm::vec2>::Init;

    // Needs a preset to be set first.
    void Init(glm::vec2 initialValue) override;
    glm::vec2 ConvertIn(glm::vec2 value) const override;
    glm::vec2 ConvertOut(glm::vec2 value) const override;
};

}  // namespace Quantle::ProceduralEasing::Dynamics

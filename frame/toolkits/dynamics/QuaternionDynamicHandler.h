#pragma once

#include <glm/gtc/quaternion.hpp>

#include "frame/toolkits/dynamics/BaseDynamicHandler.h"

namespace Quantle::ProceduralEasing::Dynamics {

// Follows a rotation as the 4-vector (x, y, z, w); the output is handed back as a unit rotation.
class QuaternionDynamicHandler : public BaseDynamicHandler<glm::quat, glm::vec4> {
public:
    using BaseDynamicHandler<glm::quat, glm::vec4>::Init;

    void Init(glm::quat initialValue) override;
    glm::vec4 ConvertIn(glm::quat value) const override;
    glm::quat ConvertOut(glm::vec4 value) const override;
};

}  // namespace Quantle::ProceduralEasing::Dynamics

#pragma once

#include <glm/gtc/quaternion.hpp>

#include "frame/toolkits/dynamics/SpringBaseHandler.h"

namespace Quantle::ProceduralEasing::Springs {

// Springs x, y, z and w as four independent values; calm when the 4-component velocity is
// shorter than epsilon. Update hands back the value as a unit rotation.
class SpringQuaternionHandler : public SpringBaseHandler<glm::quat> {
public:
    using SpringBaseHandler<glm::quat>::Update;

    bool IsCalm() const override;
    glm::quat Update(glm::quat target, float deltaTime) override;
};

}  // namespace Quantle::ProceduralEasing::Springs

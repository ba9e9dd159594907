#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Light.h"

namespace Nordvik::DeveloperUtilities {

class PerfomanceTester;

// Offers its light's shadows to the performance tester in its first frame.
class PerfomanceDirectionalLight : public eng::Component {
public:
    eng::Ref<eng::Light> _directionalLight;
    eng::Ref<PerfomanceTester> _perfomanceTester;

    void Awake() override;
    void Start() override;
};

}  // namespace Nordvik::DeveloperUtilities

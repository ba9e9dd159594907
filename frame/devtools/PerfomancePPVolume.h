#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/QualityPostProcessVolume.h"

namespace Nordvik::DeveloperUtilities {

class PerfomanceTester;

// Offers its post-processing volume to the performance tester in its first frame.
class PerfomancePPVolume : public eng::Component {
public:
    eng::Ref<eng::QualityPostProcessVolume> _volume;
    eng::Ref<PerfomanceTester> _perfomanceTester;

    void Awake() override;
    void Start() override;
};

}  // namespace Nordvik::DeveloperUtilities

/*
 * Looks for the volume on its own object in Awake unless one is assigned, then hands it over in
 * Start.
 */
#include "frame/devtools/PerfomancePPVolume.h"

#include "frame/devtools/PerfomanceTester.h"

namespace Nordvik::DeveloperUtilities {

void PerfomancePPVolume::Awake() {
    if (!_volume) _volume = GetComponent<eng::QualityPostProcessVolume>();
}

void PerfomancePPVolume::Start() {
    if (_perfomanceTester) _perfomanceTester->SetupVolume(_volume.Get());
}

}  // namespace Nordvik::DeveloperUtilities

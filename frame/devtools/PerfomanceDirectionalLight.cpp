/*
 * Resolves the light in Awake, from its own object unless one was assigned, so that Start has it
 * ready to hand over.
 */
#include "frame/devtools/PerfomanceDirectionalLight.h"

#include "frame/devtools/PerfomanceTester.h"

namespace Nordvik::DeveloperUtilities {

void PerfomanceDirectionalLight::Awake() {
    if (!_directionalLight) _directionalLight = GetComponent<eng::Light>();
}

void PerfomanceDirectionalLight::Start() {
    if (_perfomanceTester) _perfomanceTester->SetupDirectionalLight(_directionalLight.Get());
}

}  // namespace Nordvik::DeveloperUtilities

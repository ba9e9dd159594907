#pragma once

#include <glm/vec2.hpp>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "frame/devtools/BaseDeveloperTool.h"
#include "frame/devtools/PerfomanceTesterButton.h"
#include "frame/devtools/PerfomanceTesterSlider.h"

namespace eng {
class Light;
class Material;
class QualityPostProcessVolume;
}  // namespace eng

namespace Nordvik::DeveloperUtilities {

// Resolution and DPI sliders and skybox, shadow and post-processing switches for performance tests.
class PerfomanceTester : public BaseDeveloperTool {
public:
    eng::Ref<eng::Transform> holder;
    // Names of the registered templates of the switches and sliders.
    static constexpr const char* BUTTON_TEMPLATE = "PerfomanceTesterButton";
    static constexpr const char* SLIDER_TEMPLATE = "PerfomanceTesterSlider";
    // The template objects (built from the registered templates).
    eng::Ref<PerfomanceTesterButton> perfomanceTesterButtonPrefab;
    eng::Ref<PerfomanceTesterSlider> perfomanceTesterSliderPrefab;
    glm::ivec2 initialScreenResolution{0, 0};
    std::shared_ptr<eng::Material> skyboxMaterial;

    void InitInternal() override;
    void TogglePanel() override;
    void SetupDirectionalLight(eng::Light* light);
    void SetupVolume(eng::QualityPostProcessVolume* volume);

private:
    PerfomanceTesterButton* AddButton(eng::Transform* parent);
    PerfomanceTesterSlider* AddSlider();
};

}  // namespace Nordvik::DeveloperUtilities

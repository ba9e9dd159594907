#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"

namespace Nordvik::DeveloperUtilities {

// A slider of the performance tester with a header that shows its value.
class PerfomanceTesterSlider : public eng::Component {
public:
    eng::Ref<eng::Label> _header;
    eng::Ref<eng::Slider> _slider;
    std::string _baseHeaderText;
    std::string _outputFormat;
    std::function<void(float)> _execute;

    void Awake() override;
    void Init(const std::string& headerText, const std::string& outputFormat, float initialValue,
              std::function<void(float)> execute);
    void OnSliderValueChanged(float value);

private:
    void ShowValue(float value);
};

}  // namespace Nordvik::DeveloperUtilities

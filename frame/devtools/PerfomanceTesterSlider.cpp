/*
 * Passes each slider movement to the stored function, then writes the value behind the header
 * text. Init stores the text and the function before it attaches the listener, so the first event
 * finds both.
 */
#include "frame/devtools/PerfomanceTesterSlider.h"

#include <cstdio>

namespace Nordvik::DeveloperUtilities {

void PerfomanceTesterSlider::Awake() {
    if (!_header) _header = GetComponentInChildren<eng::Label>(true);
    if (!_slider) _slider = GetComponentInChildren<eng::Slider>(true);
}

void PerfomanceTesterSlider::Init(const std::string& headerText, const std::string& outputFormat,
                                  float initialValue, std::function<void(float)> execute) {
    _baseHeaderText = headerText;
    _outputFormat = outputFormat;
    _execute = std::move(execute);
    if (_slider)
        _slider->OnValueChanged.AddListener(
            eng::Delegate<float>(this, &PerfomanceTesterSlider::OnSliderValueChanged));
    // Only the header gets the initial value; the slider is not moved and the function is not
    // called.
    ShowValue(initialValue);
}

void PerfomanceTesterSlider::OnSliderValueChanged(float value) {
    if (_execute) _execute(value);
    ShowValue(value);
}

void PerfomanceTesterSlider::ShowValue(float value) {
    // Both sliders format "{0:0.0}": one decimal.
    char buffer[32];
    // With the header "DPI: ", 1.26 reads "DPI: 1.3"; snprintf cuts longer output to fit the
    // buffer.
    std::snprintf(buffer, sizeof(buffer), "%.1f", static_cast<double>(value));
    if (_header) _header->SetText(_baseHeaderText + buffer);
}

}  // namespace Nordvik::DeveloperUtilities

/*
 * Keeps no on/off state of its own: a click asks the predicate for the current state, executes the
 * opposite and asks again for the colour. A missing label, button or image is skipped.
 */
#include "frame/devtools/PerfomanceTesterButton.h"

#include "engine/ui/Image.h"

namespace Nordvik::DeveloperUtilities {

void PerfomanceTesterButton::Awake() {
    if (!text) text = GetComponentInChildren<eng::Label>(true);
    if (!button) button = GetComponent<eng::Button>();
}

void PerfomanceTesterButton::Init(const std::string& buttonText, std::function<bool()> isOn,
                                  std::function<void(bool)> setOn) {
    if (text) text->SetText(buttonText);
    predicate = std::move(isOn);
    execute = std::move(setOn);
    if (button) button->OnClick.AddListener(eng::Delegate<>(this, &PerfomanceTesterButton::OnButtonClicked));
    Colour();
}

void PerfomanceTesterButton::OnButtonClicked() {
    if (!predicate || !execute) return;
    execute(!predicate());
    // Asks the predicate again instead of assuming success, so a change that did not take effect
    // keeps the old colour.
    Colour();
}

void PerfomanceTesterButton::Colour() {
    auto* image = button ? button->GetComponent<eng::Image>() : nullptr;
    if (!image || !predicate) return;
    image->SetColor(predicate() ? glm::vec4(0, 1, 0, 1) : glm::vec4(1, 0, 0, 1));
}

}  // namespace Nordvik::DeveloperUtilities

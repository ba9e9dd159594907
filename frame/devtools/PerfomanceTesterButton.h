#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace Nordvik::DeveloperUtilities {

// A switch of the performance tester: green while its feature is on, red while off.
class PerfomanceTesterButton : public eng::Component {
public:
    eng::Ref<eng::Label> text;
    eng::Ref<eng::Button> button;
    std::function<bool()> predicate;
    std::function<void(bool)> execute;

    void Awake() override;
    void Init(const std::string& buttonText, std::function<bool()> isOn, std::function<void(bool)> setOn);
    void OnButtonClicked();

private:
    void Colour();
};

}  // namespace Nordvik::DeveloperUtilities

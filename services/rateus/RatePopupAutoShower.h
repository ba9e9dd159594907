#pragma once

#include "engine/core/Component.h"

namespace Nordvik::Features::RatePopup {

// Waits, on its own persistent object, for the module's prompt to be shown and then removes itself.
class RatePopupAutoShower : public eng::Component {
public:
    // After the first scene has loaded: made only while the prompt was never shown.
    static void Initialize();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void HandleShown();
};

}  // namespace Nordvik::Features::RatePopup

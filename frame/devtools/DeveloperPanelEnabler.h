#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerHandlers.h"

class BaseSettingsUI;

namespace Nordvik::DeveloperUtilities {

class DeveloperPanel;

// The hidden area: a press held 5 s while the settings screen is open shows the developer panel's prompt.
class DeveloperPanelEnabler : public eng::Component,
                              public eng::IPointerDownHandler,
                              public eng::IPointerUpHandler {
public:
    static constexpr float _timeToOpen = 5.0f;
    eng::Ref<BaseSettingsUI> _settingsUI;
    eng::Ref<DeveloperPanel> _developerPanel;

    void OnPointerDown(eng::PointerEventData& eventData) override;
    void OnPointerUp(eng::PointerEventData& eventData) override;

    // Number of holds waiting to open the panel.
    std::size_t PendingHolds() const;

private:
    eng::Routine WaitAndOpen();
    // Every hold not yet released: a release stops all of them.
    std::vector<eng::RoutineHandle> _holds;
};

}  // namespace Nordvik::DeveloperUtilities

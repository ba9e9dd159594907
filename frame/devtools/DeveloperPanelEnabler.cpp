/*
 * Turns a long press into the access prompt: pointer down starts a timed routine, pointer up stops
 * the pending ones, and a routine that outlasts its wait calls the panel's TogglePanel.
 */
#include "frame/devtools/DeveloperPanelEnabler.h"

#include <algorithm>

#include "frame/devtools/DeveloperPanel.h"
#include "frame/devtools/DeveloperSettings.h"
#include "frame/uikit/BaseSettingsUI.h"

namespace Nordvik::DeveloperUtilities {

void DeveloperPanelEnabler::OnPointerDown(eng::PointerEventData&) {
    if (!DeveloperSettings::ToolsEnabled()) return;
    if (!_developerPanel || !_settingsUI || !_settingsUI->IsOpened()) return;
    // A hold that ran to its end stays in the list until the next press or release, so finished
    // ones are dropped before the new one is added.
    std::erase_if(_holds, [](const eng::RoutineHandle& h) { return !h.IsRunning(); });
    _holds.push_back(StartRoutine(WaitAndOpen()));
}

void DeveloperPanelEnabler::OnPointerUp(eng::PointerEventData&) {
    for (const auto& hold : _holds) StopRoutine(hold);
    _holds.clear();
}

std::size_t DeveloperPanelEnabler::PendingHolds() const {
    return static_cast<std::size_t>(std::count_if(_holds.begin(), _holds.end(),
                                                  [](const eng::RoutineHandle& h) { return h.IsRunning(); }));
}

eng::Routine DeveloperPanelEnabler::WaitAndOpen() {
    co_yield eng::WaitForSeconds{_timeToOpen};
    if (_developerPanel) _developerPanel->TogglePanel();
}

}  // namespace Nordvik::DeveloperUtilities

/*
 * Connects the tab to its talents area: passes on the configs, aborts an open pop-up before
 * hiding, and rechecks the indicator when currencies change.
 */
#include "menu/talents/TalentsTab.h"

#include "menu/talents/TalentsTabTemplate.h"

TalentsTab* TalentsTab::Build(eng::RectTransform& tabArea) {
    return &TalentsTabTemplate::Build(tabArea);
}

void TalentsTab::Initialize(std::shared_ptr<TalentsXP_ConfigsContainer> configsContainer,
                            std::shared_ptr<TalentIconsConfig> talentIconsConfig) {
    // The row backgrounds get an order one below the tab's own: 5 gives 4.
    if (_talentsLevelsAreaController)
        _talentsLevelsAreaController->Initialize(_thisCanvasOrder - 1, std::move(configsContainer),
                                                 std::move(talentIconsConfig));
}

void TalentsTab::AnimateTab_Hide() {
    if (_talentsLevelsAreaController) _talentsLevelsAreaController->ForceHideTabContent();
    MainMenuTabContent::AnimateTab_Hide();
}

void TalentsTab::HandleCurrenciesUpdated() {
    // Skipping the check before the tree is ready loses nothing, as the build ends with its own.
    if (_talentsLevelsAreaController && _talentsLevelsAreaController->IsTreeReady())
        _talentsLevelsAreaController->CheckIndicatorAvailable();
}

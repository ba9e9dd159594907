#pragma once

#include <memory>

#include "combat/talents/TalentIconsConfig.h"
#include "combat/talents/TalentsXP_ConfigsContainer.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "menu/tabs/MainMenuTabContent.h"
#include "menu/talents/TalentsLevelsAreaController.h"

// The talents tab: the talents tree under the tab bar.
class TalentsTab : public MainMenuTabContent {
public:
    // Builds the tab over the menu's tab area (between the top bar and the tab bar).
    static TalentsTab* Build(eng::RectTransform& tabArea);

    eng::Ref<TalentsLevelsAreaController> _talentsLevelsAreaController;

    // Builds the tree, its backgrounds one canvas order below the tab's.
    void Initialize(std::shared_ptr<TalentsXP_ConfigsContainer> configsContainer,
                    std::shared_ptr<TalentIconsConfig> talentIconsConfig);
    // Closes an open purchase pop-up at once, then hides the tab.
    void AnimateTab_Hide() override;
    // The purse changed (a purchase on another tab, a level's income): the badge follows it.
    void HandleCurrenciesUpdated() override;
};

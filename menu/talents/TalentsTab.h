#pragma once

#include <memory>

#include "combat/talents/TalentIconsConfig.h"
#include "combat/talents/TalentsXP_ConfigsContainer.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "menu/talents/TalentsLevelsAreaController.h"

// The talents tab: the talents tree under the tab bar.
class TalentsTab : public eng::Component {
public:
    // Builds the tab over the menu's tab area (between the top bar and the tab bar).
    static TalentsTab* Build(eng::RectTransform& tabArea);

    int _thisCanvasOrder = 7;
    eng::Ref<eng::GameObject> _tabObject;
    eng::Ref<eng::Canvas> _thisCanvas;
    eng::Ref<TalentsLevelsAreaController> _talentsLevelsAreaController;

    // Builds the tree, its backgrounds one canvas order below the tab's.
    void Initialize(std::shared_ptr<TalentsXP_ConfigsContainer> configsContainer,
                    std::shared_ptr<TalentIconsConfig> talentIconsConfig);
    // Closes an open purchase pop-up at once, then hides the tab.
    void AnimateTab_Show() {
        if (_tabObject) _tabObject->SetActive(true);
    }
    void AnimateTab_Hide();
    // The purse changed: the badge follows it.
    void HandleCurrenciesUpdated();
};

#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "combat/talents/TalentIconsConfig.h"
#include "combat/talents/TalentsXP_ConfigsContainer.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "engine/ui/RectTransform.h"
#include "menu/talents/PurchasePopUpState.h"
#include "menu/talents/PurchaseTalentPopUp.h"
#include "menu/talents/PurchaseTalentPopUpRoute.h"
#include "menu/talents/TalentsLevelWidget.h"

// Builds the talents tree (one row per rank, sized from the scroll view's width), keeps the talents' statuses
// and the tab bar's indicator, and opens one purchase pop-up route at a time.
class TalentsLevelsAreaController : public eng::Component {
public:
    static constexpr float TERMINATOR_HEIGHT = 400.0f;
    static constexpr int FRAMES_BEFORE_PARENTING = 4;

    std::function<TalentsLevelWidget*(eng::Transform& parent)> _talentsLevelWidgetTemplate;
    // Where new rows wait (inactive, so nothing of them draws or lays out) until they join the scroll.
    eng::Ref<eng::RectTransform> _stagingParent;
    std::function<eng::RectTransform*(eng::Transform& parent)> _terminator;
    eng::Ref<eng::RectTransform> _parentScroll;
    eng::Ref<eng::RectTransform> _scrollRect;
    eng::Ref<PurchaseTalentPopUp> _purchaseTalentPopUp;

    // Raised at every indicator check with whether a talent can be bought now: the tab bar shows or hides
    // its talents badge on it.
    eng::Event<bool> OnIndicatorAvailabilityChanged;

    void Initialize(int backgroundCanvasesHelperOrder,
                    std::shared_ptr<TalentsXP_ConfigsContainer> configsContainer,
                    std::shared_ptr<TalentIconsConfig> talentIconsConfig);
    void RefreshTalentWidgetsStatuses(bool animated, bool isInitialization);
    void CheckIndicatorAvailable();
    bool CanPurchaseAny() const;
    void DetectPurchaseOfTalent(TalentWidget* widget, TalentsLevelWidget* levelWidget,
                                PurchasePopUpState state);
    void DetectPurchaseOfSuperTalent(SuperTalentWidget* widget, TalentsLevelWidget* levelWidget,
                                     PurchasePopUpState state);
    void KillActivePopUpRoute();
    void ForceHideTabContent();

    const std::vector<eng::Ref<TalentsLevelWidget>>& LevelWidgets() const { return _levelWidgets; }
    const std::shared_ptr<PurchaseTalentPopUpRoute>& ActiveRoute() const { return _route; }
    int PlayerTalentsLevel() const { return _playerTalentsLevel; }
    // True once the rows are under the scroll content and have their statuses.
    bool IsTreeReady() const { return _treeReady; }

private:
    void SpawnAllLevelsWidgets_Async();
    void CreateTalentLevelWidget(int index, const std::shared_ptr<TalentsXP_LevelConfig>& config, bool isLast,
                                 const UIBuildSizeConfigs& sizes);
    eng::Task<> DelayParentAllWidgets(float screenWidth);
    bool StartRoute();

    std::shared_ptr<TalentIconsConfig> _talentIconsConfig;
    std::shared_ptr<TalentsXP_ConfigsContainer> _configsContainer;
    std::vector<eng::Ref<TalentsLevelWidget>> _levelWidgets;
    int _playerTalentsLevel = 0;
    std::shared_ptr<PurchaseTalentPopUpRoute> _route;
    int _backgroundCanvasesHelperOrder = 0;
    bool _treeReady = false;
};

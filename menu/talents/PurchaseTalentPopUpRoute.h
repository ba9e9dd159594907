#pragma once

#include <functional>
#include <memory>

#include "combat/talents/SuperTalentConfig.h"
#include "combat/talents/TalentConfig.h"
#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "frame/save/CurrencyPrice.h"
#include "frame/save/TalentLevelPurchasedTalentsData.h"
#include "menu/talents/PurchasePopUpState.h"

class PurchaseTalentPopUp;
class TalentIconsConfig;
class TalentsLevelWidget;
class TalentsLevelsAreaController;

// One opening of the talent purchase pop-up: buys the talent (or super talent) for its price, counts it in
// the rank's record, writes the save once, refreshes the tree and closes; or just closes.
class PurchaseTalentPopUpRoute : public std::enable_shared_from_this<PurchaseTalentPopUpRoute> {
public:
    void Initialize(TalentsLevelsAreaController* areaController, TalentsLevelWidget* levelWidget,
                    PurchaseTalentPopUp* popUp, PurchasePopUpState state, const TalentConfig& talent,
                    const TalentIconsConfig& icons);
    void Initialize_SuperTalent(TalentsLevelsAreaController* areaController, TalentsLevelWidget* levelWidget,
                                PurchaseTalentPopUp* popUp, PurchasePopUpState state,
                                const SuperTalentConfig& talent, const TalentIconsConfig& icons);
    // Keeps the callback (run after the closing) and starts the pop-up's opening.
    void LaunchPopUp(std::function<void()> callback);
    void DetectPurchaseClick();
    void DetectPurchaseClick_Super();
    // Hides the pop-up, waits for its closed event, then raises OnPopUpClosed and runs the callback.
    eng::Task<> DetectClosePopUpClick();
    // Closes at once: no event and no callback.
    void ForceAbortRoute();
    // Whether the price is affordable; changes nothing.
    bool TryToRemoveCurrency() const;

    eng::Event<> OnPopUpClosed;

private:
    void Keep(TalentsLevelsAreaController* areaController, TalentsLevelWidget* levelWidget,
              PurchaseTalentPopUp* popUp, const std::shared_ptr<CurrencyPrice>& price);
    void WireClose(bool super);
    void Purchase(bool super);

    eng::Ref<PurchaseTalentPopUp> _popUp;
    std::shared_ptr<CurrencyPrice> _priceData;
    eng::Ref<TalentsLevelWidget> _levelWidget;
    std::shared_ptr<TalentLevelPurchasedTalentsData> _thisTalentLevelSaveData;
    eng::Ref<TalentsLevelsAreaController> _areaController;
    std::function<void()> _callbackAction;
    bool _closing = false;
    bool _aborted = false;
};

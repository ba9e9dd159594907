/*
 * Declares a reusable view that is initialized anew for each opening and reports presses through
 * two events. It holds no talent, price or save record itself, so the listener must keep what the
 * purchase needs.
 */
#pragma once

#include "combat/talents/SuperTalentConfig.h"
#include "combat/talents/TalentConfig.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "level/popups/PopUp.h"
#include "menu/talents/CurrencyButtonConfig.h"
#include "menu/talents/PurchasePopUpState.h"

class TalentIconsConfig;

// The pop-up of one talent or super talent: icon, description and, when offered, a coins or crystals price.
class PurchaseTalentPopUp : public PopUp {
public:
    eng::Ref<eng::Image> _talentIcon;
    eng::Ref<eng::Label> _talentDescription;
    // At most one of the two is visible after an initialization, chosen by the price's currency.
    CurrencyButtonConfig _coinsButtonData;
    CurrencyButtonConfig _crystalsButtonData;

    // Raised by presses alone, whether or not the price can be paid.
    eng::Event<> OnPurchaseButtonClick;
    eng::Event<> OnCloseButtonClicked;

    void Initialize(PurchasePopUpState state, const TalentConfig& talent, const TalentIconsConfig& icons);
    void Initialize_Super(PurchasePopUpState state, const SuperTalentConfig& talent,
                          const TalentIconsConfig& icons);
    // Hides both currency buttons.
    void MakePopUpDisplayAfterPurchase();
    void DetectPurchaseButtonClick();

private:
    // The part common to talents and super talents, which differ only in icon and description.
    void InitializePrice(PurchasePopUpState state, const std::shared_ptr<CurrencyPrice>& price);
};

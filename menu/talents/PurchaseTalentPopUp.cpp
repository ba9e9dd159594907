/*
 * Fills the pop-up for a talent or super talent and turns presses into events. Both Initialize
 * variants set the icon and description, then share InitializePrice, which picks one currency
 * button, gives it its look and wires the listeners. No currency is spent here: the purchase and
 * the closing are left to whoever listens to the two events.
 */
#include "menu/talents/PurchaseTalentPopUp.h"

#include "combat/talents/TalentIconsConfig.h"
#include "engine/core/GameObject.h"
#include "frame/save/GameSaveDataHelper.h"

namespace {

void Show(const CurrencyButtonConfig& button, bool shown) {
    if (button.Button) button.Button->GetGameObject().SetActive(shown);
}

}  // namespace

void PurchaseTalentPopUp::Initialize(PurchasePopUpState state, const TalentConfig& talent,
                                     const TalentIconsConfig& icons) {
    if (_talentIcon) _talentIcon->SetSprite(icons.GetTalentIcon(talent));
    if (_talentDescription) _talentDescription->SetText(icons.GetTalentDescription(talent));
    InitializePrice(state, talent.PurchaseCost);
}

void PurchaseTalentPopUp::Initialize_Super(PurchasePopUpState state, const SuperTalentConfig& talent,
                                           const TalentIconsConfig& icons) {
    if (_talentIcon) _talentIcon->SetSprite(icons.GetSuperTalentIcon(talent));
    if (_talentDescription) _talentDescription->SetText(icons.GetSuperTalentDescription(talent));
    InitializePrice(state, talent.PurchaseCost);
}

// A missing price falls back to the coins button with the text 0. A price of 300 crystals writes
// 300 on the crystals button and leaves the coins button hidden.
void PurchaseTalentPopUp::InitializePrice(PurchasePopUpState state,
                                          const std::shared_ptr<CurrencyPrice>& price) {
    const bool crystals = price && price->CurrencyType == CurrencyType::Crystals;
    CurrencyButtonConfig& chosen = crystals ? _crystalsButtonData : _coinsButtonData;
    if (chosen.ButtonLabel) chosen.ButtonLabel->SetText(std::to_string(price ? price->CurrencyAmount : 0));
    // Both are hidden first because the same pop-up can be initialized again: a button shown for
    // an earlier talent would otherwise remain beside the new one. In the Display state neither
    // comes back.
    Show(_coinsButtonData, false);
    Show(_crystalsButtonData, false);
    if (state == PurchasePopUpState::Purchase && chosen.Button) {
        // Affordability only chooses the sprite. The button is shown and wired either way, so the
        // listener must check the balance itself before buying.
        const bool affordable = price && GameSaveDataHelper::Instance != nullptr &&
                                GameSaveDataHelper::Instance->IsEnoughResources(price);
        if (chosen.Button->_buttonBackgroundImage)
            chosen.Button->_buttonBackgroundImage->SetSprite(affordable ? chosen.ActiveButtonSprite
                                                                        : chosen.PassiveButtonSprite);
        Show(chosen, true);
        // Clearing before adding keeps one listener however often the pop-up is initialized;
        // otherwise one press would raise the event several times.
        chosen.Button->RemoveAllListeners();
        chosen.Button->AddListener(eng::Delegate<>(this, &PurchaseTalentPopUp::DetectPurchaseButtonClick));
    }
    // Wired in both states, so a pop-up opened only for display can still be closed.
    if (_closeButton) {
        _closeButton->RemoveAllListeners();
        _closeButton->AddListener(eng::Delegate<>(*this, [this] { OnCloseButtonClicked.Invoke(); }));
    }
}

void PurchaseTalentPopUp::MakePopUpDisplayAfterPurchase() {
    Show(_coinsButtonData, false);
    Show(_crystalsButtonData, false);
}

void PurchaseTalentPopUp::DetectPurchaseButtonClick() {
    OnPurchaseButtonClick.Invoke();
}

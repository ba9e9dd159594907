/*
 * Binds a super talent to its widget and turns a click into a purchase or display request
 * according to the current status. Initialize sets the size, icon and click listener but does not
 * touch the status; UpdateStatusOfWidget stores it and redraws.
 */
#include "menu/talents/SuperTalentWidget.h"

#include "combat/talents/TalentIconsConfig.h"
#include "frame/save/GameSaveDataHelper.h"
#include "menu/talents/TalentWidgetVisuals.h"

void SuperTalentWidget::Initialize(std::shared_ptr<SuperTalentConfig> talent, const TalentIconsConfig& icons,
                                   glm::vec2 size) {
    if (_thisWidgetRect) _thisWidgetRect->SetSizeDelta(size);
    _thisTalent = std::move(talent);
    if (_thisTalent && _widgetContent) _widgetContent->SetSprite(icons.GetSuperTalentIcon(*_thisTalent));
    if (_widgetButton) {
        // Keeps a repeated Initialize from stacking listeners, which would raise the request more
        // than once a click.
        _widgetButton->RemoveAllListeners();
        _widgetButton->AddListener(eng::Delegate<>(this, &SuperTalentWidget::HandleClickOnWidget));
    }
}

void SuperTalentWidget::UpdateStatusOfWidget(TalentWidgetStatus status) {
    _currentWidgetStatus = status;
    TryToUpdateVisualsForState();
}

void SuperTalentWidget::TryToUpdateVisualsForState() {
    TalentWidgetVisuals::Apply(_currentWidgetStatus, _readyToBuyIcon, _backgroundImage, _widgetContent,
                               _activeColor, _passiveColor);
}

// The checks run left to right, so the price is read only once the talent is known to exist. A
// missing talent, price or save helper gives false.
bool SuperTalentWidget::CanPurchase() const {
    return _currentWidgetStatus == TalentWidgetStatus::Unlocked_ReadyToBuy && _thisTalent &&
           _thisTalent->PurchaseCost && GameSaveDataHelper::Instance != nullptr &&
           GameSaveDataHelper::Instance->IsEnoughResources(_thisTalent->PurchaseCost);
}

// Does not ask CanPurchase: a ready talent the player cannot afford still raises the purchase
// request. Any other status, such as Locked, ignores the click.
void SuperTalentWidget::HandleClickOnWidget() {
    if (_currentWidgetStatus == TalentWidgetStatus::Unlocked_ReadyToBuy)
        TriggerPurchaseTalent.Invoke(this);
    else if (_currentWidgetStatus == TalentWidgetStatus::Purchased)
        TriggerDisplayTalent.Invoke(this);
}

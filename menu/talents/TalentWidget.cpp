/*
 * Connects a talent's config to its icon, income text and button, then routes clicks by status.
 * The status arrives separately through UpdateStatusOfWidget, which stores it before redrawing
 * because the redraw reads the stored value.
 */
#include "menu/talents/TalentWidget.h"

#include "combat/talents/TalentIconsConfig.h"
#include "frame/save/GameSaveDataHelper.h"
#include "menu/talents/TalentWidgetVisuals.h"

void TalentWidget::Initialize(std::shared_ptr<TalentConfig> talent, const TalentIconsConfig& icons,
                              glm::vec2 size) {
    if (_thisWidgetRect) _thisWidgetRect->SetSizeDelta(size);
    _thisTalent = std::move(talent);
    // With a null talent the old icon and text stay as they are, but the button is still wired.
    if (_thisTalent) {
        if (_widgetContent) _widgetContent->SetSprite(icons.GetTalentIcon(*_thisTalent));
        if (_talentIncomeLabel) _talentIncomeLabel->SetText(icons.GetTalentIncomeDescription(*_thisTalent));
    }
    if (_widgetButton) {
        // The widget may be initialized again for another talent; removing the earlier listener
        // keeps it to one request a click.
        _widgetButton->RemoveAllListeners();
        _widgetButton->AddListener(eng::Delegate<>(this, &TalentWidget::HandleClickOnWidget));
    }
}

void TalentWidget::UpdateStatusOfWidget(TalentWidgetStatus status) {
    _currentWidgetStatus = status;
    TryToUpdateVisualsForState();
}

void TalentWidget::TryToUpdateVisualsForState() {
    TalentWidgetVisuals::Apply(_currentWidgetStatus, _readyToBuyIcon, _backgroundImage, _widgetContent,
                               _activeColor, _passiveColor);
}

// Needs the ready status as well as the money: a locked or already bought talent gives false
// however large the balance.
bool TalentWidget::CanPurchase() const {
    return _currentWidgetStatus == TalentWidgetStatus::Unlocked_ReadyToBuy && _thisTalent &&
           _thisTalent->PurchaseCost && GameSaveDataHelper::Instance != nullptr &&
           GameSaveDataHelper::Instance->IsEnoughResources(_thisTalent->PurchaseCost);
}

// Status alone decides here, so the price can still be viewed when it is out of reach. The widget
// passes itself, letting one listener serve many talents.
void TalentWidget::HandleClickOnWidget() {
    if (_currentWidgetStatus == TalentWidgetStatus::Unlocked_ReadyToBuy)
        TriggerPurchaseTalent.Invoke(this);
    else if (_currentWidgetStatus == TalentWidgetStatus::Purchased)
        TriggerDisplayTalent.Invoke(this);
}

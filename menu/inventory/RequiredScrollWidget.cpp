/*
 * Shows the scroll part of an upgrade price against the scrolls held in the save, or hides it when
 * no scroll is needed.
 */
#include "menu/inventory/RequiredScrollWidget.h"

#include <string>

#include "engine/async/TaskWaits.h"
#include "frame/save/GameSaveDataHelper.h"

// Holding exactly the needed number counts as enough: 3 of 3 is white, 2 of 3 is red. Only the
// held part changes colour.
std::string RequiredScrollWidget::FormatAmount(int held, int needed) {
    const std::string color = held < needed ? "red" : "white";
    return "<color=" + color + ">" + std::to_string(held) + "</color>/<color=white>" +
           std::to_string(needed) + "</color>";
}

void RequiredScrollWidget::Initialize(const std::shared_ptr<ScrollPrice>& price) {
    if (!price || price->ScrollToUpgrade == ScrollType::None) {
        if (_container_requiredScroll) _container_requiredScroll->SetActive(false);
        return;
    }
    if (_container_requiredScroll) _container_requiredScroll->SetActive(true);
    // The amount 0 is a filler: the real numbers go into the separate label below.
    if (_widget) _widget->Initialize(price->ScrollToUpgrade, 0);
    const int held = GameSaveDataHelper::Instance != nullptr
                         ? GameSaveDataHelper::Instance->GetAmountOfScrollsInPocket(price->ScrollToUpgrade)
                         : 0;
    if (_scrollAmountLabel) {
        if (_referenceLabel) _scrollAmountLabel->SetMaxFontSize(_referenceLabel->GetFontSize());
        _scrollAmountLabel->SetText(FormatAmount(held, price->Amount));
    }
    Kostul().Forget();
}

// The widget may be destroyed during the wait, so `self` is tested before any member is read.
// Switching the fitter off and on makes it take up the new text.
eng::Task<> RequiredScrollWidget::Kostul() {
    eng::Ref<RequiredScrollWidget> self(this);
    co_await eng::Yield();
    if (!self || !_contentSizeFitter) co_return;
    _contentSizeFitter->SetEnabled(false);
    _contentSizeFitter->SetEnabled(true);
}

/*
 * Picks the sub-widget for a prize's type and hands it just the part of the prize that belongs to
 * that type. Each call starts with everything hidden, so the same widget can be filled again with
 * a prize of another type.
 */
#include "level/wheel/WheelRewardWidget.h"

#include "engine/core/GameObject.h"
#include "services/analytics/UniversalFortuneWheelReward.h"

void WheelRewardWidget::Initialize(const UniversalFortuneWheelReward& prize) {
    if (_itemRewardWidget) _itemRewardWidget->GetGameObject().SetActive(false);
    if (_coinsRewardWidget) _coinsRewardWidget->GetGameObject().SetActive(false);
    if (_abilityRewardWidget) _abilityRewardWidget->GetGameObject().SetActive(false);
    if (_materialRewardWidget) _materialRewardWidget->GetGameObject().SetActive(false);
    // A type outside these four cases leaves all of them hidden.
    switch (prize.WheelPrizeType) {
        case WheelPrizeType::Money:
            // The others are hidden by now, so a type without its sub-widget shows an empty
            // sector, not the previous prize.
            if (!_coinsRewardWidget) return;
            _coinsRewardWidget->GetGameObject().SetActive(true);
            _coinsRewardWidget->Initialize(prize.CoinsReward);
            return;
        case WheelPrizeType::Ability:
            if (!_abilityRewardWidget) return;
            _abilityRewardWidget->GetGameObject().SetActive(true);
            _abilityRewardWidget->Initialize(prize.AbilityRewardData);
            return;
        case WheelPrizeType::Material:
            if (!_materialRewardWidget) return;
            _materialRewardWidget->GetGameObject().SetActive(true);
            _materialRewardWidget->Initialize(prize.ScrollReward);
            return;
        case WheelPrizeType::Item:
            if (!_itemRewardWidget) return;
            _itemRewardWidget->GetGameObject().SetActive(true);
            _itemRewardWidget->Initialize(prize.ItemReward);
            return;
    }
}

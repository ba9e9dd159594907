/*
 * Bounces whichever of the scroll and item sub-widgets is shown, going by the active flags that
 * Initialize set.
 */
#include "level/wheel/WheelRewardPreviewWidget.h"

#include "engine/core/GameObject.h"

void WheelRewardPreviewWidget::Highlight() {
    if (_materialRewardWidget && _materialRewardWidget->GetGameObject().ActiveSelf())
        _materialRewardWidget->Bounce();
    if (_itemRewardWidget && _itemRewardWidget->GetGameObject().ActiveSelf()) _itemRewardWidget->Bounce();
}

/*
 * Slides the wallet between two anchor points and shows the saved coin count. Initialize places it
 * off screen at once, while showing and hiding share one awaitable move that differs only in
 * point, duration and easing.
 */
#include "level/wheel/CoinsWidget.h"

#include <string>

#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "frame/save/GameSaveDataHelper.h"

void CoinsWidget::Initialize() {
    _amount = GameSaveDataHelper::Instance != nullptr ? GameSaveDataHelper::Instance->GetCoinsAmount() : 0;
    if (_coinsAMountLabel) _coinsAMountLabel->SetText(std::to_string(_amount));
    // A slide still running would pull the widget away from the point set next.
    eng::Tweens::Kill(&GetTransform());
    if (_outOfScreenPoint) GetTransform().SetPosition(_outOfScreenPoint->GetPosition());
}

eng::Task<> CoinsWidget::WaitForWidgetToShow() {
    return MoveTo(_inScreenPoint.Get(), MOVE_TO_IN_SCREEN_DURATION_S, eng::Ease::OutBack);
}

eng::Task<> CoinsWidget::WaitForWidgetToHide() {
    return MoveTo(_outOfScreenPoint.Get(), MOVE_TO_OUT_SCREEN_DURATION_S, eng::Ease::InBack);
}

eng::Task<> CoinsWidget::MoveTo(eng::Transform* point, float duration, eng::Ease ease) {
    // Without a point the task finishes at once, so awaiting callers carry on.
    if (point == nullptr) co_return;
    eng::Tweens::Kill(&GetTransform());
    auto move = eng::TransformTweens::Move(GetTransform(), point->GetPosition(), duration);
    move->SetEase(ease);
    co_await move->AwaitCompletion();
}

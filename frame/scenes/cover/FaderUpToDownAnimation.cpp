/*
 * Moves a curtain over the screen with one panel and off it with another. Awake records the y of
 * both panels as their covering positions, so it must run before they are moved. ShowAnimation
 * brings the up panel in and then swaps it for the down panel, which HideAnimation later moves
 * away.
 */
#include "frame/scenes/cover/FaderUpToDownAnimation.h"

#include "engine/async/RoutineWaits.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UiTweens.h"

namespace Nordvik::SceneFader {

namespace {

void SetAnchoredY(eng::RectTransform& rect, float y) {
    rect.SetAnchoredPosition({rect.GetAnchoredPosition().x, y});
}

}  // namespace

void FaderUpToDownAnimation::Awake() {
    upImageStartY = upImage->GetAnchoredPosition().y;
    downImageStartY = downImage->GetAnchoredPosition().y;
}

void FaderUpToDownAnimation::Show(std::function<void()> callback) {
    StopAllRoutines();
    StartRoutine(ShowAnimation(std::move(callback)));
}

void FaderUpToDownAnimation::Hide(std::function<void()> callback) {
    StopAllRoutines();
    StartRoutine(HideAnimation(std::move(callback)));
}

eng::Routine FaderUpToDownAnimation::ShowAnimation(std::function<void()> callback) {
    eng::UiTweens::AnchorPosY(*upImage, upImageStartY, animationTime / 2.0f);
    // Each direction takes half of animationTime, so with the default of 1.0 showing and hiding
    // last 0.5 s each.
    co_yield eng::WaitForSeconds{animationTime / 2.0f};
    // The down panel takes over the covering, ready to leave through the bottom.
    SetAnchoredY(*downImage, downImageStartY);
    // Switched off only after the down panel is in place, so the swap leaves no gap in the cover.
    upImage->GetGameObject().SetActive(false);
    // Leaves one frame between the swap and the callback.
    co_yield eng::WaitForNextFrame{};
    if (callback) callback();
}

eng::Routine FaderUpToDownAnimation::HideAnimation(std::function<void()> callback) {
    eng::UiTweens::AnchorPosY(*downImage, downImageTargetY, animationTime / 2.0f);
    co_yield eng::WaitForSeconds{animationTime / 2.0f};
    // Parks the up panel at its start point for the next ShowAnimation. This comes before the
    // activation, so the panel does not reappear where it covers the screen.
    SetAnchoredY(*upImage, upImageTargetY);
    upImage->GetGameObject().SetActive(true);
    co_yield eng::WaitForNextFrame{};
    if (callback) callback();
}

void FaderUpToDownAnimation::ShowImmediately() {
    GetGameObject().SetActive(true);
    StopAllRoutines();
    SetAnchoredY(*upImage, upImageStartY);
    SetAnchoredY(*downImage, downImageStartY);
    // Matches the end of ShowAnimation: the down panel covers and the up panel is off, ready for
    // HideAnimation.
    upImage->GetGameObject().SetActive(false);
}

void FaderUpToDownAnimation::HideImmediately() {
    StopAllRoutines();
    SetAnchoredY(*upImage, upImageStartY);
    SetAnchoredY(*downImage, downImageStartY);
    downImage->GetGameObject().SetActive(false);
}

}  // namespace Nordvik::SceneFader

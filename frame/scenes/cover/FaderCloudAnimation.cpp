/*
 * Slides clouds over the screen while a background and a loading text fade with them. Awake
 * records the x each cloud has at the start, and that x is the covering position. Show and Hide
 * run the same Animation routine in opposite directions, and the immediate variants set its end
 * values directly. Awake therefore has to run before anything moves a cloud.
 */
#include "frame/scenes/cover/FaderCloudAnimation.h"

#include "engine/async/RoutineWaits.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "frame/extensions/Extensions.h"

namespace Nordvik::SceneFader {

namespace {

void SetAnchoredX(eng::Image& image, float x) {
    eng::RectTransform& rect = image.GetRectTransform();
    rect.SetAnchoredPosition({x, rect.GetAnchoredPosition().y});
}

}  // namespace

void FaderCloudAnimation::Awake() {
    for (const auto& part : leftParts)
        startLeftPartPos.push_back({part, part->GetRectTransform().GetAnchoredPosition().x});
    for (const auto& part : rightParts)
        startRightPartPos.push_back({part, part->GetRectTransform().GetAnchoredPosition().x});
}

void FaderCloudAnimation::Show(std::function<void()> callback) {
    // An earlier Animation is stopped first, so that it cannot go on to call its own callback
    // during this one.
    StopAllRoutines();
    StartRoutine(Animation(false, std::move(callback)));
}

void FaderCloudAnimation::Hide(std::function<void()> callback) {
    StopAllRoutines();
    StartRoutine(Animation(true, std::move(callback)));
}

eng::Routine FaderCloudAnimation::Animation(bool isHide, std::function<void()> callback) {
    const float target = isHide ? 0.0f : 1.0f;
    eng::UiTweens::Fade(*bgImage, target, minMaxMoveTime.y);
    eng::UiTweens::Fade(*loadingText, target, minMaxMoveTime.y);
    // One loop serves both sides, because the recorded x already holds the side. A cloud recorded
    // at -300 goes to -300 on show and to 0 on hide.
    for (const auto* list : {&startLeftPartPos, &startRightPartPos}) {
        for (const CloudStartPos& cloud : *list) {
            const float duration = Extensions::GetRandom(minMaxMoveTime);
            eng::UiTweens::AnchorPosX(cloud.cloud->GetRectTransform(), isHide ? 0.0f : cloud.startPosX,
                                      duration);
        }
    }
    // Waits as long as the two fades last instead of tracking the random duration of each cloud.
    co_yield eng::WaitForSeconds{minMaxMoveTime.y};
    if (callback) callback();
}

void FaderCloudAnimation::ShowImmediately() {
    // Unlike Show, this also activates the game object.
    GetGameObject().SetActive(true);
    StopAllRoutines();
    bgImage->SetColor(Extensions::WithAlpha(bgImage->GetColor(), 1.0f));
    loadingText->SetAlpha(1.0f);
    for (const auto* list : {&startLeftPartPos, &startRightPartPos}) {
        for (const CloudStartPos& cloud : *list) SetAnchoredX(*cloud.cloud, cloud.startPosX);
    }
}

void FaderCloudAnimation::HideImmediately() {
    StopAllRoutines();
    bgImage->SetColor(Extensions::WithAlpha(bgImage->GetColor(), 0.0f));
    loadingText->SetAlpha(0.0f);
    for (const auto* list : {&startLeftPartPos, &startRightPartPos}) {
        for (const CloudStartPos& cloud : *list) SetAnchoredX(*cloud.cloud, 0.0f);
    }
}

}  // namespace Nordvik::SceneFader

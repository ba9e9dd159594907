/*
 * Scales a list of items up or down one after another to cover or uncover the screen. Show and
 * Hide differ just in target scale and duration and share one routine. The immediate variants set
 * the scale at once and also shuffle the list, which fixes the order of the next animated run.
 */
#include "frame/scenes/cover/FaderLogosScaleAnimation.h"

#include "engine/async/RoutineWaits.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "frame/extensions/Extensions.h"

namespace Nordvik::SceneFader {

void FaderLogosScaleAnimation::Show(std::function<void()> callback) {
    StopAllRoutines();
    StartRoutine(AnimateAllItemsScale(1.0f, itemAppearTime, std::move(callback)));
}

void FaderLogosScaleAnimation::Hide(std::function<void()> callback) {
    StopAllRoutines();
    StartRoutine(AnimateAllItemsScale(0.0f, itemHideTime, std::move(callback)));
}

eng::Routine FaderLogosScaleAnimation::AnimateAllItemsScale(float targetScale, float time,
                                                            std::function<void()> callback) {
    // The list's current order is the random order left by the last immediate call.
    const std::vector<eng::Ref<eng::Transform>> order = items;
    // Walks a copy, so a shuffle of the list during the delays does not disturb this run.
    for (const auto& item : order) {
        co_yield eng::WaitForSeconds{itemAnimationDelay};
        // The check follows the delay, so an empty entry still takes up its slot in the rhythm.
        if (!item) continue;
        eng::Tweens::Kill(item.Get());
        eng::TransformTweens::Scale(*item, targetScale, time)->SetEase(itemAnimationEase);
    }
    // The last item has only just started, so its full scale time is waited out. Ten items with
    // the defaults start at about 0.1 to 1.0 s, and the callback comes at about 2.0 s.
    co_yield eng::WaitForSeconds{time};
    if (callback) callback();
}

void FaderLogosScaleAnimation::SetAllItemsScale(float targetScale) {
    Extensions::Shuffle(items);
    for (const auto& item : items) {
        // A scale tween still running would overwrite the value set next.
        eng::Tweens::Kill(item.Get());
        item->SetLocalScale(glm::vec3(targetScale));
    }
}

void FaderLogosScaleAnimation::ShowImmediately() {
    GetGameObject().SetActive(true);
    SetAllItemsScale(1.0f);
}

void FaderLogosScaleAnimation::HideImmediately() {
    SetAllItemsScale(0.0f);
}

}  // namespace Nordvik::SceneFader

/*
 * Repeats one chain of timed lerps, each part following the one before it; the slides change the
 * hand's pivot, not its position.
 */
#include "frame/uikit/hints/Tutorial_HoldToMove.h"

#include "frame/animation/CoroutineTemplate.h"

void Tutorial_HoldToMove::Play() {
    TutorialItem::Play();
    // The period is the sum of the chained parts and the rest: 0.5 + 2 * 1 + 2 * 0.2 = 2.9 s by
    // default, so a cycle fits before the next begins.
    CoroutineTemplate::RepeatCoroutine(this, interval + 2.0f * moveTime + 2.0f * pressTime,
                                       [this](std::int32_t) { Cycle(); });
}

void Tutorial_HoldToMove::Cycle() {
    if (!hand) return;
    eng::RectTransform* rect = hand.Get();
    auto eased = std::make_shared<CoroutineTemplate::Settings>();
    eased->curve = CoroutineTemplate::EaseInOutCurve();
    auto pivot = [rect](float p) { rect->SetPivot({p, 0.5f}); };
    auto head = CoroutineTemplate::ScaleTo(this, true, rect, glm::vec3(0.8f), pressTime);
    // Half the pivot range gets half the time, so the three slides have the same average speed.
    head->Then(
            CoroutineTemplate::LerpCoroutine(this, false, moveTime / 2.0f, 0.5f, 0.0f, pivot, nullptr, eased))
        ->Then(CoroutineTemplate::LerpCoroutine(this, false, moveTime, 0.0f, 1.0f, pivot, nullptr, eased))
        ->Then(
            CoroutineTemplate::LerpCoroutine(this, false, moveTime / 2.0f, 1.0f, 0.5f, pivot, nullptr, eased))
        ->Then(CoroutineTemplate::LerpCoroutine(this, false, pressTime, glm::vec3(0.8f), glm::vec3(1.0f),
                                                [rect](glm::vec3 s) { rect->SetLocalScale(s); }));
}

/*
 * Splits each period into two eased halves, chained so that the second follows the first, which
 * drive the hand's pivot and alpha together.
 */
#include "frame/uikit/hints/Tutorial_Swipe.h"

#include "engine/ui/RectTransform.h"
#include "frame/animation/CoroutineTemplate.h"

void Tutorial_Swipe::Play() {
    TutorialItem::Play();
    CoroutineTemplate::RepeatCoroutine(this, moveTime, [this](std::int32_t) { Cycle(); });
}

void Tutorial_Swipe::Cycle() {
    if (!hand) return;
    eng::Image* image = hand.Get();
    // The pivot belongs to a RectTransform, so with another kind of transform nothing is animated.
    auto* rect = dynamic_cast<eng::RectTransform*>(&image->GetTransform());
    if (!rect) return;
    auto eased = std::make_shared<CoroutineTemplate::Settings>();
    eased->curve = CoroutineTemplate::EaseInOutCurve();
    auto alpha = [image](float a) {
        glm::vec4 color = image->GetColor();
        color.a = a;
        image->SetColor(color);
    };
    // Run with p from 1 to 0: the pivot goes from 0.5 to 0.
    auto left = [rect, alpha](float p) {
        rect->SetPivot({0.5f * p, 0.5f});
        alpha(p);
    };
    // Run with p from 0 to 1: it starts at pivot 0.5 with alpha 1 and ends at pivot 1 with alpha
    // 0.
    auto right = [rect, alpha](float p) {
        rect->SetPivot({0.5f + 0.5f * p, 0.5f});
        alpha(1.0f - p);
    };
    CoroutineTemplate::LerpCoroutine(this, true, moveTime / 2.0f, 1.0f, 0.0f, left, nullptr, eased)
        ->Then(CoroutineTemplate::LerpCoroutine(this, false, moveTime / 2.0f, 0.0f, 1.0f, right, nullptr,
                                                eased));
}

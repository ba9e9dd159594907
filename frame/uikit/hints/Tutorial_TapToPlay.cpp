/*
 * Each period plays two ping-pong animations side by side, the hand's scale and the circle's
 * delayed alpha, timed from the same moveTime.
 */
#include "frame/uikit/hints/Tutorial_TapToPlay.h"

#include "frame/animation/CoroutineTemplate.h"

void Tutorial_TapToPlay::Play() {
    TutorialItem::Play();
    // Keeps the circle hidden until the first delayed pulse.
    if (circle) circle->SetColor({1.0f, 1.0f, 1.0f, 0.0f});
    CoroutineTemplate::RepeatCoroutine(this, 2.0f * moveTime + interval, [this](std::int32_t) { Cycle(); });
}

void Tutorial_TapToPlay::Cycle() {
    auto pingPong = [](float delay) {
        auto settings = std::make_shared<CoroutineTemplate::Settings>();
        settings->curve = CoroutineTemplate::EaseInOutCurve();
        settings->pingPong = true;
        settings->delay = delay;
        return settings;
    };
    if (hand)
        CoroutineTemplate::ScaleTo(this, hand.Get(), glm::vec3(0.9f), moveTime, CoroutineTemplate::Axis::ALL,
                                   nullptr, pingPong(0.0f));
    // With moveTime 0.5 the alpha waits 0.325 s and rises for 0.175 s, so it peaks at 0.5 s, when
    // the hand is smallest.
    if (circle)
        CoroutineTemplate::ChangeAlpha(this, 0.35f * moveTime, circle.Get(), 1.0f, nullptr,
                                       pingPong(0.65f * moveTime));
}

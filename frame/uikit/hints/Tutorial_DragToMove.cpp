/*
 * Runs a routine beside the base fade that moves the hand along a closed curve, until Stop or an
 * inactive object ends it.
 */
#include "frame/uikit/hints/Tutorial_DragToMove.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "frame/uikit/hints/BernoulliLemniscate.h"

void Tutorial_DragToMove::Play() {
    TutorialItem::Play();
    StartRoutine(Move());
}

void Tutorial_DragToMove::Stop() {
    // The hand halts at once, while the content is still fading out.
    StopAllRoutines();
    TutorialItem::Stop();
}

eng::Routine Tutorial_DragToMove::Move() {
    if (!hand || !leftInfinityCenter || !rightInfinityCenter) co_return;
    // Centres at x = -100 and 100 give d = 100, so the curve reaches about 141 to each side.
    const float d =
        glm::distance(leftInfinityCenter->GetLocalPosition(), rightInfinityCenter->GetLocalPosition()) / 2.0f;
    const auto points = BernoulliLemniscate().GeneratePoint(hand->GetLocalPosition(), d);
    // With 63 points in 2 s, a step lasts about 0.032 s.
    const float timePerPoint = moveTime / static_cast<float>(points.size());
    while (true) {
        if (!GetGameObject().ActiveInHierarchy()) co_return;
        for (const glm::vec2& point : points) {
            if (!hand) co_return;
            eng::TransformTweens::MoveLocal(*hand, glm::vec3(point.x, point.y, 0.0f), timePerPoint)
                ->SetEase(eng::Ease::Linear);
            co_yield eng::WaitForSeconds{timePerPoint};
        }
        co_yield eng::WaitForNextFrame{};
    }
}

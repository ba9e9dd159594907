/*
 * One routine moves the object to endPoint, rests, swaps the two points and repeats.
 */
#include "frame/visuals/PingPongMover.h"

#include <algorithm>

#include "engine/core/Time.h"

void PingPongMover::Start() {
    StartRoutine(Move());
}

eng::Routine PingPongMover::Move() {
    while (true) {
        eng::Transform& self = GetTransform();
        // Timing each leg by its distance keeps the speed constant: 20 units at 5 a second take 4
        // s.
        duration = glm::distance(self.GetPosition(), endPoint->GetPosition()) / speed;
        startTime = eng::Time::ScaledTime();
        // The first leg starts where the object stands, not at startPoint.
        startPos = self.GetPosition();
        while (eng::Time::ScaledTime() - startTime < duration) {
            const float t =
                std::clamp(static_cast<float>((eng::Time::ScaledTime() - startTime) / duration), 0.0f, 1.0f);
            self.SetPosition(startPos + (endPoint->GetPosition() - startPos) * t);
            co_yield eng::WaitForNextFrame{};
        }
        co_yield eng::WaitForSeconds{0.5f};
        std::swap(startPoint, endPoint);
    }
}

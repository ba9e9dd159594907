#pragma once

#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <map>

#include "engine/async/Routine.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"

// A burst of coins at a point that then fly to a target.
class CoinsAnimator : public eng::Component {
public:
    static constexpr int COINS_PER_ANIMATION = 10;
    static constexpr float REFERENCE_SCREEN_WIDTH = 1080.0f;

    eng::Ref<eng::Transform> target;
    eng::Ref<eng::Transform> coinPrefab;
    float delayBeforeAnimate = 0.0f;
    float popUpRadius = 150.0f;
    float popUpTime = 0.3f;
    eng::Ease popUpEase = eng::Ease::OutCubic;
    float moveSpeed = 2000.0f;
    float moveDelay = 0.1f;
    eng::Ease moveEase = eng::Ease::InCubic;
    glm::vec2 pupUpScaleFromTo{0.5f, 1.0f};
    eng::Ease popIpScaleEase = eng::Ease::OutBack;

    // Starts a burst at a world position; `onComplete` (may be empty) runs once the last coin has
    // arrived.
    void Animate(const glm::vec3& spawnPosition, std::function<void()> onComplete);
    float GetScreenWidthCoefficient() const;

    // The boot scene's animator: a screen canvas whose coins fly to the coin counter's corner.
    static CoinsAnimator* Create(eng::Transform* parent);

private:
    eng::Routine AnimateRoutine(int count, glm::vec3 spawnPosition, int completion);
    eng::Routine ProcessCoinRoutine(eng::Ref<eng::Transform> coin, glm::vec3 spawnPosition, int waitFrames);
    eng::Routine PopUpCoinRoutine(eng::Ref<eng::Transform> coin, glm::vec3 spawnPosition);
    eng::Routine MoveToDestinationRoutine(eng::Ref<eng::Transform> coin);

    // Completions wait here by ticket rather than inside the routine's frame.
    std::map<int, std::function<void()>> _completions;
    int _nextCompletion = 0;
};

/*
 * Plays a burst of coins that pop out around a point and then fly to a target. Animate files the
 * completion under a ticket and starts a routine, which clones the template once per coin, runs
 * one routine for each clone and waits for all of them before it calls the completion. Create
 * builds a canvas with a target and a hidden template for such an animator.
 */
#include "frame/widgets/CoinsAnimator.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <vector>

#include "engine/async/RoutineWaits.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/Screen.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiCloner.h"
#include "engine/ui/UiFactory.h"
#include "frame/extensions/Extensions.h"

namespace {

glm::vec2 InsideUnitCircle() {
    const float angle = eng::Random::Range(0.0f, 6.2831853f);
    // The square root spreads points evenly over the disc. A plain random radius would crowd the
    // centre: half of the points would fall within radius 0.5, which is only a quarter of the
    // area.
    const float radius = std::sqrt(eng::Random::Value());
    return {std::cos(angle) * radius, std::sin(angle) * radius};
}

}  // namespace

float CoinsAnimator::GetScreenWidthCoefficient() const {
    // Scales distances and speeds with the screen: a width of 540 gives 0.5, so the default pop-up
    // radius of 150 becomes 75.
    return static_cast<float>(eng::Screen::Width()) / REFERENCE_SCREEN_WIDTH;
}

void CoinsAnimator::Animate(const glm::vec3& spawnPosition, std::function<void()> onComplete) {
    // Each call gets its own ticket, so overlapping bursts keep their completions apart.
    const int completion = ++_nextCompletion;
    _completions[completion] = std::move(onComplete);
    StartRoutine(AnimateRoutine(COINS_PER_ANIMATION, spawnPosition, completion));
}

eng::Routine CoinsAnimator::AnimateRoutine(int count, glm::vec3 spawnPosition, int completion) {
    co_yield eng::WaitForSecondsRealtime{delayBeforeAnimate};
    // Moves the completion out of the map and erases its entry before it is called, so it runs at
    // most once and may itself call Animate. An unknown ticket yields an empty function.
    auto take = [this, completion] {
        auto it = _completions.find(completion);
        if (it == _completions.end()) return std::function<void()>();
        std::function<void()> done = std::move(it->second);
        _completions.erase(it);
        return done;
    };
    if (!coinPrefab || !target) {
        // Nothing to fly: whoever waits for the coins still gets the completion.
        eng::Log::Error("CoinsAnimator: no coin template or target set; no coins shown");
        if (auto done = take()) done();
        co_return;
    }
    std::vector<eng::Routine> coins;
    for (int k = 1; k <= count; ++k) {
        eng::GameObject* copy = eng::UiCloner::Clone(coinPrefab->GetGameObject(), target.Get());
        // The template made by Create sits under an inactive parent; the clone is switched on
        // explicitly.
        copy->SetActive(true);
        copy->GetTransform().SetPosition(spawnPosition);
        coins.push_back(ProcessCoinRoutine(&copy->GetTransform(), spawnPosition, k));
    }
    eng::Routine all = Extensions::WaitAll(*this, std::move(coins));
    co_yield all;
    if (auto done = take()) done();
}

eng::Routine CoinsAnimator::ProcessCoinRoutine(eng::Ref<eng::Transform> coin, glm::vec3 spawnPosition,
                                               int waitFrames) {
    // Coin k waits k frames, so the coins leave one after another instead of as one clump.
    for (int i = 0; i < waitFrames; ++i) co_yield eng::WaitForNextFrame{};
    // Named first: g++ 12 mishandles temporaries with destructors inside a co_yield.
    eng::Routine popUp = PopUpCoinRoutine(coin, spawnPosition);
    co_yield popUp;
    eng::Routine flight = MoveToDestinationRoutine(coin);
    co_yield flight;
    if (coin) eng::Destroy(&coin->GetGameObject());
}

eng::Routine CoinsAnimator::PopUpCoinRoutine(eng::Ref<eng::Transform> coin, glm::vec3 spawnPosition) {
    const float r = popUpRadius * GetScreenWidthCoefficient();
    const glm::vec2 p = InsideUnitCircle();
    if (coin) {
        coin->SetPosition(spawnPosition);
        eng::TransformTweens::Move(*coin, spawnPosition + glm::vec3(p.x * r, p.y * r, 0.0f), popUpTime)
            ->SetEase(popUpEase);
    }
    // The coin may be destroyed during the wait, hence the new test after it.
    co_yield eng::WaitForSeconds{popUpTime};
    if (!coin) co_return;
    coin->SetLocalScale(glm::vec3(pupUpScaleFromTo.x));
    // The growth lasts twice the pop-up time and is not awaited, so it carries on while the coin
    // already heads for the target.
    eng::TransformTweens::Scale(*coin, pupUpScaleFromTo.y, 2.0f * popUpTime)->SetEase(popIpScaleEase);
}

eng::Routine CoinsAnimator::MoveToDestinationRoutine(eng::Ref<eng::Transform> coin) {
    if (!coin || !target) co_return;
    const glm::vec3 destination = target->GetPosition();
    const float distance = glm::distance(coin->GetPosition(), destination);
    // Constant average speed: at the defaults on a 1080 wide screen, 1000 units take 0.5 s, and
    // the wait below adds the 0.1 s move delay to that.
    const float duration = distance / (moveSpeed * GetScreenWidthCoefficient());
    eng::TransformTweens::Move(*coin, destination, duration)->SetEase(moveEase).SetDelay(moveDelay);
    co_yield eng::WaitForSeconds{duration + moveDelay};
}

CoinsAnimator* CoinsAnimator::Create(eng::Transform* parent) {
    eng::Canvas* canvas = eng::UiFactory::CreateCanvas("CoinsAnimator", 900, parent);
    eng::GameObject& root = canvas->GetGameObject();
    // The coin counter sits in the top bar's left corner.
    eng::RectTransform* counter =
        eng::UiFactory::CreateRect("CoinsTarget", &root.GetTransform(), {80.0f, 80.0f});
    eng::UiFactory::Place(*counter, {0.0f, 1.0f}, {0.0f, 1.0f}, {0.5f, 0.5f}, {110.0f, -110.0f},
                          {80.0f, 80.0f});
    eng::RectTransform* templates = eng::UiFactory::CreateRect("Templates", &root.GetTransform());
    // Keeps the template out of sight while it remains available for cloning.
    templates->GetGameObject().SetActive(false);
    eng::Image* coin =
        eng::UiFactory::CreateImage("Coin", templates, "Circle", {0.98f, 0.8f, 0.2f, 1.0f}, {72.0f, 72.0f});
    // Clones take this over, so flying coins do not block clicks.
    coin->RaycastTarget = false;
    auto* animator = root.AddComponent<CoinsAnimator>();
    animator->target = counter;
    animator->coinPrefab = &coin->GetTransform();
    return animator;
}

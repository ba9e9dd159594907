/*
 * Orders the cells of the square grid by their distance from a random point, then leaves the
 * fading to FadeCells in the base.
 */
#include "frame/scenes/cover/FaderWaveSquareAnimation.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/core/Random.h"
#include "engine/render/Screen.h"

namespace Nordvik::SceneFader {

eng::Routine FaderWaveSquareAnimation::FadeAnimation(float targetAlpha, std::function<void()> callback) {
    // Picked anew on each run, so a hide need not retrace the show before it.
    const glm::vec2 start(static_cast<float>(eng::Random::Range(0, eng::Screen::Width())),
                          static_cast<float>(eng::Random::Range(0, eng::Screen::Height())));
    std::vector<std::pair<float, eng::Ref<eng::Image>>> byDistance;
    for (const auto& cell : parts) {
        // An empty cell is given the origin as its position, which keeps it in the list; FadeCells
        // skips it later.
        const glm::vec3 p = cell ? cell->GetTransform().GetPosition() : glm::vec3(0.0f);
        byDistance.emplace_back(glm::distance(glm::vec2(p), start), cell);
    }
    std::stable_sort(byDistance.begin(), byDistance.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    // Rewritten before FadeCells is called, because that takes its order from parts.
    parts.clear();
    for (auto& [distance, cell] : byDistance) parts.push_back(cell);
    // Named first: g++ 12 mishandles temporaries with destructors inside a co_yield.
    eng::Routine fade = FadeCells(targetAlpha, std::move(callback));
    co_yield fade;
}

}  // namespace Nordvik::SceneFader

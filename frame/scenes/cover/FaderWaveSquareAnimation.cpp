#include "frame/scenes/cover/FaderWaveSquareAnimation.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/core/Random.h"
#include "engine/render/Screen.h"

namespace Nordvik::SceneFader {

eng::Routine FaderWaveSquareAnimation::FadeAnimation(float targetAlpha, std::function<void()> callback) {
    const glm::vec2 start(static_cast<float>(eng::Random::Range(0, eng::Screen::Width())),
                          static_cast<float>(eng::Random::Range(0, eng::Screen::Height())));
    std::vector<std::pair<float, eng::Ref<eng::Image>>> byDistance;
    for (const auto& cell : parts) {
        const glm::vec3 p = cell ? cell->GetTransform().GetPosition() : glm::vec3(0.0f);
        byDistance.emplace_back(glm::distance(glm::vec2(p), start), cell);
    }
    std::stable_sort(byDistance.begin(), byDistance.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    parts.clear();
    for (auto& [distance, cell] : byDistance) parts.push_back(cell);
    co_yield FadeCells(targetAlpha, std::move(callback));
}

}  // namespace Nordvik::SceneFader

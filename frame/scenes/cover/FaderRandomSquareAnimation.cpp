#include "frame/scenes/cover/FaderRandomSquareAnimation.h"

#include "frame/extensions/Extensions.h"

namespace Nordvik::SceneFader {

eng::Routine FaderRandomSquareAnimation::RandomFadeRoutine(float targetAlpha,
                                                           std::function<void()> callback) {
    std::vector<eng::Ref<eng::Image>> shuffled = parts;
    Extensions::Shuffle(shuffled);
    parts = shuffled;
    co_yield FadeCells(targetAlpha, std::move(callback));
}

}  // namespace Nordvik::SceneFader

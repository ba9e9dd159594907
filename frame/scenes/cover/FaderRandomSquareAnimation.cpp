#include "frame/scenes/cover/FaderRandomSquareAnimation.h"

#include "frame/extensions/Extensions.h"

namespace Nordvik::SceneFader {

eng::Routine FaderRandomSquareAnimation::RandomFadeRoutine(float targetAlpha,
                                                           std::function<void()> callback) {
    std::vector<eng::Ref<eng::Image>> shuffled = parts;
    Extensions::Shuffle(shuffled);
    parts = shuffled;
    // Named first: g++ 12 mishandles temporaries with destructors inside a co_yield.
    eng::Routine fade = FadeCells(targetAlpha, std::move(callback));
    co_yield fade;
}

}  // namespace Nordvik::SceneFader

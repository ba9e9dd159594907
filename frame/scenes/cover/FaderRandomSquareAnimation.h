/*
 * Gives the square grid a random order: Show and Hide in the base start FadeRoutine, which passes
 * the work on to RandomFadeRoutine.
 */
#pragma once

#include "frame/scenes/cover/FaderSquareGridBase.h"

namespace Nordvik::SceneFader {

// Grid cells that fade in random order.
class FaderRandomSquareAnimation : public FaderSquareGridBase {
protected:
    eng::Routine FadeRoutine(float targetAlpha, std::function<void()> callback) override {
        return RandomFadeRoutine(targetAlpha, std::move(callback));
    }

private:
    eng::Routine RandomFadeRoutine(float targetAlpha, std::function<void()> callback);
};

}  // namespace Nordvik::SceneFader

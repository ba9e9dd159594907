#pragma once

#include "frame/scenes/cover/FaderSquareGridBase.h"

namespace Nordvik::SceneFader {

// Grid cells that fade outwards from a random point of the screen.
class FaderWaveSquareAnimation : public FaderSquareGridBase {
protected:
    eng::Routine FadeRoutine(float targetAlpha, std::function<void()> callback) override {
        return FadeAnimation(targetAlpha, std::move(callback));
    }

private:
    eng::Routine FadeAnimation(float targetAlpha, std::function<void()> callback);
};

}  // namespace Nordvik::SceneFader

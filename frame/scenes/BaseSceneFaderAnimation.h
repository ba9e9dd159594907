#pragma once

#include "engine/core/Component.h"
#include "frame/scenes/ISceneFaderAnimation.h"

namespace Nordvik::SceneFader {

// Base of the nine cover animations: a scene component behind ISceneFaderAnimation.
class BaseSceneFaderAnimation : public eng::Component, public ISceneFaderAnimation {
public:
    void Hide(std::function<void()> callback) override = 0;
    void HideImmediately() override = 0;
    void Show(std::function<void()> callback) override = 0;
    void ShowImmediately() override = 0;
};

}  // namespace Nordvik::SceneFader

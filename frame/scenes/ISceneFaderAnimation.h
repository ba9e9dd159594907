#pragma once

#include <functional>

namespace Nordvik::SceneFader {

// One way of closing and opening the transition cover.
class ISceneFaderAnimation {
public:
    virtual ~ISceneFaderAnimation() = default;
    // Starts closing; `callback` (may be empty) runs once when the cover is closed.
    virtual void Show(std::function<void()> callback) = 0;
    // Starts opening; `callback` (may be empty) runs once when the cover is open.
    virtual void Hide(std::function<void()> callback) = 0;
    // Closed look at once; calls nothing.
    virtual void ShowImmediately() = 0;
    // Open look at once; calls nothing.
    virtual void HideImmediately() = 0;
};

}  // namespace Nordvik::SceneFader

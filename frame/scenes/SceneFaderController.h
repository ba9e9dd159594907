#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "frame/scenes/BaseSceneFaderAnimation.h"

namespace Nordvik::SceneFader {

// The full-screen cover that hides scene loads. It blocks touches on everything below it
// while it is closing, closed and opening; what is visible is the animation's business.
class SceneFaderController : public eng::Component {
public:
    // Set in the scene; never read.
    eng::Ref<BaseSceneFaderAnimation> iosFader;
    // Set in the scene; the object whose animation is used.
    eng::Ref<BaseSceneFaderAnimation> androidFader;

    // True while the screen is covered: from the end of a show until a hide starts.
    bool Shown() const;
    // Starts closing the cover unless it is already closed; `callback` runs when it is.
    void Show(std::function<void()> callback);
    // Starts opening a closed cover; `callback` runs when it is open.
    void Hide(std::function<void()> callback);
    // Closes the cover at once, whatever it was doing.
    void ShowImmediately();
    // Opens a closed cover at once.
    void HideImmediately();

    void Awake() override;
    void Start() override;

private:
    enum class CoverState { Open, Closing, Covered, Opening };
    bool HasParts() const;
    void SetBlocking(bool blocking);

    CoverState _state = CoverState::Open;
    // Counts Show/Hide/immediate calls, so a completion of an interrupted run can tell it is stale.
    std::uint64_t _operation = 0;
    eng::Ref<eng::Component> _faderComponent;
    ISceneFaderAnimation* fader = nullptr;
    eng::Ref<eng::CanvasGroup> canvasGroup;
};

}  // namespace Nordvik::SceneFader

using Nordvik::SceneFader::SceneFaderController;

#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Component.h"

namespace eng {

/// Base of the components that answer clip events: each registers its operations under the event
/// names the clips use (e.g. "AnimationEvent_ActivateHitbox"), and an Animator on the same object
/// calls them, in component order, when its clips pass those events. Disabled receivers are skipped.
/// A handler may play states, set parameters or destroy objects; it runs after the frame's poses are
/// written.
class AnimationEventReceiver : public Component {
public:
    /// Calls the handler registered under `event.FunctionName`; false when there is none.
    bool ReceiveAnimationEvent(const AnimationEvent& event);
    /// True when a handler is registered under `functionName`.
    bool HasAnimationEvent(const std::string& functionName) const;

protected:
    /// Registers `handler` under `functionName` (replacing an earlier one).
    void RegisterAnimationEvent(std::string functionName, std::function<void()> handler);
    /// Registers a handler that reads the event's parameters.
    void RegisterAnimationEvent(std::string functionName, std::function<void(const AnimationEvent&)> handler);

private:
    std::vector<std::pair<std::string, std::function<void(const AnimationEvent&)>>> _handlers;
};

}  // namespace eng

/*
 * Keeps named handlers in a list and calls the one whose name matches an animation event.
 * Registration replaces a handler of the same name, so a name occurs once and the search can stop
 * at its first match.
 */
#include "engine/anim/AnimationEventReceiver.h"

#include <algorithm>

namespace eng {

bool AnimationEventReceiver::ReceiveAnimationEvent(const AnimationEvent& event) {
    for (const auto& [name, handler] : _handlers) {
        if (name == event.FunctionName) {
            // A copy: the handler may register or replace handlers while it runs.
            auto call = handler;
            call(event);
            return true;
        }
    }
    // The false lets Animator warn about an event that nobody answers.
    return false;
}

bool AnimationEventReceiver::HasAnimationEvent(const std::string& functionName) const {
    return std::any_of(_handlers.begin(), _handlers.end(),
                       [&](const auto& h) { return h.first == functionName; });
}

void AnimationEventReceiver::RegisterAnimationEvent(std::string functionName, std::function<void()> handler) {
    // The wrapper ignores the event, so both kinds of handler are stored as one type and share the
    // replacing done by the other overload.
    RegisterAnimationEvent(std::move(functionName),
                           std::function<void(const AnimationEvent&)>(
                               [handler = std::move(handler)](const AnimationEvent&) { handler(); }));
}

void AnimationEventReceiver::RegisterAnimationEvent(std::string functionName,
                                                    std::function<void(const AnimationEvent&)> handler) {
    for (auto& [name, existing] : _handlers) {
        if (name == functionName) {
            existing = std::move(handler);
            return;
        }
    }
    _handlers.emplace_back(std::move(functionName), std::move(handler));
}

}  // namespace eng

#pragma once

#include "engine/core/Component.h"
#include "engine/event/Event.h"
#include "engine/physics/Collider.h"

// The trigger of a ladder's destroy area: reports the hero stepping in and out, and a forced fall.
class LadderDestroyDetector : public eng::Component {
public:
    eng::Event<> OnPlayerDetected_Enter;
    eng::Event<> OnPlayerDetected_Left;
    eng::Event<> OnForceDestroy;

    // A wall kill zone topples the ladder at once.
    void ForceDestroy() { OnForceDestroy.Invoke(); }

protected:
    void OnTriggerEnter(eng::Collider& other) override;
    void OnTriggerExit(eng::Collider& other) override;

private:
    // The hero counts as in while any of its colliders is.
    int _playerCollidersInside = 0;
};

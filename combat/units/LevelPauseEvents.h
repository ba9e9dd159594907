#pragma once

#include "engine/event/Event.h"

// The level's pause and resume, raised by the level's pause controller; every unit, debuff and burning
// area of the level listens with itself as owner, so a destroyed listener is skipped.
class LevelPauseEvents {
public:
    LevelPauseEvents() = delete;

    static eng::Event<>& OnPauseEmited() {
        static eng::Event<> event;
        return event;
    }
    static eng::Event<>& OnResumeEmited() {
        static eng::Event<> event;
        return event;
    }
};

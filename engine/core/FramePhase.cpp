/*
 * Gives each frame phase its name as a string literal, valid for the whole run; a value outside
 * the enum matches no case and gives "?".
 */
#include "engine/core/FramePhase.h"

namespace eng {

const char* FramePhaseName(FramePhase phase) {
    switch (phase) {
        case FramePhase::PlatformEvents:
            return "PlatformEvents";
        case FramePhase::Physics:
            return "Physics";
        case FramePhase::Update:
            return "Update";
        case FramePhase::Tasks:
            return "Tasks";
        case FramePhase::Tweens:
            return "Tweens";
        case FramePhase::LateUpdate:
            return "LateUpdate";
        case FramePhase::Render:
            return "Render";
        case FramePhase::EndOfFrame:
            return "EndOfFrame";
    }
    return "?";
}

}  // namespace eng

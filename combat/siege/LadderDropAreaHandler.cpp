/*
 * Makes a ladder from the template, places and tilts it, and only then launches its logic, which
 * therefore starts from the final pose.
 */
#include "combat/siege/LadderDropAreaHandler.h"

#include <glm/gtc/quaternion.hpp>

#include "combat/siege/DynamicLadder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"
#include "frame/logging/CustomLogger.h"

DynamicLadder* LadderDropAreaHandler::CreateLadder(const glm::vec3& enemyPosition) {
    eng::Transform* line = _ladderCreateLinePoint.Get();
    if (_container == nullptr || line == nullptr) {
        CustomLogger::LogError("Ladder drop area has no ladder template or create line");
        return nullptr;
    }
    auto* ladder = eng::Prefabs::Instantiate<DynamicLadder>(_ladderTemplate, *_container);
    if (ladder == nullptr) return nullptr;
    const glm::vec3 linePosition = line->GetPosition();
    // A carrier at (3, 0, 7) and a line point at (0, 1, 10) put the ladder at (3, 1, 10).
    ladder->GetTransform().SetPosition({enemyPosition.x, linePosition.y, linePosition.z});
    ladder->GetTransform().SetRotation(
        glm::angleAxis(glm::radians(CREATE_TILT_DEGREES), glm::vec3(1.0f, 0.0f, 0.0f)));
    ladder->LaunchLadderLogic();
    return ladder;
}

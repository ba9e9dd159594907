/*
 * Looks up the first entry for the asked environment and brings the camera lift to that entry's
 * point, either at once or as a tween that the task waits for.
 */
#include "menu/lobby/MainMenuEnvironmentController.h"

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "frame/logging/CustomLogger.h"

eng::Task<> MainMenuEnvironmentController::ShowCorrectEnvironment(EnvironmentType type, bool force) {
    const MainMenuEnvironmentData* target = nullptr;
    for (const MainMenuEnvironmentData& entry : _availableEnvironment) {
        if (entry.EnvironmentType == type) {
            target = &entry;
            break;
        }
    }
    eng::Transform* point = target ? target->EnvironmentCameraPoint.Get() : nullptr;
    eng::Transform* lift = _cameraLift.Get();
    if (!target) {
        CustomLogger::LogError("Target environment not found");
        co_return;
    }
    // An absent point or lift ends the task here without a log entry, unlike an unknown
    // environment.
    if (!point || !lift) co_return;
    if (force) {
        lift->SetPosition(point->GetPosition());
        co_return;
    }
    auto move = eng::TransformTweens::Move(*lift, point->GetPosition(), VISUALS_TRANSITION_DURATION_S);
    co_await move->AwaitCompletion();
}

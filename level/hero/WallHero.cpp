#include "level/hero/WallHero.h"

#include <cstdio>

#include "engine/core/Time.h"
#include "frame/logging/CustomLogger.h"

void WallHero::Start() {
    CharacterDirectionMovement* movement = Movement.Get();
    if (!movement || !Data) return;
    Data->SetCorrectMoveSpeed(Data->Original_ForwardMoveSpeed(), Data->Original_BackwardMoveSpeed());
    movement->SetMovementData(Data.get());
    movement->Initialize();
    movement->EnableLogic();
    LogPosition();
}

void WallHero::Update() {
    _sinceLog += eng::Time::DeltaTime();
    if (_sinceLog + 1e-4f < POSITION_LOG_INTERVAL) return;
    _sinceLog -= POSITION_LOG_INTERVAL;
    LogPosition();
}

void WallHero::LogPosition() const {
    const glm::vec3 p = GetTransform().GetPosition();
    char text[96];
    std::snprintf(text, sizeof text, "Hero at (%.2f, %.2f, %.2f)", p.x, p.y, p.z);
    CustomLogger::LogPlayerController(text);
}

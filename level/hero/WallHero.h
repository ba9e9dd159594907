#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "movement/MovementData.h"
#include "movement/mover/CharacterDirectionMovement.h"

// The hero standing on the wall: sets its mover up at the level start and logs where it is once a second.
class WallHero : public eng::Component {
public:
    static constexpr float POSITION_LOG_INTERVAL = 1.0f;

    eng::Ref<CharacterDirectionMovement> Movement;
    std::shared_ptr<MovementData> Data;

    void Start() override;
    void Update() override;

private:
    void LogPosition() const;
    float _sinceLog = 0.0f;
};

#pragma once

#include "combat/hero/PlayerController.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// The hero standing on the wall: follows the level's pause, optionally starts the hero by itself (until a
// level controller does it), and logs where the hero is once a second.
class WallHero : public eng::Component {
public:
    static constexpr float POSITION_LOG_INTERVAL = 1.0f;

    eng::Ref<PlayerController> Hero;
    bool StartsItself = false;
    int PracticeTargetsToStand = 0;

    void Start() override;
    void Update() override;

private:
    void LogPosition() const;
    float _sinceLog = 0.0f;
};

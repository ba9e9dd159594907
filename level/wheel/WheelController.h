#pragma once

#include <memory>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "level/wheel/Sector.h"

class UniversalFortuneWheelReward;

// Turns the wheel so that it stops with the pointer over the sector of the drawn prize.
class WheelController : public eng::Component {
public:
    static constexpr int FULL_TURNS = 4;
    static constexpr float PAUSE_AFTER_SPIN_S = 0.3f;

    std::vector<Sector> _availableSectors;
    eng::Ref<eng::Transform> _wheelOrigin;
    // Fraction of the turn done over the fraction of the spin's time.
    eng::AnimationCurve _wheelCurve =
        eng::AnimationCurve({{0.0f, 0.0f, 2.6f, 2.6f}, {1.0f, 1.0f, 0.0f, 0.0f}});
    eng::Ref<eng::Transform> wheel;
    float spinDuration = 3.0f;

    // Keeps the prizes, turns the wheel back to zero and fills sector i with prize i; does nothing when
    // the prizes and the sectors are not one for one.
    void Initialize(const std::vector<std::shared_ptr<UniversalFortuneWheelReward>>& rewards);
    // The first sector holding that very prize becomes the win sector ("STH WENT WRONG!" when none does
    // and none was chosen before).
    void AssignWinSector(const std::shared_ptr<UniversalFortuneWheelReward>& reward);
    // Turns four full turns plus an angle inside the win sector, then rests; completes spinDuration + 0.3 s
    // after the start. A respin turns on from where the last spin stopped.
    eng::Task<> SpinWheel();

    float RotationResult() const { return _rotationResult; }
    // The wheel's angle about z as turned, beyond 360 degrees after a spin.
    float WheelAngle() const { return _angle; }
    const Sector* WinSector() const { return _winSector; }
    const std::vector<std::shared_ptr<UniversalFortuneWheelReward>>& SectorRewards() const {
        return _sectorRewards;
    }

private:
    std::vector<std::shared_ptr<UniversalFortuneWheelReward>> _sectorRewards;
    float _rotationResult = 0.0f;
    const Sector* _winSector = nullptr;
    float _angle = 0.0f;
};

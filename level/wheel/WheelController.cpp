/*
 * Fills the sectors with prizes, remembers which sector has to win and turns the wheel to a random
 * angle inside it. The calls go in the order Initialize, AssignWinSector, SpinWheel; without a win
 * sector the spin ends at once. The angle is kept as a number of its own and written to the wheel,
 * never read back from it.
 */
#include "level/wheel/WheelController.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "frame/logging/CustomLogger.h"
#include "level/wheel/WheelRewardWidget.h"
#include "services/analytics/UniversalFortuneWheelReward.h"

void WheelController::Initialize(const std::vector<std::shared_ptr<UniversalFortuneWheelReward>>& rewards) {
    if (rewards.empty() || _availableSectors.empty() || rewards.size() != _availableSectors.size()) return;
    _sectorRewards = rewards;
    // New prizes void the earlier choice, so a spin needs AssignWinSector again.
    _winSector = nullptr;
    if (wheel) {
        // Stops a running spin first, as it would otherwise overwrite the zero angle on its next
        // step.
        eng::Tweens::Kill(wheel.Get());
        wheel->SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
    }
    _angle = 0.0f;
    for (std::size_t i = 0; i < _availableSectors.size(); ++i) {
        if (_availableSectors[i].RewardWidget && rewards[i] != nullptr)
            _availableSectors[i].RewardWidget->Initialize(*rewards[i]);
    }
}

void WheelController::AssignWinSector(const std::shared_ptr<UniversalFortuneWheelReward>& reward) {
    for (std::size_t i = 0; i < _sectorRewards.size() && i < _availableSectors.size(); ++i) {
        if (reward != nullptr && _sectorRewards[i] == reward) {
            // Points into the vector, so _availableSectors must not be resized while a win sector
            // is set.
            _winSector = &_availableSectors[i];
            return;
        }
    }
    if (_winSector == nullptr) CustomLogger::LogError("STH WENT WRONG!");
}

eng::Task<> WheelController::SpinWheel() {
    if (!wheel || _winSector == nullptr) co_return;
    _rotationResult = eng::Random::Range(_winSector->StartAngle, _winSector->EndAngle);
    const int fullTurns = eng::Random::Range(FULL_TURNS, FULL_TURNS + 1);
    eng::Transform& turning = *wheel;
    eng::Tweens::Kill(&turning);
    // The angle is tweened by itself (as a rotation beyond 360 degrees): read back from the rotation, the
    // other two Euler angles could come out as 359.99 and flip the wheel over on the way.
    eng::Ref<WheelController> self(this);
    // The start is reduced below 360 because the target is absolute: after stopping at 1530 the
    // next spin starts from 90 and again makes its full turns, where starting from 1530 would
    // leave hardly any way to go.
    auto turn =
        eng::Tweens::To<float>([self] { return self ? std::fmod(self->_angle, 360.0f) : 0.0f; },
                               [self](const float& angle) {
                                   if (!self || !self->wheel) return;
                                   self->_angle = angle;
                                   self->wheel->SetLocalEulerAngles({0.0f, 0.0f, angle});
                               },
                               static_cast<float>(fullTurns) * 360.0f + _rotationResult, spinDuration);
    const eng::AnimationCurve curve = _wheelCurve;
    turn->SetEase([curve](float t) { return curve.Evaluate(t); });
    eng::SequencePtr spin = eng::Tweens::NewSequence();
    spin->Append(turn);
    spin->AppendInterval(PAUSE_AFTER_SPIN_S);
    // The wheel's transform as target is what lets the Kill calls above find a running spin.
    spin->SetTarget(&turning);
    co_await spin->AwaitCompletion();
}

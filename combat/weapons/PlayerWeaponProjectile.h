#pragma once

#include <functional>
#include <glm/vec4.hpp>
#include <optional>

#include "combat/units/buffs/WeaponBuffInPocket.h"
#include "combat/weapons/ArrowFlight.h"
#include "combat/weapons/ArrowFlyConfig.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class BasicEnemy;
namespace eng {
class MeshRenderer;
}

// One arrow in flight: homes on its target's arrow point and reports its arrival.
class PlayerWeaponProjectile : public eng::Component {
public:
    void LaunchArrowToTarget(float duration, BasicEnemy* enemy, std::function<void()> reachCallback,
                             std::function<void()> dieCallback);
    void OverrideCustomTrailColor(const glm::vec4& colour);
    void PauseArrow() { _flight.SetFlying(false); }
    void ResumeArrow() { _flight.SetFlying(true); }
    bool IsFlying() const { return _flight.IsFlying(); }
    const glm::vec4& TrailColor() const { return _trailColor; }

    void Update() override;

    // Template data: the arrow's visible body, tinted with the trail colour.
    eng::Ref<eng::MeshRenderer> _trailRenderer;

    // The arrow's own plan and buff roll. Each arrow of a volley keeps its own roll: a roll kept on the
    // weapon would hand every impact the roll of the last arrow fired.
    ArrowFlyConfig FlyConfig;
    std::optional<WeaponBuffInPocket> ProckedWeaponBuff;
    float CriticalHitProbability = 0.0f;

private:
    eng::Ref<BasicEnemy> _thisTarget;
    ArrowFlight _flight;
    std::function<void()> _reachCallback;
    std::function<void()> _dieCallback;
    glm::vec4 _trailColor{1.0f};
};

#pragma once

#include <memory>
#include <vector>

#include "combat/enemies/siege/IClimbersLadder.h"
#include "combat/siege/LadderDestroyArea.h"
#include "combat/siege/LadderKillZone.h"
#include "combat/siege/WallLadderHandler.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/audio/AudioClip.h"
#include "engine/event/Event.h"
#include "engine/physics/SphereCollider.h"
#include "engine/tween/Tween.h"

class BasicEnemy;
class DynamicLadderStatsConfig;
namespace eng {
class Container;
}

// A ladder a carrier sets against the wall: it swings into place, is climbed faster than the wall, and
// falls when the hero fills its destroy ring (or a wall kill zone forces it), killing its climbers.
class DynamicLadder : public WallLadderHandler, public IClimbersLadder {
public:
    enum class LadderState { Idle, Swinging, Placed, Falling, Lying, Gone };

    eng::Ref<LadderDestroyArea> _destroyer;
    eng::Ref<eng::SphereCollider> _climbStartAreaCollider;  // tag "DynamicLadder_Enter"
    eng::Ref<eng::Transform> _ladderModel;
    eng::Ref<LadderKillZone> _killZone;
    eng::AudioClipPtr _placeLadderSound;
    eng::AudioClipPtr _ladderFallSound;
    eng::AudioClipPtr _ladderTouchDownSound;
    eng::Ref<eng::ParticleSystem> _touchDownParticles;
    eng::Ref<eng::ParticleSystem> _hideParticles;
    glm::vec3 ON_WALL_LADDER_ROTATION{0.0f, 0.0f, 0.0f};
    glm::vec3 DEAD_LADDER_ROTATION{130.0f, 0.0f, 0.0f};

    eng::Event<> OnLadderDrop;

    // Takes the scene's ladder timing (a DynamicLadderStatsConfig bound in `container`).
    void Construct(eng::Container& container);
    // Starts the swing onto the wall; without the scene's ladder timing the ladder goes at once.
    void LaunchLadderLogic();
    void AddEnemyToLadder(BasicEnemy* enemy) override;
    void RemoveEnemyFromLadder(BasicEnemy* enemy) override;

    LadderState State() const { return _state; }
    std::size_t EnemiesOnLadder() const { return _enemiesOnLadder.size(); }

private:
    void DetectLadderPlaced();
    void HandleLadderDestroyLogic();
    void HandleLogicOnTouchDown();
    void DelayModelDestroy();
    void PauseAnimations();
    void ResumeAnimations();

    std::shared_ptr<DynamicLadderStatsConfig> _config;
    eng::TweenPtr _fallAnimation;
    eng::TweenPtr _placeAnimation;
    eng::TweenPtr _stayAnimation;
    std::vector<eng::Ref<BasicEnemy>> _enemiesOnLadder;
    LadderState _state = LadderState::Idle;
    bool _pauseListening = false;
};

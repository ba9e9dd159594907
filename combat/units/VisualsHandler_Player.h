/*
 * Adds named moments for the hero's own particle systems, which are replayed in place rather than
 * copied from a template; one that is not assigned is passed over.
 */
#pragma once

#include "combat/units/VisualsHandler.h"

// The hero's visuals: the shared flash and particles, and the hero's own particle moments.
class VisualsHandler_Player : public VisualsHandler {
public:
    // Ends a flash without waiting for the delayed reset, which later just sets the same colour
    // again.
    void ResetEmission() { UpdateEmissionCOlor(_emissionColor_notHit); }
    void TryToPlayParticles_Review() { TryToPlayParticles(_playerReviewParticles.Get()); }
    void TryToPlayParticles_HealTalent() { TryToPlayParticles(_playerTalentHealParticles.Get()); }
    void TryToPlayParticles_ApplyAbilities() { TryToPlayParticles(_playerAbilitiesApplyParticles.Get()); }
    void TryToPlayParticles_LifeDrain() { TryToPlayParticles(_playerLifeDrainHealParticles.Get()); }

    eng::Ref<eng::ParticleSystem> _playerDeathParticles;
    eng::Ref<eng::ParticleSystem> _playerReviewParticles;
    eng::Ref<eng::ParticleSystem> _playerAbilitiesApplyParticles;
    eng::Ref<eng::ParticleSystem> _playerTalentHealParticles;
    eng::Ref<eng::ParticleSystem> _playerLifeDrainHealParticles;
};

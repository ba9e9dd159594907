#pragma once

#include <vector>

#include "combat/hero/WeaponAnimationClips.h"
#include "combat/hero/skins/PlayerSkinsHandler.h"
#include "engine/core/Ref.h"

namespace eng {
class Animator;
}

// The main menu's hero model: shows the selected hero's skin and lets it stand in the idle of its weapon
// kind.
class MainMenuSkinHandler : public PlayerSkinsHandler {
public:
    static constexpr float IDLE_TRANSITION = 0.25f;

    // The menu model's animator. Each built skin carries its own, so the chosen skin's animator is the one
    // played when it has one; this one serves skins without.
    eng::Ref<eng::Animator> animator;
    std::vector<WeaponAnimationClips> weaponAnimations;

    void Init() override;

    // The animator the last Init played (the chosen skin's, else `animator`).
    eng::Animator* PlayedAnimator() const { return _played.Get(); }

private:
    eng::Ref<eng::Animator> _played;
};

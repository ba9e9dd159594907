#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "frame/save/HeroType.h"

// One hero's looks: its body model and the weapon models it carries.
struct PlayerSkin {
    ::HeroType HeroType = ::HeroType::Archer;
    eng::Ref<eng::GameObject> HeroSkin;
    std::vector<eng::Ref<eng::GameObject>> HeroWeapon;

    // Shows or hides the body and every weapon together.
    void Turn(bool on) const;
};

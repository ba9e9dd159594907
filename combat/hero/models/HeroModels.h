#pragma once

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "frame/audio/WeaponType.h"
#include "frame/save/HeroType.h"

// The five hero models, built from primitives as small bone trees (Body with Head, ArmL, ArmR and the
// weapon on the hands; LegL, LegR) under an animator with the weapon kind's idle, run and shot. Each has
// its own silhouette and colours.
class HeroModels {
public:
    using Builder = std::function<eng::GameObject*(eng::Transform* parent)>;

    HeroModels() = delete;

    static Builder BuilderFor(HeroType type);
    // The weapon kind each model is built to hold.
    static WeaponType WeaponOf(HeroType type);
    // "HeroModel_" and the hero's name.
    static std::string TemplateName(HeroType type);
};

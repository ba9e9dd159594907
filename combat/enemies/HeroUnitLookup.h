#pragma once

#include "combat/units/BasicAliveUnit.h"
#include "combat/units/BasicEnemy.h"
#include "engine/core/GameObject.h"

// Enemy blows and marks hurt the hero only: the living unit on an object that is not an enemy.
class HeroUnitLookup {
public:
    HeroUnitLookup() = delete;

    static BasicAliveUnit* HeroOn(const eng::GameObject& object) {
        for (BasicAliveUnit* unit : object.GetComponents<BasicAliveUnit>())
            if (dynamic_cast<BasicEnemy*>(unit) == nullptr) return unit;
        return nullptr;
    }
};

#pragma once

#include "engine/anim/ParticleSystem.h"

// A lasting debuff's aura shrinks away over half a second, then its object goes.
void ShrinkAndDestroyAura(eng::ParticleSystem* aura);

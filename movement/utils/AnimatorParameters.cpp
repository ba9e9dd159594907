/*
 * Computes the animator hashes once at static initialisation, so later checks can compare integers
 * instead of strings.
 */
#include "movement/utils/AnimatorParameters.h"

#include "engine/anim/Animator.h"

int AnimatorParameters::GetHash(const std::string& name) {
    return eng::Animator::StringToHash(name);
}

// Initialisation order across source files is not fixed, so static initialisers elsewhere must not
// rely on these values.
const int AnimatorParameters::NoneAnimation = AnimatorParameters::GetHash(NONE_ANIMATION_NAME);
const int AnimatorParameters::VelocityX = AnimatorParameters::GetHash("VelocityX");
const int AnimatorParameters::VelocityZ = AnimatorParameters::GetHash("VelocityZ");
const int AnimatorParameters::IsMoving = AnimatorParameters::GetHash("IsMoving");
const int AnimatorParameters::Idle = AnimatorParameters::GetHash("Idle");
const int AnimatorParameters::Moving = AnimatorParameters::GetHash("Moving");
const int AnimatorParameters::Sprinting = AnimatorParameters::GetHash("Sprinting");

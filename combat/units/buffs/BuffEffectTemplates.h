#pragma once

#include <string>

// The templates that the weapon buffs of the ability content name: the burning patch that fire
// arrows leave, and the bursts, auras and impacts of poison, frost, electric, explosion and head
// shots, built in code from the engine's particles and primitives.
class BuffEffectTemplates {
public:
    BuffEffectTemplates() = delete;

    static inline const std::string FIRE_AREA = "FireArea";

    // Registers every template (again each scene: a scene's container builds them).
    static void Register();
};

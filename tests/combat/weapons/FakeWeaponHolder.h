/*
 * Gives the weapon fixed answers about its holder and keeps the drained health, the look target
 * and the number of shots started for tests to read.
 */
#pragma once

#include <vector>

#include "combat/weapons/IWeaponHolder.h"

namespace weapon_test {

// A hero stand-in that records what the weapon asks of it.
class FakeWeaponHolder : public IWeaponHolder {
public:
    WeaponType CurrentWeaponType() const override { return WeaponType::Bow; }
    void GiveHealthLifeDrain(int healthIncome) override { Drained.push_back(healthIncome); }
    float ItemsChanceFactor_FireShot() const override { return 1.0f; }
    float ItemsChanceFactor_ElectricShot() const override { return 1.0f; }
    glm::vec3 HolderPosition() const override { return glm::vec3(0.0f); }
    void SetLookAtTarget(eng::Transform* target) override { LookAt = target; }
    void RemoveLookToTarget() override { LookAt = nullptr; }
    // Only counts. No shot follows from it, so a test has to call TryToShoot itself.
    void StartShootLogic() override { ++ShotStarts; }
    std::vector<int> Drained;
    // Null both before the first target and after the target is removed.
    eng::Transform* LookAt = nullptr;
    int ShotStarts = 0;
};

}  // namespace weapon_test

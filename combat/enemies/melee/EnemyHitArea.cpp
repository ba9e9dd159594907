/*
 * Turns the hero's first contact with an enemy's weapon trigger into one sound and one hit.
 * Switching the collider off is what re-arms it: the flag is cleared there and in Initialize, not
 * when the collider is switched on.
 */
#include "combat/enemies/melee/EnemyHitArea.h"

#include "combat/enemies/HeroUnitLookup.h"
#include "engine/core/GameObject.h"

void EnemyHitArea::Initialize(int damagePoints, std::function<void()> onAttackSoundAction) {
    _damagePoints = damagePoints;
    _onAttackSoundAction = std::move(onAttackSoundAction);
    _hitApplied = false;
}

void EnemyHitArea::EnableHitAreaCollider() {
    if (eng::CapsuleCollider* collider = _hitAreaCollider.Get()) collider->SetEnabled(true);
}

void EnemyHitArea::DisbaleHitAreaCollider() {
    if (eng::CapsuleCollider* collider = _hitAreaCollider.Get()) collider->SetEnabled(false);
    _hitApplied = false;
}

void EnemyHitArea::OnTriggerEnter(eng::Collider& other) {
    if (_hitApplied) return;
    BasicAliveUnit* hero = HeroUnitLookup::HeroOn(other.GetGameObject());
    if (hero == nullptr) return;
    // Set before the sound and damage calls, so a trigger raised from inside either finds this
    // activation spent.
    _hitApplied = true;
    if (_onAttackSoundAction) _onAttackSoundAction();
    hero->AcceptDamage(_damagePoints, true, false, true, WeaponType::General);
}

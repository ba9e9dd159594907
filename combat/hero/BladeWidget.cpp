/*
 * Deals the damage set by Initialize to the BasicEnemy on the entering object; objects without
 * that component are ignored.
 */
#include "combat/hero/BladeWidget.h"

#include "combat/units/BasicEnemy.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

void BladeWidget::OnTriggerEnter(eng::Collider& other) {
    if (BasicEnemy* enemy = other.GetGameObject().GetComponent<BasicEnemy>())
        enemy->AcceptDamage(_damagePoints, false, false, true, WeaponType::General);
}

/*
 * Reports a BasicEnemy found on the touching object and lets everything else pass.
 */
#include "combat/siege/EnemyCatapultDetector.h"

#include "combat/units/BasicEnemy.h"
#include "engine/core/GameObject.h"

void EnemyCatapultDetector::OnTriggerEnter(eng::Collider& other) {
    if (auto* enemy = other.GetGameObject().GetComponent<BasicEnemy>()) OnEnemyDetected.Invoke(enemy);
}

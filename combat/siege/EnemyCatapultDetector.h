#pragma once

#include "engine/core/Component.h"
#include "engine/event/Event.h"
#include "engine/physics/Collider.h"

class BasicEnemy;

// The trigger around a catapult's bucket: reports every enemy that walks into it.
class EnemyCatapultDetector : public eng::Component {
public:
    eng::Event<BasicEnemy*> OnEnemyDetected;

protected:
    void OnTriggerEnter(eng::Collider& other) override;
};

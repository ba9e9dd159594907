#pragma once

#include <vector>

#include "combat/units/DetachableEnemyPart.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

struct DetachablePartConmfig {
    eng::Ref<DetachableEnemyPart> DetachablePart;
    float PercentsHealthLeftToDetachPart = 0.5f;  // fraction of maximum health, 0.1 to 0.9
    eng::AudioClipPtr RemovePartSound;
};

struct EnemyDetachablePartsCollection {
    float EnemyHpLeftMinToDetachPart = 0.0f;  // the part flies off at or below this health
    bool IsPartAttached = true;
    eng::Ref<DetachableEnemyPart> DetachablePart;
    eng::AudioClipPtr RemovePartSound;
};

// Armour pieces that fly off, away from the hero, as the enemy's health falls past their thresholds.
class DetacheblePartsHandler : public eng::Component {
public:
    void Initialize(int maxHealth, eng::Transform* playerTrans);
    void CheckForDetachableElements(int currenctHealth);

    std::vector<DetachablePartConmfig> _detachablePartsConfig;
    std::vector<EnemyDetachablePartsCollection> _detachablePartsCollection;
    eng::Ref<eng::Transform> _playerTrans;
};

/*
 * Remembers the last coin count and the current sequence between currency events, so that a gain
 * can be recognised and can replace the pulse before it.
 */
#pragma once

#include <glm/vec2.hpp>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"

class GameResourcesController;

// Pulses its objects when the template's coin counter grows.
class CoinsPulseUI : public eng::Component {
public:
    std::vector<eng::Ref<eng::Transform>> pulseObjects;
    // x is the scale a pulse starts from, y the scale it ends on.
    glm::vec2 pulseMinMax{1.0f, 1.25f};
    float pulseDuration = 0.5f;
    std::shared_ptr<GameResourcesController> _resourcesController;
    int previousCoinsCount = 0;
    eng::SequencePtr sequence;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnCoinsChanged();
};

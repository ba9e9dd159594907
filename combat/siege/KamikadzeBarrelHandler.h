#pragma once

#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/MeshRenderer.h"

// The exploder's barrel blinks red, faster and faster until the blast is due: each blink takes the
// detonation delay at first, and its pace rises to ten times over the delay and back again, for ever.
// The blink is a warning, not a clock: it does not hold with the pause.
class KamikadzeBarrelHandler : public eng::Component {
public:
    static constexpr float MAX_SPEED = 10.0f;

    eng::Ref<eng::MeshRenderer> _barrelMesh;

    // A barrel without a material does not blink.
    void LaunchExplosionAnimation(float explosionDelay);

    bool IsBlinking() const { return _isBlinking; }
    float BlinkSpeed() const { return _speed; }
    const glm::vec4& OriginalColor() const { return _originalColor; }

protected:
    void Update() override;

private:
    glm::vec4 _originalColor{1.0f};
    bool _isBlinking = false;
    float _explosionDelay = 1.0f;
    float _blinkTime = 0.0f;  // within one blink, in the blink's own time
    float _speedTime = 0.0f;  // position of the speed-up, going back and forth
    float _speed = 1.0f;
};

#pragma once

#include <functional>
#include <memory>

#include "combat/abilities/config/CircleBladeConfig.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class BladeWidget;
namespace eng {
class GameObject;
class Transform;
class Tween;
}  // namespace eng

// The circling-blades ability: a ring of blades on a pivot that turns without end around the hero.
class CircleBladeHandler : public eng::Component {
public:
    eng::Ref<eng::Transform> _rotationPoint;
    eng::Ref<eng::Transform> _bladesParent;
    // Makes one blade object (with a BladeWidget and a trigger); a small blade box with a trigger when unset.
    std::function<eng::GameObject*()> _bladePrefab;
    float _spawnRadius = 1.6f;

    void EnsureIsDisabled();
    void SetCircleBladeConfig(const CircleBladeConfig& config);
    void CreateBlades(const CircleBladeConfig& config);
    void DestroyAllBlades();
    void PauseHandler();
    void ResumeHandler();

    const std::shared_ptr<eng::Tween>& RotationTween() const { return _rotationTween; }

private:
    std::shared_ptr<eng::Tween> _rotationTween;
    bool _isSubscribed = false;
};

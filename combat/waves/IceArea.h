#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"

// An ice patch on the field: dissolves in when placed and out before it goes.
class IceArea : public eng::Component {
public:
    static constexpr float DISOLVE_ANIMATION_DURATION = 1.5f;
    static constexpr const char* BANG_VALUE = "_Bang_Value";

    eng::Ref<eng::Transform> _startPoint;
    eng::Ref<eng::Transform> _finishPoint;
    eng::Ref<eng::MeshRenderer> _meshRenderer;

    eng::Transform* SlideStartPoint() const { return _startPoint.Get(); }
    eng::Transform* SlideToPoint() const { return _finishPoint.Get(); }

    // Without the dissolve property the patch simply stays as it is.
    void AnimateShow();
    void LaunchDestroy();

private:
    eng::Material* DissolveMaterial() const;
    // Ends the patch's tweens with the patch.
    std::function<bool()> Alive();
};

#pragma once

#include "engine/core/Component.h"
#include "engine/render/VirtualCamera.h"

namespace eng {

class Camera;

/// On a camera: places it at the live virtual camera's pose each frame, with its field of view. When the
/// live camera changes it blends from the pose it had to the new camera's over `DefaultBlend` seconds
/// (smoothstep in time); a camera disabled and enabled again in one frame stays live and cuts.
class CameraBrain : public Component {
public:
    /// Seconds of the blend between two live cameras (0: cut).
    float DefaultBlend = 1.0f;

    /// The live camera of the last update.
    VirtualCamera* ActiveCamera() const { return _active; }
    /// True while a blend between two cameras runs.
    bool IsBlending() const { return _blendTime > 0.0f && _blendPassed < _blendTime; }
    /// One update: follow `live`, blending after a change.
    void UpdateBrain(VirtualCamera* live, float deltaTime);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Apply(const CameraPose& pose);

    VirtualCamera* _active = nullptr;
    CameraPose _blendFrom;
    float _blendTime = 0.0f;
    float _blendPassed = 0.0f;
};

}  // namespace eng

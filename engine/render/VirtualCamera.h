#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace eng {

/// The pose a virtual camera asks of the real one.
struct CameraPose {
    glm::vec3 Position{0.0f};
    glm::quat Rotation{1.0f, 0.0f, 0.0f, 0.0f};
    float FieldOfView = 60.0f;
};

/// A camera rig that drives the main camera while it is the live one (see CameraBrain): it keeps
/// `FollowOffset` (world axes) from its follow target, damped, and aims at its look-at target. Among the
/// enabled virtual cameras the live one has the highest Priority, the last enabled winning a tie. A camera
/// enabled again starts from its target at once (no damping from where it was).
class VirtualCamera : public Component {
public:
    /// Transform whose position the camera keeps its offset from (none: it stays where it is).
    Ref<Transform> Follow;
    /// Transform it aims at (none: it keeps its own rotation).
    Ref<Transform> LookAt;
    /// Offset from the follow target, in world axes.
    glm::vec3 FollowOffset{0.0f, 6.0f, -8.0f};
    /// Smooth time in seconds of the position's follow (0: rigid).
    float Damping = 0.2f;
    /// Lens: vertical field of view in degrees.
    float FieldOfView = 60.0f;
    /// Higher wins among the enabled cameras.
    int Priority = 10;

    /// Moves the camera for this frame and returns its pose.
    const CameraPose& UpdateState(float deltaTime);
    /// The pose of the last update (or its own transform before any).
    CameraPose State() const;
    /// Order of its last enable, to break a tie of priorities.
    std::uint64_t ActivationOrder() const { return _activationOrder; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    CameraPose _state;
    glm::vec3 _velocity{0.0f};
    bool _hasState = false;
    std::uint64_t _activationOrder = 0;
};

}  // namespace eng

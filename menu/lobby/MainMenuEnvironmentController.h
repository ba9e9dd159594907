#pragma once

#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "frame/audio/EnvironmentType.h"

namespace eng {
class Transform;
}

// Where the menu camera looks from for one environment.
struct MainMenuEnvironmentData {
    ::EnvironmentType EnvironmentType = ::EnvironmentType::Forest;
    eng::Ref<eng::Transform> EnvironmentCameraPoint;
};

// Moves the menu camera to the shown area's environment.
class MainMenuEnvironmentController : public eng::Component {
public:
    static constexpr float VISUALS_TRANSITION_DURATION_S = 0.4f;

    std::vector<MainMenuEnvironmentData> _availableEnvironment;
    eng::Ref<eng::Transform> _cameraLift;

    // With `force` the camera lift jumps there; otherwise it moves there in 0.4 s and the task ends with
    // the move.
    eng::Task<> ShowCorrectEnvironment(EnvironmentType type, bool force);
};

#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "frame/audio/EnvironmentType.h"

class GameSceneObjectsMaster;

// One area look of the game scene: the objects shown for it.
struct GameEnvironmentData {
    ::EnvironmentType EnvironmentType = ::EnvironmentType::Forest;
    eng::Ref<eng::GameObject> EnvironmentContainer;
};

// Shows the look of the level's area and hides the others.
class GameEnvironmentController : public eng::Component {
public:
    std::vector<GameEnvironmentData> _availableEnvironment;
    eng::Ref<GameSceneObjectsMaster> _objectsMaster;

    // Tells the registry, then activates each entry whose type is `type` and deactivates the rest, in list
    // order.
    void InitializeCorrectEnvironment(::EnvironmentType type);
};

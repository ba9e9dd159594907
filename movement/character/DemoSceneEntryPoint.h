#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class Player;
class CameraController;

// Starts the character demo: the player, then the camera rig following it.
class DemoSceneEntryPoint : public eng::Component {
public:
    void Construct(Player* player, CameraController* cameraController);
    void Start() override;

private:
    eng::Ref<Player> _player;
    eng::Ref<CameraController> _cameraController;
};

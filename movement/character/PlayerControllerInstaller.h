#pragma once

#include "engine/core/Ref.h"
#include "engine/di/Installer.h"
#include "engine/ui/Joystick.h"

class Player;
class CameraController;

// The character demo's bindings: the scene's stick, player, camera rig and the player's direction movement.
class PlayerControllerInstaller : public eng::Installer {
public:
    eng::Ref<eng::Joystick> joystick;
    eng::Ref<Player> player;
    eng::Ref<CameraController> cameraController;

    void InstallBindings(eng::Container& container) override;
};

#include "movement/character/PlayerControllerInstaller.h"

#include <memory>

#include "engine/di/Container.h"
#include "movement/camera/CameraController.h"
#include "movement/character/Player.h"
#include "movement/mover/CharacterDirectionMovement.h"

void PlayerControllerInstaller::InstallBindings(eng::Container& container) {
    if (joystick) container.BindInstance(joystick.Get());
    if (player) container.BindInstance(player.Get());
    if (cameraController) container.BindInstance(cameraController.Get());
    // Left unbound (TryResolve gives none) when the player moves some other way: the input then has
    // nothing to feed. The container refuses a binding without an instance.
    auto* movement = player ? dynamic_cast<CharacterDirectionMovement*>(player->Movement()) : nullptr;
    if (movement) container.BindInstance(movement);
}

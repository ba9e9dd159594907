/*
 * Runs the demo's setup in order; Construct must supply both objects before Start.
 */
#include "movement/character/DemoSceneEntryPoint.h"

#include "movement/camera/CameraController.h"
#include "movement/character/Player.h"

void DemoSceneEntryPoint::Construct(Player* player, CameraController* cameraController) {
    _player = player;
    _cameraController = cameraController;
}

void DemoSceneEntryPoint::Start() {
    Player* player = _player.Get();
    CameraController* rig = _cameraController.Get();
    if (player) player->Initialize();
    if (rig) rig->Initialize();
    // Needs the initialised rig, whose field-of-view updater and camera list are used here.
    if (player && rig) rig->FollowCharacterTarget(player->Movement(), false);
}

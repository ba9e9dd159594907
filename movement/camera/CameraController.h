#pragma once

#include <array>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/VirtualCamera.h"
#include "movement/camera/CameraGhostTarget.h"
#include "movement/camera/DefaultMainCameraProvider.h"
#include "movement/camera/FieldOfViewUpdater.h"

class CharacterMovementBase;

// The template's camera rig: a follow camera that chases the ghost ahead of the character, a camera that
// shows any transform, and the field of view of both (wider or narrower while the character sprints).
class CameraController : public eng::Component {
public:
    eng::Ref<DefaultMainCameraProvider> _mainCameraProvider;
    const GlobalFieldOfViewData* _fovData = nullptr;
    eng::Ref<CameraGhostTarget> _cameraGhostTarget;
    eng::Ref<eng::VirtualCamera> _followCharacterCamera;
    eng::Ref<eng::VirtualCamera> _showTargetCamera;

    IMainCameraProvider* MainCameraProvider() const { return _mainCameraProvider.Get(); }
    eng::Transform* CurrentFollowTarget() const;
    FieldOfViewUpdater* FovChanger() const { return _fovChanger.get(); }
    const GlobalFieldOfViewData* FovData() const { return _fovData; }
    eng::VirtualCamera* CurrentVirtualCamera() const { return _currentVirtualCamera.Get(); }

    void Initialize();
    void FollowCharacterTarget(CharacterMovementBase* target, bool jumpImmediate);
    void FollowTransformTarget(eng::Transform* target);
    void SetTransformTarget(eng::VirtualCamera* camera, eng::Transform* target, bool jumpImmediate);
    void ResetPosition();
    void ActivateCamera(eng::VirtualCamera* camera);
    void SubscribeToCharacterSprint(CharacterMovementBase* movement);
    void UnsubscribeFromCharacterMovement(CharacterMovementBase* movement);

    void OnCharacterSprintStarted(CharacterMovementBase* movement);
    void OnCharacterSprintEnded(CharacterMovementBase* movement);
    void OnFovChanged(float newFov);

    void LateUpdate() override;
    // The late step for a given time step.
    void Step(float deltaTime);

private:
    std::unique_ptr<FieldOfViewUpdater> _fovChanger;
    eng::Ref<eng::VirtualCamera> _currentVirtualCamera;
    std::array<eng::Ref<eng::VirtualCamera>, 2> _allVirtualCameras;
};

/*
 * Steers two virtual cameras, of which ActivateCamera leaves at most one enabled. Initialize has
 * to run first, since it fills the camera list and creates the field-of-view updater. After that
 * each late update advances the field of view and then moves the ghost that the follow camera
 * tracks. Sprint events from the followed character change the field of view, which reaches the
 * cameras through OnFovChanged.
 */
#include "movement/camera/CameraController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "movement/mover/CharacterMovementBase.h"

namespace {
using SprintCallback = NonAllocEvent<CharacterMovementBase*>::Callback;
}

eng::Transform* CameraController::CurrentFollowTarget() const {
    eng::VirtualCamera* camera = _currentVirtualCamera.Get();
    return camera ? camera->Follow.Get() : nullptr;
}

void CameraController::Initialize() {
    // This copies the references, so a camera assigned to the fields later is not switched or
    // given a field of view.
    _allVirtualCameras = {_followCharacterCamera, _showTargetCamera};
    _fovChanger = std::make_unique<FieldOfViewUpdater>(_fovData);
    // Subscribing before the first value is set, and after the list is filled, is what gives the
    // cameras their default angle.
    _fovChanger->FovChanged += eng::Delegate<float>(this, &CameraController::OnFovChanged);
    if (_fovData != nullptr) _fovChanger->SetFovImmediate(_fovData->DefaultFOV());

    // The rig, the ghost and the cameras are made roots so that no parent's motion is added to
    // theirs.
    GetTransform().SetParent(nullptr, true);
    GetTransform().SetPosition(glm::vec3(0.0f));
    GetTransform().SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    if (DefaultMainCameraProvider* provider = _mainCameraProvider.Get())
        provider->GetTransform().SetParent(nullptr, true);
    if (CameraGhostTarget* ghost = _cameraGhostTarget.Get()) ghost->GetTransform().SetParent(nullptr, true);
    for (const eng::Ref<eng::VirtualCamera>& camera : _allVirtualCameras) {
        if (camera) camera->GetTransform().SetParent(nullptr, true);
    }
    // Comes after the detaching, so the first cached pose is that of the final hierarchy.
    if (DefaultMainCameraProvider* provider = _mainCameraProvider.Get()) provider->Initialize();
}

// Without a ghost nothing changes. A null target ends the chase, and the camera then stays on the
// ghost where it stands.
void CameraController::FollowCharacterTarget(CharacterMovementBase* target, bool jumpImmediate) {
    CameraGhostTarget* ghost = _cameraGhostTarget.Get();
    if (ghost == nullptr) return;
    // The ghost holds the only record of the previous character, so its handlers must go before
    // SetTarget overwrites it. This also keeps a repeated call for the same character from
    // subscribing twice.
    if (CharacterMovementBase* previous = ghost->MoveTarget()) UnsubscribeFromCharacterMovement(previous);
    ghost->SetTarget(target);
    if (target != nullptr) SubscribeToCharacterSprint(target);
    // The old character's sprint end will no longer be heard, so the angle is brought back to the
    // default here.
    if (_fovChanger && _fovData) _fovChanger->AnimateToFov(_fovData->DefaultFOV());
    SetTransformTarget(_followCharacterCamera.Get(), &ghost->GetTransform(), jumpImmediate);
    ActivateCamera(_followCharacterCamera.Get());
}

void CameraController::FollowTransformTarget(eng::Transform* target) {
    SetTransformTarget(_showTargetCamera.Get(), target, false);
    ActivateCamera(_showTargetCamera.Get());
}

void CameraController::SetTransformTarget(eng::VirtualCamera* camera, eng::Transform* target,
                                          bool jumpImmediate) {
    if (camera == nullptr) return;
    camera->LookAt = target;
    camera->Follow = target;
    if (jumpImmediate) ResetPosition();
}

// The follow camera is off while the ghost jumps. It ends up enabled even if it was off before, so
// a caller showing another camera has to activate that one afterwards.
void CameraController::ResetPosition() {
    eng::VirtualCamera* follow = _followCharacterCamera.Get();
    if (follow) follow->SetEnabled(false);
    if (CameraGhostTarget* ghost = _cameraGhostTarget.Get()) ghost->TeleportToTarget();
    if (follow) follow->SetEnabled(true);
}

// Null switches the listed cameras off and leaves no current camera.
void CameraController::ActivateCamera(eng::VirtualCamera* camera) {
    for (const eng::Ref<eng::VirtualCamera>& other : _allVirtualCameras) {
        if (other && other.Get() != camera) other->SetEnabled(false);
    }
    if (camera) camera->SetEnabled(true);
    _currentVirtualCamera = camera;
}

void CameraController::SubscribeToCharacterSprint(CharacterMovementBase* movement) {
    movement->SprintingStarted.Add(SprintCallback(this, &CameraController::OnCharacterSprintStarted));
    movement->SprintingEnded.Add(SprintCallback(this, &CameraController::OnCharacterSprintEnded));
}

// Must name the same object and methods as SubscribeToCharacterSprint, or the handlers stay
// attached.
void CameraController::UnsubscribeFromCharacterMovement(CharacterMovementBase* movement) {
    movement->SprintingStarted.Remove(SprintCallback(this, &CameraController::OnCharacterSprintStarted));
    movement->SprintingEnded.Remove(SprintCallback(this, &CameraController::OnCharacterSprintEnded));
}

// Ignored while the other camera is shown, because both cameras share one field of view.
void CameraController::OnCharacterSprintStarted(CharacterMovementBase*) {
    if (_currentVirtualCamera.Get() == _followCharacterCamera.Get() && _fovChanger && _fovData)
        _fovChanger->AnimateToFov(_fovData->SprintFOV());
}

void CameraController::OnCharacterSprintEnded(CharacterMovementBase*) {
    if (_currentVirtualCamera.Get() == _followCharacterCamera.Get() && _fovChanger && _fovData)
        _fovChanger->AnimateToFov(_fovData->DefaultFOV());
}

void CameraController::OnFovChanged(float newFov) {
    for (const eng::Ref<eng::VirtualCamera>& camera : _allVirtualCameras) {
        if (camera) camera->FieldOfView = newFov;
    }
}

void CameraController::LateUpdate() {
    Step(eng::Time::DeltaTime());
}

void CameraController::Step(float deltaTime) {
    if (!_fovChanger) return;  // not initialised yet
    _fovChanger->UpdateFovChange(deltaTime);
    CameraGhostTarget* ghost = _cameraGhostTarget.Get();
    if (ghost != nullptr && ghost->HasTarget()) ghost->UpdatePosition(deltaTime);
}

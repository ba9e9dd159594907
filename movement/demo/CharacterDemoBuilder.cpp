/*
 * Composes the whole demo scene in code: ground and obstacles, bystanders, the player, the camera
 * rig and the on-screen stick. Build creates the objects first and only then wires them through a
 * container, because the installer needs a finished player to find its movement. Small helpers
 * make the visible pieces and particle systems, while BuildPlayer and BuildCameraRig connect
 * components by pointer. Both take their tuning from one shared object that outlives the scene.
 */
#include "movement/demo/CharacterDemoBuilder.h"

#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/di/Container.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/VirtualCamera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "movement/animator/CharacterDirectionAnimator.h"
#include "movement/animator/CharacterVisual.h"
#include "movement/camera/CameraController.h"
#include "movement/character/DemoSceneEntryPoint.h"
#include "movement/character/Player.h"
#include "movement/character/PlayerControllerInstaller.h"
#include "movement/character/PlayerJoystickInput.h"
#include "movement/character/TemplateCharacterMovement.h"
#include "movement/effects/BoneMovementRotation.h"
#include "movement/effects/MovementSmoke.h"
#include "movement/effects/SpineRotation.h"
#include "movement/effects/SprintParticles.h"
#include "movement/mover/GroundDetector.h"
#include "movement/utils/Layers.h"
#include "movement/utils/OnScreenStick.h"

namespace {

const glm::vec4 YARD{0.42f, 0.56f, 0.33f, 1.0f};
const glm::vec4 SHIRT{0.85f, 0.36f, 0.2f, 1.0f};
const glm::vec4 SKIN{0.93f, 0.76f, 0.6f, 1.0f};
const glm::vec4 BYSTANDER{0.35f, 0.38f, 0.6f, 1.0f};
const glm::vec4 CRATE{0.6f, 0.45f, 0.25f, 1.0f};

// The demo's tuning lives as long as the program: the scene's components point at it.
struct DemoTuning {
    MovementData Normal;
    MovementData Sprint;
    GlobalFieldOfViewData Fov;

    DemoTuning() {
        // Run-time speeds set here: left at 0, the animator and the sprint would divide by them.
        Normal.SetCorrectMoveSpeed(6.0f, 4.0f);
        Sprint._accelerationTime = 0.6f;
        Sprint._decelerationTime = 0.4f;
        Sprint.SetCorrectMoveSpeed(10.0f, 4.0f);
        Fov._defaultFOV = LocalFOVData(55.0f, 0.5f, eng::AnimationCurve::EaseInOut(0, 0, 1, 1));
        Fov._sprintFOV = LocalFOVData(72.0f, 0.6f, eng::AnimationCurve::EaseInOut(0, 0, 1, 1));
        Fov._characterSelectFOV = LocalFOVData(35.0f, 0.8f, eng::AnimationCurve::EaseInOut(0, 0, 1, 1));
    }
};

// Created on the first call and kept afterwards, so the player's movement data and the camera's
// field of view data come from the same object and their addresses stay valid.
DemoTuning& Tuning() {
    static DemoTuning tuning;
    return tuning;
}

// Position and scale are local to the parent. The scale would also stretch anything attached below
// the piece, so joints such as the chest and neck are separate unscaled objects and pieces are
// only hung on them as leaves.
eng::GameObject* Piece(const std::string& name, eng::Transform* parent, eng::PrimitiveType type,
                       glm::vec3 position, glm::vec3 scale, glm::vec4 color) {
    eng::GameObject* object = eng::GameObject::Create(name, parent);
    object->GetTransform().SetLocalPosition(position);
    object->GetTransform().SetLocalScale(scale);
    eng::MeshRenderer::AddPrimitive(*object, type, color);
    return object;
}

// The position is the block's centre, so a block resting on the ground needs half its height as y:
// the crate 1.5 high sits at 0.75. The yard is 1 thick and centred at -0.5, which puts its top at
// 0.
void Block(const std::string& name, glm::vec3 centre, glm::vec3 size, glm::vec4 color) {
    eng::GameObject* object = Piece(name, nullptr, eng::PrimitiveType::Box, centre, size, color);
    // The player's controller and ground detector are both masked to this layer, so a block on
    // another layer would be left out of both.
    object->SetLayer(Layers::Ground);
    // The collider's size is in local units of the scaled block.
    object->AddComponent<eng::BoxCollider>()->SetSize({1, 1, 1});
}

// Returns the animator's states and parameters; it is unrelated to the physics component
// eng::CharacterController that BuildPlayer adds.
std::shared_ptr<eng::AnimatorController> CharacterController() {
    auto controller = std::make_shared<eng::AnimatorController>();
    controller->Parameters = {{"VelocityX", eng::AnimatorParameterType::Float, 0.0f},
                              {"VelocityZ", eng::AnimatorParameterType::Float, 0.0f}};
    eng::AnimatorLayer base;
    base.Name = "Base";
    for (const char* name : {"Idle", "Moving", "Sprinting", "None"}) base.States.push_back({name, 1.0f});
    controller->Layers = {base};
    return controller;
}

// The root stands at ground level and the parts are raised from it, so callers pass a position
// with y = 0. No movement is assigned, but the Character component makes it something the crowd
// trigger can report.
void Bystander(glm::vec3 position) {
    eng::GameObject* object = eng::GameObject::Create("Bystander");
    object->SetLayer(Layers::Characters);
    object->GetTransform().SetPosition(position);
    Piece("Body", &object->GetTransform(), eng::PrimitiveType::Capsule, {0, 0.9f, 0}, {0.8f, 0.9f, 0.8f},
          BYSTANDER);
    Piece("Head", &object->GetTransform(), eng::PrimitiveType::Sphere, {0, 1.95f, 0}, {0.45f, 0.45f, 0.45f},
          SKIN);
    auto* collider = object->AddComponent<eng::CapsuleCollider>();
    // Same offset as the body piece, so the collider and the visible capsule share a centre.
    collider->SetCenter({0, 0.9f, 0});
    object->AddComponent<Character>();
}

// Plays at once but has a rate of 0, so nothing is emitted until the rate is raised. BuildPlayer
// hands it to MovementSmoke with emission limits of 0 and 3.
eng::ParticleSystem* Smoke(eng::Transform* parent) {
    eng::GameObject* object = eng::GameObject::Create("Smoke", parent);
    // Slightly above the ground and behind the parent's origin; being a child, it stays behind
    // when the parent turns.
    object->GetTransform().SetLocalPosition({0, 0.1f, -0.3f});
    auto* smoke = object->AddComponent<eng::ParticleSystem>();
    smoke->Looping = true;
    smoke->RateOverTime = 0.0f;
    smoke->StartLifetime = 0.9f;
    smoke->StartSpeed = 0.6f;
    smoke->ConeAngle = 40.0f;
    smoke->Gravity = -0.4f;  // drifts up
    smoke->StartColor = {0.85f, 0.82f, 0.75f, 0.7f};
    smoke->MaxParticles = 300;
    smoke->Play();
    return smoke;
}

// Returns the root system, whose own rate is 0; the visible particles come from the child. Neither
// system is started here, and the root goes to SprintParticles.
eng::ParticleSystem* SprintBurst(eng::Transform* parent) {
    eng::GameObject* object = eng::GameObject::Create("SprintBurst", parent);
    object->GetTransform().SetLocalPosition({0, 0.6f, 0});
    auto* root = object->AddComponent<eng::ParticleSystem>();
    root->RateOverTime = 0.0f;
    // The emitter sprays along its parent's forward axis (its own up turned forward).
    eng::GameObject* spray = eng::GameObject::Create("Spray", &object->GetTransform());
    spray->GetTransform().SetLocalEulerAngles({90, 0, 0});
    auto* burst = spray->AddComponent<eng::ParticleSystem>();
    burst->Duration = 0.3f;
    // One run of 0.3 seconds gives these 24 at once plus 40 * 0.3 = 12 over time, about 36
    // particles.
    burst->Burst = 24;
    burst->RateOverTime = 40.0f;
    burst->StartLifetime = 0.6f;
    burst->StartSpeed = 5.0f;
    burst->ConeAngle = 20.0f;
    burst->StartSize = 0.25f;
    burst->StartColor = {1.0f, 0.85f, 0.3f, 0.9f};
    return root;
}

// Works from the physics body through the model and movement to the effects, and adds Player last,
// since each step stores pointers to components made in earlier ones. Moving a block up would use
// a component before it exists.
Player* BuildPlayer() {
    DemoTuning& tuning = Tuning();
    eng::GameObject* hero = eng::GameObject::Create("TemplatePlayer");
    hero->SetLayer(Layers::Characters);
    auto* controller = hero->AddComponent<eng::CharacterController>();
    controller->SetRadius(0.4f);
    controller->SetHeight(1.8f);
    // Half the height is 0.9, so a centre at 0.92 leaves a gap of 0.02 between the capsule's
    // bottom and the root's origin.
    controller->SetCenter({0, 0.92f, 0});
    // The mask holds one bit per layer. Only the ground's bit is set, which leaves out the
    // bystanders on the Characters layer.
    controller->SetCollisionMask(1u << Layers::Ground);
    eng::GameObject* feet = eng::GameObject::Create("GroundDetector", &hero->GetTransform());
    feet->GetTransform().SetLocalPosition({0, 0.2f, 0});
    auto* detector = feet->AddComponent<GroundDetector>();
    detector->_groundLayer = 1u << Layers::Ground;

    // The model: hips carry the spine, the spine the chest and head; the animator and its events sit on it.
    eng::Transform* body = &eng::GameObject::Create("Model", &hero->GetTransform())->GetTransform();
    eng::Transform* spine = &eng::GameObject::Create("Spine", body)->GetTransform();
    spine->SetLocalPosition({0, 0.9f, 0});
    // Attached to the model rather than the spine, so the hips stay put when the spine leans.
    Piece("Hips", body, eng::PrimitiveType::Box, {0, 0.55f, 0}, {0.5f, 0.5f, 0.3f}, SHIRT);
    // Offsets add up along the chain: the spine is at 0.9, the chest at 1.25, the neck at 1.7 and
    // the head's centre at 1.85.
    eng::Transform* chest = &eng::GameObject::Create("Chest", spine)->GetTransform();
    chest->SetLocalPosition({0, 0.35f, 0});
    Piece("Torso", chest, eng::PrimitiveType::Box, {0, 0, 0}, {0.6f, 0.6f, 0.35f}, SHIRT);
    eng::Transform* neck = &eng::GameObject::Create("Neck", chest)->GetTransform();
    neck->SetLocalPosition({0, 0.45f, 0});
    Piece("Head", neck, eng::PrimitiveType::Sphere, {0, 0.15f, 0}, {0.42f, 0.42f, 0.42f}, SKIN);
    // Lies on the positive z side of the head and so shows which way the model faces.
    Piece("Nose", neck, eng::PrimitiveType::Box, {0, 0.15f, 0.22f}, {0.08f, 0.08f, 0.1f}, SKIN);
    auto* engineAnimator = body->GetGameObject().AddComponent<eng::Animator>();
    engineAnimator->SetController(CharacterController());
    auto* events = body->GetGameObject().AddComponent<CharacterAnimatorEvents>();
    auto* visual = body->GetGameObject().AddComponent<CharacterVisual>();
    visual->_animator = engineAnimator;
    visual->_animatorEvents = events;

    auto* movement = hero->AddComponent<TemplateCharacterMovement>();
    movement->_rotationMesh = body;
    movement->_charaterController = controller;
    movement->_groundDetector = detector;
    // The movement's OnConstructed passes both data pointers on to the sprint, so they have to be
    // set before it runs.
    movement->_sprintMovementData = &tuning.Sprint;
    movement->_defaultMovementData = &tuning.Normal;
    movement->_sprint._timeToStartSprint = 1.0f;
    movement->SetMovementData(&tuning.Normal);

    auto* animator = hero->AddComponent<CharacterDirectionAnimator>();
    animator->SetAnimatorAndEvents(engineAnimator, events);
    animator->_actorMovement = movement;

    // Lean into turns down the chain and pitch with the slope; lean forward on a stop.
    auto* bones = body->GetGameObject().AddComponent<BoneMovementRotation>();
    bones->_characterMovement = movement;
    BoneRotation chestTurn;
    chestTurn._boneToRotate = chest;
    chestTurn._resultRotationAxis = {0, 0.6f, -0.4f};
    chestTurn._minAngle = -25.0f;
    chestTurn._maxAngle = 25.0f;
    // Copied after the limits are set, so the neck also gets -25 to 25 degrees; only its bone and
    // axis differ.
    BoneRotation neckTurn = chestTurn;
    neckTurn._boneToRotate = neck;
    neckTurn._resultRotationAxis = {0, 1, 0};
    // The order matters: each bone receives the angle left over by the one before it, so the chest
    // turns first and the neck takes the rest. The list stores copies, so later changes to the two
    // locals would have no effect.
    bones->_boneRotations = {chestTurn, neckTurn};
    auto* spineRotation = body->GetGameObject().AddComponent<SpineRotation>();
    spineRotation->_spineBoneRotation._boneToRotate = spine;
    spineRotation->_spineBoneRotation._resultRotationAxis = {1, 0, 0};
    spineRotation->_stopAnimation._maxStopAnimationRotation = {18, 0, 0};

    auto* smoke = hero->AddComponent<MovementSmoke>();
    smoke->_particles = Smoke(body);
    smoke->_movement = movement;
    smoke->_minSpeedEmission = 0.0f;
    smoke->_maxSpeedEmission = 3.0f;
    auto* sprintParticles = hero->AddComponent<SprintParticles>();
    sprintParticles->_directionMovement = movement;
    sprintParticles->_particles = SprintBurst(&hero->GetTransform());

    auto* player = hero->AddComponent<Player>();
    player->_movement = movement;
    player->_characterAnimator = animator;
    player->_characterVisual = visual;
    player->_colliders = {controller};
    eng::GameObject* near = eng::GameObject::Create("CrowdTrigger", &hero->GetTransform());
    near->SetLayer(Layers::CharactersTrigger);
    auto* sphere = near->AddComponent<eng::SphereCollider>();
    sphere->SetIsTrigger(true);
    // From the origin the nearest bystander is about 6.3 away, so the crowd starts empty. The pair
    // at (-6, 0, 2) and (-7, 0, 5) stand about 3.2 apart, so midway between them both are within
    // reach and the slowdown's default settings give a target of 0.75.
    sphere->SetRadius(2.5f);
    auto* crowd = near->AddComponent<CharacterTrigger>();
    crowd->AddItemToIgnore(player);  // its own body stands inside the volume
    player->_closestCharactersTrigger = crowd;
    return player;
}

// The rendering camera and the rig are separate objects: the camera carries the brain that blends
// views, and the rig holds the two virtual cameras and the aim point. The controller receives all
// of them by pointer.
CameraController* BuildCameraRig() {
    eng::GameObject* cameraObject = eng::GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    auto* camera = cameraObject->AddComponent<eng::Camera>();
    camera->BackgroundColor = {0.55f, 0.7f, 0.88f, 1.0f};
    cameraObject->AddComponent<eng::CameraBrain>()->DefaultBlend = 0.8f;
    auto* provider = cameraObject->AddComponent<DefaultMainCameraProvider>();

    eng::GameObject* rig = eng::GameObject::Create("CameraRig");
    auto* controller = rig->AddComponent<CameraController>();
    controller->_mainCameraProvider = provider;
    controller->_fovData = &Tuning().Fov;
    auto* ghost =
        eng::GameObject::Create("GhostTarget", &rig->GetTransform())->AddComponent<CameraGhostTarget>();
    // The aim point must outrun the sprint (10 units a second), or the character leaves the view.
    ghost->_moveToTargetSpeed = 14.0f;
    ghost->_smoothTime = 0.35f;
    ghost->_maxOffsetFromMoveDirection = 3.0f;
    controller->_cameraGhostTarget = ghost;
    auto* follow =
        eng::GameObject::Create("FollowCamera", &rig->GetTransform())->AddComponent<eng::VirtualCamera>();
    follow->FollowOffset = {0, 7, -9};
    follow->Damping = 0.25f;
    auto* show =
        eng::GameObject::Create("ShowTargetCamera", &rig->GetTransform())->AddComponent<eng::VirtualCamera>();
    // About 7.1 units from its target and off to one side, against about 11.4 for the follow
    // camera at (0, 7, -9).
    show->FollowOffset = {4, 3, -5};
    controller->_followCharacterCamera = follow;
    controller->_showTargetCamera = show;
    return controller;
}

}  // namespace

// Hands over Build as a function pointer; no object is created by this call itself.
void CharacterDemoBuilder::Register() {
    eng::SceneManager::RegisterScene(SCENE_INDEX, SCENE_NAME, &Build);
}

void CharacterDemoBuilder::Build(eng::Scene&) {
    eng::GameObject* sun = eng::GameObject::Create("Directional Light");
    sun->GetTransform().SetEulerAngles({50, 30, 0});
    sun->AddComponent<eng::Light>()->Intensity = 1.0f;
    Block("Yard", {0, -0.5f, 0}, {240, 1, 240}, YARD);
    Block("Crate", {6, 0.5f, 8}, {2, 1, 2}, CRATE);
    Block("Crate", {-7, 0.75f, 12}, {3, 1.5f, 2}, CRATE);
    Block("Step", {-14, 0.4f, 20}, {8, 0.8f, 6}, CRATE);
    for (glm::vec3 position :
         {glm::vec3(-6, 0, 2), glm::vec3(-7, 0, 5), glm::vec3(7, 0, -3), glm::vec3(6, 0, 12)})
        Bystander(position);

    Player* player = BuildPlayer();
    CameraController* rig = BuildCameraRig();
    eng::Joystick* joystick = BuildOnScreenStick("DemoHud");

    // All three references must be filled before InstallBindings, which skips the empty ones. It
    // also asks the player for its movement, which BuildPlayer has already assigned.
    PlayerControllerInstaller installer;
    installer.joystick = joystick;
    installer.player = player;
    installer.cameraController = rig;
    // Lives only until Build returns. The components keep the plain pointers taken from it below,
    // so the bound objects must be owned elsewhere, not by the container.
    eng::Container container;
    installer.InstallBindings(container);

    // What the container injects: the entry point gets the player and the rig, the input its stick and
    // the player's direction movement (none when the player moves some other way).
    auto* entry = eng::GameObject::Create("DemoSceneEntryPoint")->AddComponent<DemoSceneEntryPoint>();
    entry->Construct(container.Resolve<Player>().get(), container.Resolve<CameraController>().get());
    auto* input = player->GetGameObject().AddComponent<PlayerJoystickInput>();
    // Either result may be null: without a stick the input falls back to the keyboard axes, and
    // without a movement its Update returns early.
    input->Construct(container.TryResolve<eng::Joystick>().get(),
                     container.TryResolve<CharacterDirectionMovement>().get());
}

#include "level/hero/WallHeroBuilder.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "frame/input/JoystickRebooter.h"
#include "level/hero/HeroCameraFollow.h"
#include "level/hero/WallHero.h"
#include "movement/mover/CharacterDirectionMovement.h"
#include "movement/mover/GroundDetector.h"
#include "movement/utils/Layers.h"
#include "movement/utils/OnScreenStick.h"

namespace {

const glm::vec4 TUNIC{0.18f, 0.42f, 0.72f, 1.0f};
const glm::vec4 SKIN{0.93f, 0.76f, 0.6f, 1.0f};
const glm::vec4 HOOD{0.16f, 0.3f, 0.18f, 1.0f};
const glm::vec4 WOOD{0.5f, 0.3f, 0.14f, 1.0f};
const glm::vec4 STRING{0.92f, 0.9f, 0.82f, 1.0f};

eng::GameObject* Part(const std::string& name, eng::Transform* parent, eng::PrimitiveType type,
                      glm::vec3 position, glm::vec3 scale, glm::vec4 color,
                      glm::vec3 euler = glm::vec3(0.0f)) {
    eng::GameObject* object = eng::GameObject::Create(name, parent);
    object->GetTransform().SetLocalPosition(position);
    object->GetTransform().SetLocalEulerAngles(euler);
    object->GetTransform().SetLocalScale(scale);
    eng::MeshRenderer::AddPrimitive(*object, type, color);
    return object;
}

// Body, head with a hood, and a bow held on the left side; the body faces +z.
eng::Transform* BuildBody(eng::Transform* root) {
    eng::Transform* body = &eng::GameObject::Create("Body", root)->GetTransform();
    Part("Torso", body, eng::PrimitiveType::Capsule, {0, 0.8f, 0}, {0.8f, 0.8f, 0.8f}, TUNIC);
    Part("Head", body, eng::PrimitiveType::Sphere, {0, 1.85f, 0}, {0.5f, 0.5f, 0.5f}, SKIN);
    Part("Hood", body, eng::PrimitiveType::Sphere, {0, 1.93f, -0.05f}, {0.56f, 0.44f, 0.56f}, HOOD);
    eng::Transform* bow = &eng::GameObject::Create("Bow", body)->GetTransform();
    bow->SetLocalPosition({-0.45f, 1.1f, 0.35f});
    Part("Grip", bow, eng::PrimitiveType::Box, {0, 0, 0.08f}, {0.08f, 0.3f, 0.08f}, WOOD);
    Part("UpperLimb", bow, eng::PrimitiveType::Box, {0, 0.38f, 0.02f}, {0.06f, 0.5f, 0.06f}, WOOD,
         {-20, 0, 0});
    Part("LowerLimb", bow, eng::PrimitiveType::Box, {0, -0.38f, 0.02f}, {0.06f, 0.5f, 0.06f}, WOOD,
         {20, 0, 0});
    Part("String", bow, eng::PrimitiveType::Box, {0, 0, -0.08f}, {0.015f, 1.1f, 0.015f}, STRING);
    return body;
}

// The stick, hidden by the rebooter while a scene starts.
eng::Joystick* BuildJoystick() {
    eng::Joystick* joystick = BuildOnScreenStick("Hud");
    eng::Transform& area = joystick->GetGameObject().GetTransform();
    auto* rebooter = area.GetParent()->GetGameObject().AddComponent<JoystickRebooter>();
    rebooter->_joystickArea = &area;
    rebooter->_joystick = joystick;
    return joystick;
}

}  // namespace

WallHero* WallHeroBuilder::Build(std::shared_ptr<MovementData> movementData) {
    eng::GameObject* hero = eng::GameObject::Create("Player");
    hero->SetTag("Player");
    hero->SetLayer(Layers::Characters);
    hero->GetTransform().SetPosition(START_POSITION);

    auto* controller = hero->AddComponent<eng::CharacterController>();
    controller->SetRadius(0.4f);
    controller->SetHeight(1.9f);
    controller->SetCenter({0, 0.97f, 0});
    controller->SetCollisionMask(1u << Layers::Ground);

    eng::GameObject* feet = eng::GameObject::Create("GroundDetector", &hero->GetTransform());
    feet->GetTransform().SetLocalPosition({0, 0.2f, 0});
    auto* detector = feet->AddComponent<GroundDetector>();
    detector->_groundLayer = 1u << Layers::Ground;

    auto* movement = hero->AddComponent<CharacterDirectionMovement>();
    movement->_rotationMesh = BuildBody(&hero->GetTransform());
    movement->_charaterController = controller;
    movement->_groundDetector = detector;
    movement->_joystick = BuildJoystick();

    auto* wallHero = hero->AddComponent<WallHero>();
    wallHero->Movement = movement;
    wallHero->Data = std::move(movementData);

    if (eng::Camera* camera = eng::Camera::Main()) {
        auto* follow = camera->GetGameObject().AddComponent<HeroCameraFollow>();
        follow->Target = &hero->GetTransform();
        follow->Snap();
    }
    return wallHero;
}

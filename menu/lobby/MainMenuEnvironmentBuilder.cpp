/*
 * Builds the scenery behind the menu from coloured primitives: a forest place at the origin and a
 * winter place shifted along x. Each place gets a camera point with the same offset, and the
 * controller receives both points keyed by environment type. The main camera is hung under a lift
 * object, so moving the lift between points changes the place in view without touching the
 * camera's own framing.
 */
#include "menu/lobby/MainMenuEnvironmentBuilder.h"

#include <iterator>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "menu/lobby/MainMenuEnvironmentController.h"

namespace {

const glm::vec4 BARK{0.36f, 0.25f, 0.16f, 1.0f};
const glm::vec4 LEAVES{0.2f, 0.42f, 0.2f, 1.0f};
const glm::vec4 DARK_LEAVES{0.14f, 0.32f, 0.17f, 1.0f};
const glm::vec4 SNOW{0.92f, 0.95f, 1.0f, 1.0f};
const glm::vec4 ICE_STONE{0.62f, 0.66f, 0.74f, 1.0f};
const glm::vec4 DARK_ICE_STONE{0.48f, 0.52f, 0.6f, 1.0f};
const glm::vec4 FROSTED_PINE{0.3f, 0.45f, 0.45f, 1.0f};

void Piece(const std::string& name, eng::Transform* parent, eng::PrimitiveType type, glm::vec3 position,
           glm::vec3 scale, glm::vec4 color) {
    // Position and scale are local to `parent`, so a whole place can be moved by its root.
    eng::GameObject* object = eng::GameObject::Create(name, parent);
    object->GetTransform().SetLocalPosition(position);
    object->GetTransform().SetLocalScale(scale);
    eng::MeshRenderer::AddPrimitive(*object, type, color);
}

// A tree of a trunk and a stack of shrinking crowns; `top` tints the highest crown (snow on the pines).
void Tree(eng::Transform* parent, glm::vec3 at, float height, glm::vec4 crown, glm::vec4 top) {
    Piece("Trunk", parent, eng::PrimitiveType::Cylinder, at + glm::vec3(0, height * 0.2f, 0),
          {0.35f, height * 0.2f, 0.35f}, BARK);
    for (int i = 0; i < 3; ++i) {
        // Crowns shrink and overlap as they rise. At height 7 the sizes are 3.85, 2.94 and 2.03,
        // centred at 3.15, 4.55 and 5.95, and the last one takes the `top` colour.
        const float size = height * (0.55f - 0.13f * static_cast<float>(i));
        Piece("Crown", parent, eng::PrimitiveType::Sphere, at + glm::vec3(0, height * (0.45f + 0.2f * i), 0),
              {size * 1.6f, size, size * 1.6f}, i == 2 ? top : crown);
    }
}

void ForestPlace(eng::Transform* place) {
    // Behind the wall (crowns over the battlements) and at the field's sides, clear of the view of the wall.
    const glm::vec3 trees[] = {{-11, 0, -6}, {-5, 0, -9}, {4, 0, -7}, {9, 0, -10}, {-21, 0, 7}, {21, 0, 9}};
    // Heights cycle through 7, 8 and 9 and the lower crowns alternate between two greens, so
    // neighbouring trees differ without random numbers.
    for (size_t i = 0; i < std::size(trees); ++i)
        Tree(place, trees[i], 7.0f + static_cast<float>(i % 3), i % 2 ? LEAVES : DARK_LEAVES, LEAVES);
}

void WinterPlace(eng::Transform* place) {
    // Raised slightly so that it does not share a plane with a surface at y = 0.
    Piece("Snow", place, eng::PrimitiveType::Plane, {0, 0.02f, 20}, {8, 1, 6}, SNOW);
    Piece("Body", place, eng::PrimitiveType::Box, {0, 2, 0}, {40, 4, 3}, ICE_STONE);
    // The body's top is at 2 + 2 = 4, so a slab 0.2 thick centred at 4.1 rests exactly on it. Its
    // depth of 3.1 lets it stick out a little over the 3 of the body.
    Piece("SnowOnTop", place, eng::PrimitiveType::Box, {0, 4.1f, 0}, {40, 0.2f, 3.1f}, SNOW);
    // A step of 2 with merlons 1 wide leaves gaps of 1, from -19 to 19 along the 40 wide wall. At
    // z = 1.2 and 0.6 deep, their front is flush with the wall's at 1.5.
    for (int i = -19; i <= 19; i += 2)
        Piece("Merlon", place, eng::PrimitiveType::Box, {static_cast<float>(i), 4.5f, 1.2f}, {1, 1, 0.6f},
              ICE_STONE);
    for (float x : {-14.0f, 0.0f, 14.0f}) {
        Piece("Tower", place, eng::PrimitiveType::Cylinder, {x, 3.5f, 0}, {4, 3.5f, 4}, DARK_ICE_STONE);
        Piece("TowerSnow", place, eng::PrimitiveType::Cylinder, {x, 7.3f, 0}, {4.6f, 0.4f, 4.6f}, SNOW);
    }
    const glm::vec3 pines[] = {{-10, 0, -7}, {-3, 0, -9}, {6, 0, -6}, {-21, 0, 8}, {21, 0, 8}};
    for (const glm::vec3& at : pines) Tree(place, at, 8.0f, FROSTED_PINE, SNOW);
}

// The point has no parent, so its position is in world space, as the lift's is.
eng::Transform* CameraPoint(const std::string& name, glm::vec3 position) {
    eng::GameObject* point = eng::GameObject::Create(name);
    point->GetTransform().SetPosition(position);
    return &point->GetTransform();
}

}  // namespace

MainMenuEnvironmentController* MainMenuEnvironmentBuilder::Build() {
    eng::GameObject* root = eng::GameObject::Create("MainMenuEnvironment");
    ForestPlace(&eng::GameObject::Create("Forest", &root->GetTransform())->GetTransform());
    eng::GameObject* winter = eng::GameObject::Create("Winter", &root->GetTransform());
    // The winter pieces are placed relative to this root. The same offset must be used for the
    // winter camera point below, or the camera would stop beside the scene.
    winter->GetTransform().SetPosition({WINTER_OFFSET_X, 0, 0});
    WinterPlace(&winter->GetTransform());

    auto* controller = root->AddComponent<MainMenuEnvironmentController>();
    controller->_availableEnvironment = {
        {EnvironmentType::Forest, eng::Ref<eng::Transform>(CameraPoint("ForestCameraPoint", {0, 0, 0}))},
        {EnvironmentType::Winter,
         eng::Ref<eng::Transform>(CameraPoint("WinterCameraPoint", {WINTER_OFFSET_X, 0, 0}))},
    };
    // The lift starts at the forest's point; the camera rides on it with its own framing kept.
    eng::GameObject* lift = eng::GameObject::Create("CameraLift");
    controller->_cameraLift = eng::Ref<eng::Transform>(&lift->GetTransform());
    // Passing true keeps the camera's world pose when it is attached. With no main camera the lift
    // still exists, but carries nothing.
    if (eng::Camera* camera = eng::Camera::Main())
        camera->GetTransform().SetParent(&lift->GetTransform(), true);
    return controller;
}

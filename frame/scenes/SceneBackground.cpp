/*
 * Builds the scenery of the two scenes from coloured primitives, a camera and one light. The menu
 * gets the full wall and a title canvas, while the game scene gets only the ground beneath its own
 * wall. Nothing looks for existing objects, so a second call in the same scene would add a second
 * set.
 */
#include "frame/scenes/SceneBackground.h"

#include <initializer_list>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "frame/uikit/SafeAreaLayout.h"

namespace {

const glm::vec4 STONE{0.55f, 0.53f, 0.5f, 1.0f};
const glm::vec4 DARK_STONE{0.4f, 0.38f, 0.37f, 1.0f};
const glm::vec4 GRASS{0.28f, 0.45f, 0.24f, 1.0f};

// Position and scale are relative to the parent; a null parent puts the piece at the top level.
eng::GameObject* Piece(const std::string& name, eng::Transform* parent, eng::PrimitiveType type,
                       glm::vec3 position, glm::vec3 scale, glm::vec4 color) {
    eng::GameObject* object = eng::GameObject::Create(name, parent);
    object->GetTransform().SetLocalPosition(position);
    object->GetTransform().SetLocalScale(scale);
    eng::MeshRenderer::AddPrimitive(*object, type, color);
    return object;
}

void MainCamera(glm::vec3 position, glm::vec3 lookAt, glm::vec4 sky, float fieldOfView) {
    eng::GameObject* object = eng::GameObject::Create("Main Camera");
    object->SetTag("MainCamera");
    // The position is set first because the direction of LookAt depends on where the camera
    // stands.
    object->GetTransform().SetPosition(position);
    object->GetTransform().LookAt(lookAt);
    auto* camera = object->AddComponent<eng::Camera>();
    camera->BackgroundColor = sky;
    camera->FieldOfView = fieldOfView;
}

void Sun(glm::vec3 euler) {
    eng::GameObject* object = eng::GameObject::Create("Directional Light");
    object->GetTransform().SetEulerAngles(euler);
    object->AddComponent<eng::Light>()->Intensity = 1.0f;
}

void Ground() {
    Piece("Ground", nullptr, eng::PrimitiveType::Plane, {0, 0, 20}, {8, 1, 6}, GRASS);
}

// The wall along x at z = 0: a long block with battlements on the field side, and towers.
void Wall(std::initializer_list<float> towers) {
    eng::Transform* wall = &eng::GameObject::Create("Wall")->GetTransform();
    // Wall brings its own ground, so a caller must not add Ground as well.
    Ground();
    Piece("Body", wall, eng::PrimitiveType::Box, {0, 2, 0}, {40, 4, 3}, STONE);
    // Across the depth, the walkway covers z from -1.5 to 0.9 and the merlons 0.9 to 1.5, which
    // together fill the body's 3 units.
    Piece("Walkway", wall, eng::PrimitiveType::Box, {0, 4.05f, -0.3f}, {40, 0.1f, 2.4f}, DARK_STONE);
    // Gives 20 merlons at odd x, each 1 wide with gaps of 1; the outermost end at 19.5, just
    // inside the body's edge at 20.
    for (int i = -19; i <= 19; i += 2) {
        Piece("Merlon", wall, eng::PrimitiveType::Box, {static_cast<float>(i), 4.5f, 1.2f}, {1, 1, 0.6f},
              STONE);
    }
    for (float x : towers) {
        Piece("Tower", wall, eng::PrimitiveType::Cylinder, {x, 3.5f, 0}, {4, 3.5f, 4}, DARK_STONE);
        // The cap is wider than the shaft, 4.6 against 4, so it overhangs all round.
        Piece("TowerTop", wall, eng::PrimitiveType::Cylinder, {x, 7.2f, 0}, {4.6f, 0.3f, 4.6f}, STONE);
    }
}

}  // namespace

void SceneBackground::BuildMainMenu() {
    // Stands on the field side at z = 22 and looks back, so the battlements face the viewer.
    MainCamera({6, 3, 22}, {0, 4, 0}, {0.36f, 0.46f, 0.66f, 1.0f}, 55.0f);
    Sun({50, 150, 0});
    Wall({-14.0f, 0.0f, 14.0f});
    eng::Canvas* canvas = eng::UiFactory::CreateCanvas("MenuBackground", -10);
    eng::Image* shade =
        eng::UiFactory::CreateImage("Shade", &canvas->GetTransform(), "Gradient", {0, 0, 0, 0.35f});
    // The anchors stretch the shade over the full width and the top 30 percent of the canvas,
    // whatever its size.
    eng::UiFactory::Place(shade->GetRectTransform(), {0, 0.7f}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    // Keeps the decoration from catching presses meant for something else.
    shade->RaycastTarget = false;
    // The title keeps clear of notches and bars: it sits in the safe area.
    eng::RectTransform* safe = SafeAreaLayout::CreatePanel("SafeArea", &canvas->GetTransform());
    eng::Label* title = eng::UiFactory::CreateLabel("Title", safe, "<b>Wall Watch</b>", 120.0f,
                                                    {1.0f, 0.92f, 0.7f, 1.0f}, {1000, 200});
    // Hangs the title from the top centre of the safe area, 220 units down, so it spans 220 to
    // 420. The cast to a reference throws if the label has no RectTransform.
    eng::UiFactory::Place(dynamic_cast<eng::RectTransform&>(title->GetTransform()), {0.5f, 1}, {0.5f, 1},
                          {0.5f, 1}, {0, -220}, {1000, 200});
}

void SceneBackground::BuildGameScene() {
    // Looks from behind and above the wall line, z = -9, out over the field towards z = 12.
    MainCamera({0, 12, -9}, {0, 0, 12}, {0.5f, 0.66f, 0.85f, 1.0f}, 60.0f);
    Sun({45, 30, 0});
    // The wall itself, with its towers and improvements, is the game scene's own.
    Ground();
}

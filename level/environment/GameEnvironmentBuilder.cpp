/*
 * Builds a forest and a winter environment from primitive shapes and lists both in one environment
 * controller. BuildLook lays out ground, trees and props with the colours of a Palette, attaches
 * an EnvironmentLook and leaves the result hidden. Showing one of them later lets its
 * EnvironmentLook apply the matching sky, fog and sunlight. All positions come from fixed formulas
 * and Jitter, so the layout depends on the order of the calls and on nothing outside.
 */
#include "level/environment/GameEnvironmentBuilder.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "level/GameEnvironmentController.h"
#include "level/GameSceneObjectsMaster.h"
#include "level/environment/EnvironmentLook.h"

namespace {

// Both palettes are filled by position, so a reordered or inserted field shifts colours without a
// compile error. Change the struct and the two constants together.
struct Palette {
    glm::vec4 Ground;
    glm::vec4 Path;
    glm::vec4 Trunk;
    glm::vec4 Needles;
    glm::vec4 NeedleTips;  // the snow caps in winter, a lighter green in the forest
    glm::vec4 Bush;
    glm::vec4 Rock;
};

const Palette FOREST{{0.3f, 0.52f, 0.24f, 1.0f},  {0.42f, 0.5f, 0.27f, 1.0f},  {0.42f, 0.28f, 0.16f, 1.0f},
                     {0.13f, 0.36f, 0.17f, 1.0f}, {0.22f, 0.48f, 0.22f, 1.0f}, {0.2f, 0.44f, 0.18f, 1.0f},
                     {0.5f, 0.5f, 0.48f, 1.0f}};
const Palette WINTER{{0.9f, 0.93f, 0.97f, 1.0f},  {0.8f, 0.85f, 0.92f, 1.0f}, {0.36f, 0.26f, 0.2f, 1.0f},
                     {0.12f, 0.27f, 0.22f, 1.0f}, {0.96f, 0.98f, 1.0f, 1.0f}, {0.86f, 0.9f, 0.96f, 1.0f},
                     {0.6f, 0.66f, 0.74f, 1.0f}};

// Position and scale are local to the parent, so pieces of a scaled parent, such as a pine, grow
// with it.
eng::GameObject* Piece(const std::string& name, eng::Transform* parent, eng::PrimitiveType type,
                       glm::vec3 position, glm::vec3 scale, glm::vec4 color) {
    eng::GameObject* object = eng::GameObject::Create(name, parent);
    object->GetTransform().SetLocalPosition(position);
    object->GetTransform().SetLocalScale(scale);
    eng::MeshRenderer::AddPrimitive(*object, type, color);
    return object;
}

// A pine of stacked, narrowing tiers; `size` scales it.
void Pine(eng::Transform* parent, glm::vec3 at, float size, const Palette& palette) {
    eng::Transform* tree = &eng::GameObject::Create("Pine", parent)->GetTransform();
    tree->SetLocalPosition(at);
    tree->SetLocalScale(glm::vec3(size));
    Piece("Trunk", tree, eng::PrimitiveType::Cylinder, {0, 0.7f, 0}, {0.35f, 0.7f, 0.35f}, palette.Trunk);
    for (int tier = 0; tier < 3; ++tier) {
        // The tiers are 2.2, 1.6 and 1.0 wide at heights 1.6, 2.6 and 3.6, before the tree's own
        // scale. Each cap has 0.8 of its tier's width, so the lowest is 1.76 wide. A fourth tier
        // would be 0.4 wide and sit above the top sphere at 4.3.
        const float width = 2.2f - 0.6f * static_cast<float>(tier);
        const float y = 1.6f + 1.0f * static_cast<float>(tier);
        Piece("Tier", tree, eng::PrimitiveType::Cylinder, {0, y, 0}, {width, 0.45f, width}, palette.Needles);
        Piece("TierTop", tree, eng::PrimitiveType::Cylinder, {0, y + 0.47f, 0},
              {width * 0.8f, 0.08f, width * 0.8f}, palette.NeedleTips);
    }
    Piece("Top", tree, eng::PrimitiveType::Sphere, {0, 4.3f, 0}, {0.5f, 0.7f, 0.5f}, palette.NeedleTips);
}

// A repeatable spread of positions: no random source, so every build of the scene looks the same.
float Jitter(int i, float amplitude) {
    // The sine is halved, so the result stays within half the amplitude on either side of zero: an
    // amplitude of 2 gives -1 to 1. The same i gives the same offset.
    return amplitude * static_cast<float>(std::sin(static_cast<double>(i) * 12.9898) * 0.5);
}

eng::GameObject* BuildLook(eng::Transform* holder, const char* name, const Palette& palette, bool winter) {
    eng::GameObject* root = eng::GameObject::Create(name, holder);
    eng::Transform* parent = &root->GetTransform();
    // Ground over the whole field and behind the wall, just above the plain ground.
    Piece("Ground", parent, eng::PrimitiveType::Plane, {0, 0.02f, 20}, {12, 1, 8}, palette.Ground);
    // A worn track the units come down, from the spawn line to the wall.
    Piece("Track", parent, eng::PrimitiveType::Plane, {0, 0.03f, 21}, {2.2f, 1, 3.6f}, palette.Path);
    // Trees on both flanks of the field and a wood line behind the spawn line.
    int index = 0;
    // The running index gives each Jitter call its own number, starting at 1. Adding or removing a
    // call shifts the offsets of everything placed after it. Each statement raises the index at
    // most once, so the numbering doesn't depend on the order in which arguments are evaluated.
    for (float side : {-1.0f, 1.0f}) {
        for (int row = 0; row < 7; ++row) {
            const float z = 6.0f + 6.5f * static_cast<float>(row) + Jitter(++index, 2.0f);
            // Even rows stand about 19 from the middle and odd rows about 23.5, each give or take
            // 2, which staggers the trees. No trunk comes closer than 17.
            const float x = side * (19.0f + Jitter(++index, 4.0f) + (row % 2 == 0 ? 0.0f : 4.5f));
            Pine(parent, {x, 0, z}, 1.1f + 0.25f * static_cast<float>(row % 3), palette);
        }
    }
    // Ten pines run from x = -27 to 27 in steps of 6, at a depth of about 47. The last flank row
    // stands near 45, so the line closes the field behind both flanks.
    for (int column = 0; column < 10; ++column) {
        const float x = -27.0f + 6.0f * static_cast<float>(column) + Jitter(++index, 2.0f);
        Pine(parent, {x, 0, 47.0f + Jitter(++index, 3.0f)}, 1.3f + 0.2f * static_cast<float>(column % 3),
             palette);
    }
    // Bushes (snow drifts in winter) and rocks along the track.
    for (int i = 0; i < 10; ++i) {
        // Even numbers go left and odd ones right, about 14 from the middle. The depth runs from 8
        // to 39.5, so neighbours on one side are 7 apart.
        const float side = i % 2 == 0 ? -1.0f : 1.0f;
        const glm::vec3 at{side * (14.0f + Jitter(++index, 2.5f)), 0.0f, 8.0f + 3.5f * static_cast<float>(i)};
        const float size = 0.9f + 0.3f * static_cast<float>(i % 3);
        Piece(winter ? "Drift" : "Bush", parent, eng::PrimitiveType::Sphere,
              at + glm::vec3(0, 0.2f * size, 0), {1.6f * size, 0.8f * size, 1.3f * size}, palette.Bush);
        // The offset is against the side, so each rock lies 1.6 nearer the middle than its bush: a
        // bush at x = 14 gets a rock at 12.4.
        Piece("Rock", parent, eng::PrimitiveType::Sphere, at + glm::vec3(side * -1.6f, 0.2f, 1.0f),
              {0.8f, 0.5f, 0.7f}, palette.Rock);
    }
    // The puddles stand at x = -16, -5.5, 5 and 15.5. Their height of 0.04 is just above the
    // track's 0.03, which keeps them from being buried in it.
    if (winter) {
        // Frozen puddles on the field and snow on the wall's battlements.
        for (int i = 0; i < 4; ++i)
            Piece("FrozenPuddle", parent, eng::PrimitiveType::Cylinder,
                  {-16.0f + 10.5f * static_cast<float>(i), 0.04f, 24.0f + Jitter(++index, 6.0f)},
                  {3.0f, 0.02f, 2.0f}, {0.7f, 0.85f, 0.95f, 1.0f});
        // The snow heights and positions are fixed numbers and not read from the wall, so they
        // have to be changed along with it.
        Piece("WallSnow", parent, eng::PrimitiveType::Box, {0, 4.17f, -0.3f}, {40, 0.06f, 2.4f},
              {0.93f, 0.95f, 0.98f, 1.0f});
        for (float x : {-14.0f, 14.0f})
            Piece("TowerSnow", parent, eng::PrimitiveType::Cylinder, {x, 7.55f, 0}, {4.5f, 0.12f, 4.5f},
                  {0.96f, 0.98f, 1.0f, 1.0f});
    } else {
        // Flowers in the meadow.
        for (int i = 0; i < 14; ++i)
            Piece("Flowers", parent, eng::PrimitiveType::Sphere,
                  {(i % 2 == 0 ? -1.0f : 1.0f) * (8.0f + Jitter(++index, 4.0f)), 0.1f,
                   5.0f + 2.8f * static_cast<float>(i)},
                  {0.35f, 0.2f, 0.35f},
                  i % 3 == 0 ? glm::vec4{0.95f, 0.85f, 0.3f, 1} : glm::vec4{0.9f, 0.45f, 0.55f, 1});
    }

    // Both branches set every public value of the look, so its defaults don't show through. Winter
    // fog runs from 22 to 70 and forest fog from 35 to 95, so the distance fades out sooner in
    // winter.
    auto* look = root->AddComponent<EnvironmentLook>();
    if (winter) {
        look->SkyZenith = {0.55f, 0.66f, 0.8f, 1.0f};
        look->SkyHorizon = {0.88f, 0.91f, 0.95f, 1.0f};
        look->FogColor = {0.86f, 0.9f, 0.95f, 1.0f};
        look->FogStart = 22.0f;
        look->FogEnd = 70.0f;
        look->SunColor = {0.86f, 0.92f, 1.0f, 1.0f};
        look->SunIntensity = 0.95f;
        look->ShadowColor = {0.55f, 0.62f, 0.75f, 1.0f};
    } else {
        look->SkyZenith = {0.28f, 0.52f, 0.88f, 1.0f};
        look->SkyHorizon = {0.76f, 0.88f, 0.96f, 1.0f};
        look->FogColor = {0.72f, 0.84f, 0.88f, 1.0f};
        look->FogStart = 35.0f;
        look->FogEnd = 95.0f;
        look->SunColor = {1.0f, 0.95f, 0.82f, 1.0f};
        look->SunIntensity = 1.05f;
        look->ShadowColor = {0.3f, 0.38f, 0.3f, 1.0f};
    }
    // Hidden only after everything is in place; the caller gets a complete but inactive look.
    root->SetActive(false);
    return root;
}

}  // namespace

// Both looks are built up front, so switching areas needs no further building. Another environment
// needs a palette, a BuildLook call and an entry in the list below.
GameEnvironmentController* GameEnvironmentBuilder::Build(GameSceneObjectsMaster* objectsMaster) {
    eng::GameObject* object = eng::GameObject::Create("GameEnvironment");
    auto* controller = object->AddComponent<GameEnvironmentController>();
    controller->_objectsMaster = objectsMaster;
    eng::GameObject* forest = BuildLook(&object->GetTransform(), "Environment_Forest", FOREST, false);
    eng::GameObject* winter = BuildLook(&object->GetTransform(), "Environment_Winter", WINTER, true);
    // The entry ties the type to its root object, and this pairing is the only link between the
    // two.
    controller->_availableEnvironment.push_back({EnvironmentType::Forest, forest});
    controller->_availableEnvironment.push_back({EnvironmentType::Winter, winter});
    return controller;
}

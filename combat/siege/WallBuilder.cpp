/*
 * Assembles the wall from one root object: models, climbing spots, ladder and catapult areas, kill
 * zones and the barricade. Helpers create named children, tag their triggers and give the handlers
 * the points they steer by. Build wires all of this first and calls Initialize on the wall and
 * then on the barricade at the end, so neither starts with references still unset. The two
 * controllers go back to the caller, who binds them.
 */
#include "combat/siege/WallBuilder.h"

#include <string>

#include "combat/siege/BarricadeController.h"
#include "combat/siege/BarricadeDynamicWall.h"
#include "combat/siege/LadderDropAreaHandler.h"
#include "combat/siege/SiegeTemplates.h"
#include "combat/siege/WallController.h"
#include "combat/siege/WallKillZone.h"
#include "combat/siege/WallLadderHandler.h"
#include "combat/siege/models/SiegeModels.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "frame/logging/TagConstantsContainer.h"

namespace {

eng::GameObject* Child(const std::string& name, eng::Transform* parent, const glm::vec3& position) {
    eng::GameObject* object = eng::GameObject::Create(name, parent);
    object->GetTransform().SetLocalPosition(position);
    return object;
}

void Trigger(eng::GameObject* object, const std::string& tag, const glm::vec3& size) {
    object->SetTag(tag);
    auto* box = object->AddComponent<eng::BoxCollider>();
    box->SetSize(size);
    box->SetIsTrigger(true);
}

WallKillZone* KillZone(const std::string& name, eng::Transform* parent, const glm::vec3& centre,
                       const glm::vec3& size) {
    eng::GameObject* object = Child(name, parent, centre);
    // The size travels as the object's scale, with the centre as its position. For the wall's
    // zone, a unit box scaled by {40, 5, 5.2} around {0, 3.6, 0.6} spans y = 1.1 to 6.1 and z =
    // -2.0 to 3.2.
    object->GetTransform().SetLocalScale(size);
    return object->AddComponent<WallKillZone>();
}

void ClimbingSpot(eng::Transform* parent, int index, float x) {
    eng::GameObject* spot =
        Child("ClimbingSpot_" + std::to_string(index), parent, {x, 0, WallBuilder::WALL_FACE_Z});
    auto* handler = spot->AddComponent<WallLadderHandler>();
    eng::Transform* t = &spot->GetTransform();
    handler->_wallClimbPoint_Start = &Child("ClimbStart", t, {0, 0, 0.4f})->GetTransform();
    handler->_wallClimbPoint_Finish = &Child("ClimbExit", t, {0, 4.6f, 0.2f})->GetTransform();
    handler->_teleportOnWallPoint = &Child("OnWall", t, {0, 4.1f, -1.2f})->GetTransform();
    // As wide as the spacing between spots, so neighbouring triggers meet without a gap. It sits
    // directly under the object that holds the WallLadderHandler.
    Trigger(Child("WallEnter", t, {0, 1.0f, 0.9f}), TagConstantsContainer::TAG_WALL_ENETER_AREA,
            {WallBuilder::CLIMB_SPOT_WIDTH, 2.0f, 0.8f});
}

BarricadeController* Barricade(eng::Transform* parent) {
    eng::GameObject* object = Child("Barricade", parent, {0, 0, WallBuilder::BARRICADE_Z});
    auto* controller = object->AddComponent<BarricadeController>();
    eng::GameObject* wallObject = Child("BarricadeWall", &object->GetTransform(), {0, 0, 0});
    auto* wall = wallObject->AddComponent<BarricadeDynamicWall>();
    eng::Transform* w = &wallObject->GetTransform();
    // The three points lead over the barricade: from the field side at z = 0.7, up to 1.75 on top,
    // and down at z = -0.8 behind it.
    wall->_barricadeClimbPoint_Start = &Child("ClimbStart", w, {0, 0, 0.7f})->GetTransform();
    wall->_barricadeClimbPoint_MiddleTop = &Child("ClimbTop", w, {0, 1.75f, 0})->GetTransform();
    wall->_barricadeClimbPoint_Finish = &Child("ClimbFinish", w, {0, 0, -0.8f})->GetTransform();
    eng::Transform* container = &Child("ModelContainer", w, {0, 0, 0})->GetTransform();
    SiegeModels::BuildBarricade(container, WallBuilder::BARRICADE_WIDTH);
    controller->_barricadeModelContainer = container;
    // Climbers find the barricade as the grandparent of its enter area.
    eng::Transform* areas = &Child("Areas", w, {0, 0, 0})->GetTransform();
    // The empty "Areas" level is what makes BarricadeWall the grandparent; dropping it or adding
    // another level would break that lookup.
    Trigger(Child("BarricadeEnter", areas, {0, 1.0f, 1.2f}), TagConstantsContainer::TAG_BARRICADE_ENETER_AREA,
            {WallBuilder::BARRICADE_WIDTH, 2.0f, 0.6f});
    controller->_barricadeWall = wall;
    controller->_killZone = KillZone("BarricadeKillZone", &object->GetTransform(), {0, 1.0f, 0},
                                     {WallBuilder::BARRICADE_WIDTH, 2.5f, 2.4f});
    return controller;
}

}  // namespace

WallBuilder::Result WallBuilder::Build(eng::Container& container) {
    Result result;
    eng::GameObject* root = eng::GameObject::Create("Wall");
    eng::Transform* t = &root->GetTransform();
    auto* wall = root->AddComponent<WallController>();
    wall->_originalWall = &SiegeModels::BuildBaseWall(t)->GetTransform();
    // Improvements are built in level order and hidden, so an index in _availableConfig equals its
    // level. The list must be full before Initialize runs.
    for (int level = 0; level < WALL_LEVELS; ++level) {
        eng::GameObject* model = SiegeModels::BuildWallImprovement(t, level);
        model->SetActive(false);
        wall->_availableConfig.push_back(WallImprove_Config{&model->GetTransform()});
    }
    // Everything on the walkway and the field face: climbers, catapult passengers, ladder tops.
    wall->_killZone = KillZone("WallKillZone", t, {0, 3.6f, 0.6f}, {40.0f, 5.0f, 5.2f});

    eng::Transform* spots = &Child("ClimbingSpots", t, {0, 0, 0})->GetTransform();
    // Subtracting half of the last index centres the row on x = 0. Five spots would stand at -2,
    // -1, 0, 1 and 2 widths, four at -1.5, -0.5, 0.5 and 1.5; dividing by 2.0f keeps those halves.
    for (int i = 0; i < CLIMB_SPOTS; ++i)
        ClimbingSpot(spots, i + 1, (static_cast<float>(i) - (CLIMB_SPOTS - 1) / 2.0f) * CLIMB_SPOT_WIDTH);

    eng::GameObject* drop = Child("LadderDropArea", t, {0, 1.0f, LADDER_DROP_Z});
    // Exactly as wide as the row of climbing spots, so a ladder can be dropped in front of every
    // one of them.
    Trigger(drop, TagConstantsContainer::TAG_LADDER_DROP_AREA, {CLIMB_SPOTS * CLIMB_SPOT_WIDTH, 2.0f, 0.8f});
    auto* dropArea = drop->AddComponent<LadderDropAreaHandler>();
    dropArea->_ladderTemplate = SiegeTemplates::LADDER;
    // A child of the wall's root and not of the drop area, so LADDER_FOOT_Z counts from the same
    // origin as the wall face.
    dropArea->_ladderCreateLinePoint =
        &Child("LadderLine", t, {0, 0, SiegeTemplates::LADDER_FOOT_Z})->GetTransform();
    dropArea->Construct(container);

    Trigger(Child("CatapultWorkArea", t, {0, 1.0f, CATAPULT_WORK_Z}),
            TagConstantsContainer::CATAPULT_WORK_AREA, {80.0f, 2.0f, 1.0f});

    result.Wall = wall;
    result.Barricade = Barricade(t);
    wall->Initialize();
    result.Barricade->Initialize();
    return result;
}

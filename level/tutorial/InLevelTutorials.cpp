/*
 * Assembles the in-level hints out of objects created in code and returns the controller that runs
 * them. The overlay canvas comes first, because the drag-to-move hint hangs under it; the arrow
 * trail is a child of the controller's own root. That root stays inactive until the references,
 * events and pause hook are in place, and switching it on is the last step. From then on ladders
 * set up on the wall reach the controller through the scene's stairs event.
 */
#include "level/tutorial/InLevelTutorials.h"

#include "combat/siege/DynamicLadder.h"
#include "combat/siege/SiegeSceneContext.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "frame/uikit/hints/Tutorial_DragToMove.h"
#include "level/tutorial/TutorSprites.h"

namespace {

// A hand drawing a figure eight over the lower middle of the screen, where the joystick is used, and its
// line.
Tutorial_DragToMove* BuildMoveHint(eng::Transform& overlay) {
    eng::RectTransform* root = eng::UiFactory::CreateRect("MoveHint", &overlay, {700.0f, 560.0f});
    eng::UiFactory::Place(*root, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 260.0f}, {700.0f, 560.0f});
    auto* hint = root->GetGameObject().AddComponent<Tutorial_DragToMove>();

    // The hint component sits on the root while this child carries the visible parts, so switching
    // the picture off leaves the component's own object active.
    eng::RectTransform* content = eng::UiFactory::CreateStretched("Content", &root->GetTransform());
    auto* group = content->GetGameObject().AddComponent<eng::CanvasGroup>();
    // Drags over the picture must pass through it, or the hint would block the very joystick it
    // explains.
    group->BlocksRaycasts = false;
    hint->content = eng::Ref<eng::CanvasGroup>(group);

    eng::Label* text = eng::UiFactory::CreateLabel("Text", &content->GetTransform(), "Drag to move", 60.0f,
                                                   glm::vec4(1.0f), {700.0f, 100.0f});
    eng::UiFactory::Place(text->GetRectTransform(), {0.5f, 1.0f}, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, 0.0f},
                          {700.0f, 100.0f});
    text->SetFontStyle(eng::FontStyle::Bold);
    text->RaycastTarget = false;

    // The path's origin lies 260 + 200 = 460 canvas units above the overlay's bottom edge. The two
    // centres sit 130 to either side of it, so the loops of the eight are centred 260 apart.
    eng::RectTransform* path = eng::UiFactory::CreateRect("Path", &content->GetTransform(), {10.0f, 10.0f});
    eng::UiFactory::Place(*path, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.5f, 0.5f}, {0.0f, 200.0f}, {10.0f, 10.0f});
    eng::RectTransform* left =
        eng::UiFactory::CreateRect("LeftCenter", &path->GetTransform(), {10.0f, 10.0f});
    left->GetTransform().SetLocalPosition({-130.0f, 0.0f, 0.0f});
    eng::RectTransform* right =
        eng::UiFactory::CreateRect("RightCenter", &path->GetTransform(), {10.0f, 10.0f});
    right->GetTransform().SetLocalPosition({130.0f, 0.0f, 0.0f});
    eng::Image* hand = eng::UiFactory::CreateImage("Hand", &path->GetTransform(), TutorSprites::POINTING_HAND,
                                                   glm::vec4(1.0f), {150.0f, 150.0f});
    // Pivoting at the bottom centre puts the drawn fingertip, not the middle of the hand, on the
    // traced path.
    eng::UiFactory::Place(hand->GetRectTransform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.0f}, {0.0f, 0.0f},
                          {150.0f, 150.0f});
    hand->RaycastTarget = false;
    hint->hand = eng::Ref<eng::Transform>(&hand->GetTransform());
    hint->leftInfinityCenter = eng::Ref<eng::Transform>(&left->GetTransform());
    hint->rightInfinityCenter = eng::Ref<eng::Transform>(&right->GetTransform());
    content->GetGameObject().SetActive(false);
    return hint;
}

}  // namespace

GameplayFTUEController* InLevelTutorials::Build(const Wiring& wiring) {
    // Building the overlay also registers the tutorial sprites, so it has to come before the move
    // hint, which uses the hand picture.
    TutorUIController* overlay = TutorUIController::Build(wiring.SortingOrder);
    Tutorial_DragToMove* moveHint = BuildMoveHint(overlay->GetTransform());

    // Built inactive: everything is wired before the controller wakes and starts.
    eng::GameObject* root = eng::GameObject::Create("GameplayFTUE");
    root->SetActive(false);
    auto* pathObject = eng::GameObject::Create("PathHint", &root->GetTransform());
    auto* path = pathObject->AddComponent<PathHintVisualisator>();
    path->poolService = wiring.PoolService;
    // The template needs both a pool and a container, and must be registered before it is looked
    // up. Otherwise _arrowPrefub stays empty and the trail builds its arrows itself.
    if (wiring.PoolService != nullptr && wiring.Container != nullptr) {
        PointingArrow::RegisterTemplate();
        path->_arrowPrefub = eng::Ref<PointingArrow>(
            eng::Prefabs::Template<PointingArrow>(PointingArrow::TEMPLATE, *wiring.Container));
    }

    auto* controller = root->AddComponent<GameplayFTUEController>();
    controller->tutorPath = eng::Ref<PathHintVisualisator>(path);
    controller->tutorUI = eng::Ref<TutorUIController>(overlay);
    controller->tutorItem = eng::Ref<TutorialItem>(moveHint);
    controller->player = eng::Ref<eng::Transform>(wiring.Player);
    if (wiring.ExperienceBar != nullptr)
        controller->expirienceContent = eng::Ref<eng::GameObject>(wiring.ExperienceBar);
    controller->EnemyDiedEvent = wiring.EnemyDied;
    controller->Pause = wiring.Pause;
    // Every ladder placed on the wall reaches the ladder hint; the listener goes with the scene.
    SiegeSceneContext::OnStairsSetup().AddListener(
        *controller, [controller](eng::Transform* zone, DynamicLadder* ladder) {
            // The ladder's own drop event is passed along with it, so a null ladder has to be
            // turned away before OnLadderDrop is read.
            if (ladder != nullptr) controller->OnStairsSetup(zone, *ladder, ladder->OnLadderDrop);
        });
    root->SetActive(true);
    return controller;
}

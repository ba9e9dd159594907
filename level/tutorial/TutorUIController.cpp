/*
 * Runs the hint overlay: text, a bouncing hand, a spotlight with a hole and a shade that chosen
 * objects can be lifted above. The parts are independent, and each has an on call that activates
 * and fades in and an off call that fades out and deactivates only when the fade ends. An on call
 * therefore first kills the running fade of its part. Lifting adds components to objects the
 * overlay doesn't own and may pulse their scale; both are recorded so that the next shade call, on
 * or off, can undo them.
 */
#include "level/tutorial/TutorUIController.h"

#include <algorithm>
#include <glm/common.hpp>
#include <glm/vec2.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/render/Screen.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiTweens.h"
#include "level/tutorial/TutorSprites.h"

namespace {

constexpr float POINTER_RISE = 200.0f;  // canvas units
constexpr float BOUNCE_GROWTH = 1.1f;
constexpr float POINTER_SIZE = 170.0f;
constexpr glm::vec4 SHADE_COLOR{0.02f, 0.03f, 0.06f, 0.78f};
constexpr glm::vec4 HIGHLIGHT_SHADOW_COLOR{0.02f, 0.03f, 0.06f, 0.72f};
constexpr glm::vec4 HIGHLIGHT_RING_COLOR{1.0f, 0.86f, 0.3f, 1.0f};

// Fades are found and killed by the graphic's address. Taking a Graphic reference gives labels and
// images the same kind of key.
const void* TweenKey(const eng::Graphic& graphic) {
    return &graphic;
}

// Pixels per canvas unit for the canvas the component sits under, or 1 when there is none.
float CanvasScale(const eng::Component& component) {
    const auto* canvas = component.GetGameObject().GetComponentInParent<eng::Canvas>();
    return canvas ? canvas->ScaleFactor() : 1.0f;
}

}  // namespace

void TutorUIController::Start() {
    // Built by Build, the parts were hidden there: a hint asked for before the first frame stays.
    if (!_prepared) HideParts();
}

void TutorUIController::HideParts() {
    _prepared = true;
    if (tutorHint) tutorHint->GetGameObject().SetActive(false);
    if (shade) shade->GetGameObject().SetActive(false);
    if (shadeGroup) shadeGroup->SetAlpha(0.0f);
    if (pointerPivot) pointerPivot->GetGameObject().SetActive(false);
    if (highlightShadow) {
        // The shadow's designed alpha is remembered here as the level TurnHighlightOn fades up to.
        // It has to be read before any fade has changed the colour.
        hightlightAlpha = highlightShadow->GetColor().a;
        highlightShadow->GetGameObject().SetActive(false);
    }
    // The hole's ring sits on the pivot: hidden with it.
    if (highlightPivot) highlightPivot->GetGameObject().SetActive(false);
}

void TutorUIController::ShowText(const std::string& text) {
    if (!tutorHint) return;
    // A HideText fade may still be running, and its end would switch the new text off.
    eng::Tweens::Kill(TweenKey(*tutorHint));
    tutorHint->SetText(text);
    tutorHint->GetGameObject().SetActive(true);
    eng::UiTweens::Fade(*tutorHint, 1.0f, FADE_DURATION)->From(0.0f).SetEase(eng::Ease::InOutCubic);
}

void TutorUIController::HideText() {
    if (!tutorHint) return;
    eng::Tweens::Kill(TweenKey(*tutorHint));
    // The callback holds a checked reference because the label may be destroyed before the fade
    // ends.
    eng::Ref<eng::Label> label = tutorHint;
    eng::UiTweens::Fade(*tutorHint, 0.0f, FADE_DURATION)->SetEase(eng::Ease::InOutCubic).OnComplete([label] {
        if (label) label->GetGameObject().SetActive(false);
    });
}

void TutorUIController::ShowPointer(const glm::vec3& screenPosition) {
    if (!pointerPivot || !pointerImage) return;
    pointerImage->GetGameObject().SetActive(true);
    pointerPivot->GetGameObject().SetActive(true);
    eng::Transform& pivot = *pointerPivot;
    pivot.SetPosition(screenPosition);
    pivot.SetLocalScale(glm::vec3(1.0f));
    eng::Tweens::Kill(TweenKey(*pointerImage));
    eng::UiTweens::Fade(*pointerImage, 1.0f, FADE_DURATION)->From(0.0f).SetEase(eng::Ease::InOutCubic);
    if (pointerSequence) pointerSequence->Kill(true);
    // Positions here are in screen pixels while the rise is given in canvas units, so it is
    // scaled: at a factor of 1.5 the hand climbs 300 pixels.
    const glm::vec3 raised = screenPosition + glm::vec3(0.0f, POINTER_RISE * CanvasScale(*this), 0.0f);
    auto rise = eng::TransformTweens::Move(pivot, raised, 0.5f);
    rise->SetEase(eng::Ease::OutCubic);
    auto fall = eng::TransformTweens::Move(pivot, screenPosition, 0.5f);
    fall->SetEase(eng::Ease::InCubic);
    auto squash = eng::TransformTweens::Scale(pivot, glm::vec3(1.25f, 0.75f, 1.0f), 0.2f);
    squash->SetEase(eng::Ease::OutCubic);
    auto release = eng::TransformTweens::Scale(pivot, 1.0f, 0.2f);
    release->SetEase(eng::Ease::InCubic);
    pointerSequence = eng::Tweens::NewSequence();
    // One cycle is 0.5 + 0.5 + 0.2 + 0.2 = 1.4 s: up, down, squash on landing, release. It ends at
    // the starting place and scale, so the endless restart shows no jump.
    pointerSequence->Append(rise).Append(fall).Append(squash).Append(release);
    pointerSequence->SetLoops(-1, eng::LoopType::Restart);
}

void TutorUIController::HidePointer() {
    if (!pointerPivot || !pointerImage) return;
    eng::Tweens::Kill(TweenKey(*pointerImage));
    eng::Ref<TutorUIController> self(this);
    eng::UiTweens::Fade(*pointerImage, 0.0f, FADE_DURATION)
        ->SetEase(eng::Ease::InOutCubic)
        .OnComplete([self] {
            if (!self) return;
            // The hand keeps bouncing while it fades; the endless sequence is stopped only once
            // nothing is visible.
            if (self->pointerSequence) self->pointerSequence->Kill(true);
            if (self->pointerImage) self->pointerImage->GetGameObject().SetActive(false);
            if (self->pointerPivot) self->pointerPivot->GetGameObject().SetActive(false);
        });
}

void TutorUIController::TurnHighlightOn(const glm::vec3& highlightPosition, float highlightSize) {
    if (!highlightPivot || !highlightShadow) return;
    eng::Transform& pivot = highlightPivot->GetTransform();
    pivot.SetPosition(highlightPosition);
    // The size is a factor on HIGHLIGHT_DIAMETER: 2 doubles the hole. Ring and shadow are children
    // of the pivot and scale along with it.
    pivot.SetLocalScale(glm::vec3(highlightSize));
    highlightShadow->GetGameObject().SetActive(true);
    highlightPivot->GetGameObject().SetActive(true);
    eng::Tweens::Kill(TweenKey(*highlightShadow));
    // Only the darkening fades in; the ring appears at full strength as soon as the pivot is
    // active.
    eng::UiTweens::Fade(*highlightShadow, hightlightAlpha, FADE_DURATION)
        ->From(0.0f)
        .SetEase(eng::Ease::InOutCubic);
}

void TutorUIController::TurnHighlightOff() {
    if (!highlightPivot || !highlightShadow) return;
    eng::Tweens::Kill(TweenKey(*highlightShadow));
    eng::Ref<TutorUIController> self(this);
    eng::UiTweens::Fade(*highlightShadow, 0.0f, FADE_DURATION)
        ->SetEase(eng::Ease::InOutCubic)
        .OnComplete([self] {
            if (!self) return;
            if (self->highlightShadow) self->highlightShadow->GetGameObject().SetActive(false);
            // Switching off the pivot takes the ring with it, so the ring stays visible until the
            // darkening has faded.
            if (self->highlightPivot) self->highlightPivot->GetGameObject().SetActive(false);
        });
}

void TutorUIController::TurnShadeOn(bool isInteractable, bool doBounce,
                                    const std::vector<eng::GameObject*>& exceptions) {
    if (shade) {
        shade->GetGameObject().SetActive(true);
        if (shadeGroup) {
            eng::Tweens::Kill(shadeGroup.Get());
            // The fade starts from the current alpha, so a shade caught halfway out comes back
            // without a flash.
            eng::UiTweens::Fade(*shadeGroup, 1.0f, FADE_DURATION)->SetEase(eng::Ease::InOutCubic);
        }
    }
    // Objects lifted by an earlier call are put back first. Otherwise an object named twice would
    // collect a second set of components, and its pulsed size would be recorded as its normal one.
    DropExceptions();
    for (eng::GameObject* object : exceptions) {
        if (object == nullptr) continue;
        // Our canvases take presses by themselves (raycasts go by sorting order): a lifted object that
        // must not be pressed lets the presses through to the shade instead.
        if (!isInteractable) {
            auto* passThrough = object->AddComponent<eng::CanvasGroup>();
            passThrough->BlocksRaycasts = false;
            passThrough->Interactable = false;
            oldExceptions.emplace_back(passThrough);
        }
        // A canvas with its own sorting order draws the object above the shade without moving it
        // in the hierarchy.
        auto* canvas = object->AddComponent<eng::Canvas>();
        canvas->OverrideSorting = true;
        canvas->SortingOrder = overridingSorting;
        oldExceptions.emplace_back(canvas);
        if (doBounce) {
            eng::Transform& transform = object->GetTransform();
            // Running tweens are ended before the scale is recorded, so that none of them goes on
            // changing it under the pulse.
            eng::Tweens::Kill(&transform, true);
            _lifted.push_back({eng::Ref<eng::Transform>(&transform), transform.GetLocalScale()});
            const eng::AnimationCurve curve = bounceCurve;
            // A full-width bar grown by a tenth would lose its ends past the screen's edges.
            const auto* rect = dynamic_cast<const eng::RectTransform*>(&transform);
            const float growth = rect ? GrowthInsideScreen(*rect, BOUNCE_GROWTH) : BOUNCE_GROWTH;
            // Three one-second passes: grow, shrink, grow. The last leaves the object enlarged
            // until DropExceptions restores the recorded scale.
            eng::TransformTweens::Scale(transform, transform.GetLocalScale() * growth, 1.0f)
                ->SetEase([curve](float t) { return curve.Evaluate(t); })
                .SetLoops(3, eng::LoopType::Yoyo);
        }
    }
}

// Finds how far a rect may grow about its pivot before a side crosses the screen's edge, at most
// `wanted`. It expects world corners in screen pixels with the origin at the screen's corner.
float TutorUIController::GrowthInsideScreen(const eng::RectTransform& rect, float wanted) {
    const auto corners = rect.GetWorldCorners();
    // Taking the extremes of the corners gives an upright box whatever their order or rotation.
    glm::vec2 low(corners[0]), high(corners[0]);
    for (const glm::vec3& corner : corners) {
        low = glm::min(low, glm::vec2(corner));
        high = glm::max(high, glm::vec2(corner));
    }
    const glm::vec2 pivot = low + (high - low) * rect.GetPivot();
    const glm::vec2 screen(static_cast<float>(eng::Screen::Width()),
                           static_cast<float>(eng::Screen::Height()));
    float growth = wanted;
    // Each side: the room between the pivot and the screen's edge over the reach from the pivot.
    const auto limit = [&growth](float room, float reach) {
        // A side that lies on the pivot doesn't move when the rect grows, so it sets no limit;
        // skipping it also avoids dividing by zero.
        if (reach > 0.0f) growth = std::min(growth, room / reach);
    };
    // On a screen 1080 wide, a centred bar from 40 to 1040 has room 540 and reach 500, so its
    // growth is held to 1.08. A bar from 0 to 1080 gets 540 / 540 = 1 and doesn't grow.
    limit(pivot.x, pivot.x - low.x);
    limit(screen.x - pivot.x, high.x - pivot.x);
    limit(pivot.y, pivot.y - low.y);
    limit(screen.y - pivot.y, high.y - pivot.y);
    // An object already past an edge would get a factor below 1; it keeps its size instead of
    // shrinking.
    return std::max(1.0f, growth);
}

void TutorUIController::TurnShadeOff() {
    if (shade) {
        if (shadeGroup) {
            eng::Tweens::Kill(shadeGroup.Get());
            eng::Ref<eng::Image> image = shade;
            eng::UiTweens::Fade(*shadeGroup, 0.0f, FADE_DURATION)
                ->SetEase(eng::Ease::InOutCubic)
                .OnComplete([image] {
                    if (image) image->GetGameObject().SetActive(false);
                });
        } else {
            // Without a group there is nothing to fade, so the shade goes at once.
            shade->GetGameObject().SetActive(false);
        }
    }
    // Lifted objects return to their own sorting immediately, while the shade above them is still
    // fading.
    DropExceptions();
}

void TutorUIController::DropExceptions() {
    for (const eng::Ref<eng::Component>& added : oldExceptions) {
        // The reference is empty if the lifted object was destroyed together with the added
        // component.
        if (added) eng::Object::Destroy(added.Get());
    }
    oldExceptions.clear();
    // Three yoyo loops end at the pulse's top: put lifted objects back at the size they had.
    for (const Lifted& lifted : _lifted) {
        if (!lifted.Object) continue;
        // The pulse is stopped before the scale is written, or its next step would overwrite the
        // restored size.
        eng::Tweens::Kill(lifted.Object.Get());
        lifted.Object->SetLocalScale(lifted.Scale);
    }
    _lifted.clear();
}

TutorUIController* TutorUIController::Build(int sortingOrder, eng::Transform* parent) {
    TutorSprites::EnsureRegistered();
    eng::Canvas* canvas = eng::UiFactory::CreateCanvas("TutorUI", sortingOrder, parent);
    eng::Transform* root = &canvas->GetTransform();
    auto* controller = canvas->GetGameObject().AddComponent<TutorUIController>();
    // With a sorting order of 50 the overlay draws at 50, lifted objects at 60 and the pointing
    // hand at 61.
    controller->overridingSorting = sortingOrder + 10;

    eng::Image* shade = eng::UiFactory::CreateImage("Shade", root, "", SHADE_COLOR);
    shade->GetRectTransform().Stretch();
    controller->shade = eng::Ref<eng::Image>(shade);
    controller->shadeGroup =
        eng::Ref<eng::CanvasGroup>(shade->GetGameObject().AddComponent<eng::CanvasGroup>());

    // The pivot itself is invisible. It carries both the darkening and the ring, so one position
    // and one scale place them together.
    eng::Image* pivot = eng::UiFactory::CreateImage("HighlightPivot", root, "", glm::vec4(0.0f),
                                                    glm::vec2(HIGHLIGHT_DIAMETER));
    pivot->RaycastTarget = false;
    eng::Image* shadow = eng::UiFactory::CreateImage(
        "HighlightShadow", &pivot->GetTransform(), TutorSprites::HIGHLIGHT_HOLE, HIGHLIGHT_SHADOW_COLOR,
        glm::vec2(HIGHLIGHT_DIAMETER * TutorSprites::HIGHLIGHT_HOLE_SPAN));
    // The darkening is far larger than the hole, and as a raycast target it would swallow presses
    // all around.
    shadow->RaycastTarget = false;
    eng::Image* ring =
        eng::UiFactory::CreateImage("HighlightRing", &pivot->GetTransform(), TutorSprites::HIGHLIGHT_RING,
                                    HIGHLIGHT_RING_COLOR, glm::vec2(HIGHLIGHT_DIAMETER + 16.0f));
    ring->RaycastTarget = false;
    controller->highlightPivot = eng::Ref<eng::Image>(pivot);
    controller->highlightShadow = eng::Ref<eng::Image>(shadow);

    eng::Label* hint = eng::UiFactory::CreateLabel("TutorHint", root, "", 60.0f, glm::vec4(1.0f),
                                                   glm::vec2(1010.0f, 360.0f));
    eng::UiFactory::Place(hint->GetRectTransform(), {0.5f, 0.64f}, {0.5f, 0.64f}, {0.5f, 0.5f}, {0.0f, 0.0f},
                          {1010.0f, 360.0f});
    hint->SetAlignment(eng::TextAnchor::MiddleCenter);
    hint->SetWrap(true);
    hint->SetFontStyle(eng::FontStyle::Bold);
    hint->RaycastTarget = false;
    controller->tutorHint = eng::Ref<eng::Label>(hint);

    // The hand points down at the pivot and draws above lifted objects.
    eng::RectTransform* pointer = eng::UiFactory::CreateRect("PointerPivot", root, glm::vec2(POINTER_SIZE));
    auto* pointerCanvas = pointer->GetGameObject().AddComponent<eng::Canvas>();
    pointerCanvas->OverrideSorting = true;
    pointerCanvas->SortingOrder = controller->overridingSorting + 1;
    eng::Image* hand = eng::UiFactory::CreateImage("PointerHand", pointer, TutorSprites::POINTING_HAND,
                                                   glm::vec4(1.0f), glm::vec2(POINTER_SIZE));
    // The hand's bottom centre, where the fingertip is drawn, sits on the pivot. The squash scales
    // about that point, so the tip stays put while the hand flattens.
    eng::UiFactory::Place(hand->GetRectTransform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.0f}, {0.0f, 0.0f},
                          glm::vec2(POINTER_SIZE));
    hand->RaycastTarget = false;
    controller->pointerPivot = eng::Ref<eng::Transform>(&pointer->GetTransform());
    controller->pointerImage = eng::Ref<eng::Image>(hand);
    // This must follow the assignments above: HideParts skips empty references, and a part
    // assigned later would stay visible.
    controller->HideParts();
    return controller;
}

#pragma once

#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace eng {
class Canvas;
class RectTransform;
class GameObject;
class Transform;
}  // namespace eng

// The hint overlay of a scene: a text, a full-screen shade that lifts chosen objects above it, a
// darkening with a round hole around one point, and a bouncing pointing hand. Every fade takes 0.5 s.
// Screen positions are pixels from the lower-left corner (as Camera::WorldToScreenPoint gives them).
class TutorUIController : public eng::Component {
public:
    static constexpr float FADE_DURATION = 0.5f;
    // The highlight hole's diameter, in canvas units, at size 1.
    static constexpr float HIGHLIGHT_DIAMETER = 240.0f;

    eng::Ref<eng::Label> tutorHint;
    // Its alpha is the shade's canvas group's.
    eng::Ref<eng::Image> shade;
    eng::Ref<eng::CanvasGroup> shadeGroup;
    // The sorting order given to lifted objects; above the overlay's own canvas.
    int overridingSorting = 60;
    // The lifted objects' pulse, over normalised time.
    eng::AnimationCurve bounceCurve = eng::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    eng::Ref<eng::Image> highlightShadow;
    eng::Ref<eng::Image> highlightPivot;
    eng::Ref<eng::Transform> pointerPivot;
    eng::Ref<eng::Image> pointerImage;
    // Components added to lifted objects by the last TurnShadeOn, in the order they were added.
    std::vector<eng::Ref<eng::Component>> oldExceptions;
    float hightlightAlpha = 0.0f;
    eng::SequencePtr pointerSequence;

    void Start() override;

    void ShowText(const std::string& text);
    void HideText();
    // Shows the hand at `screenPosition`, bouncing up and squashing without end.
    void ShowPointer(const glm::vec3& screenPosition);
    void HidePointer();
    // Darkens the screen around a hole of HIGHLIGHT_DIAMETER x `highlightSize` at `highlightPosition`.
    void TurnHighlightOn(const glm::vec3& highlightPosition, float highlightSize);
    void TurnHighlightOff();
    // Fades the shade in and lifts `exceptions` above it (each gets a canvas that overrides sorting). A
    // lifted object takes presses only when `isInteractable`; otherwise presses fall on the shade. With
    // `doBounce` each pulses to 1.1 three times (less where 1.1 would push it past the screen's edge). A
    // second call first drops what the first one added.
    void TurnShadeOn(bool isInteractable, bool doBounce, const std::vector<eng::GameObject*>& exceptions);
    void TurnShadeOff();

    // Builds the overlay on its own screen canvas of `sortingOrder` (above the scene's screens, below
    // pop-ups that must stay pressable) and returns it; the object starts active, its parts hidden.
    static TutorUIController* Build(int sortingOrder = 50, eng::Transform* parent = nullptr);

    // The most, up to `wanted`, that `rect` can grow about its pivot and still stand inside the screen
    // (never below 1: an object already past an edge does not shrink).
    static float GrowthInsideScreen(const eng::RectTransform& rect, float wanted);

private:
    void DropExceptions();
    void HideParts();

    struct Lifted {
        eng::Ref<eng::Transform> Object;
        glm::vec3 Scale{1.0f};
    };
    std::vector<Lifted> _lifted;
    bool _prepared = false;
};

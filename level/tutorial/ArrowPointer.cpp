/*
 * Shows, hides and moves a tutorial arrow with tweens. SetTarget places a hidden arrow directly,
 * but a visible one first shrinks, then changes parent and grows again. Reparenting restarts the
 * endless bounce and spin, and a completed hide stops them.
 */
#include "level/tutorial/ArrowPointer.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

void ArrowPointer::Start() {
    if (arrow) arrow->GetGameObject().SetActive(false);
}

eng::TweenPtr ArrowPointer::Turn(bool on) {
    // Set before the tween runs, so a SetTarget during the show already takes the hide-first path.
    isActive = on;
    // Show and hide drive the same scale, so the earlier one must stop first.
    if (showHideTween) showHideTween->Kill();
    if (!arrow) return nullptr;
    eng::Ref<ArrowPointer> self(this);
    auto tween = eng::TransformTweens::Scale(*arrow, on ? 1.0f : 0.0f, showHideDuration);
    tween->SetEase(on ? showEase : hideEase);
    if (on) {
        // Activated when the tween starts; a hide deactivates at its end, so the shrinking stays
        // visible.
        tween->OnStart([self] {
            if (self && self->arrow) self->arrow->GetGameObject().SetActive(true);
        });
    } else {
        tween->OnComplete([self] {
            if (!self) return;
            if (self->bounceTween) self->bounceTween->Kill(true);
            if (self->spinTween) self->spinTween->Kill(true);
            if (self->arrow) self->arrow->GetGameObject().SetActive(false);
        });
    }
    showHideTween = tween;
    return tween;
}

void ArrowPointer::SetTarget(eng::Transform* target) {
    eng::Ref<ArrowPointer> self(this);
    eng::Ref<eng::Transform> to(target);
    if (isActive) {
        auto sequence = eng::Tweens::NewSequence();
        sequence->Append(Turn(false)).AppendCallback([self, to] {
            if (self) self->Reparent(to.Get());
        });
        sequence->AppendCallback([self] {
            if (self) self->Turn(true);
        });
        return;
    }
    Turn(true);
    Reparent(target);
}

void ArrowPointer::Reparent(eng::Transform* target) {
    if (!arrow || target == nullptr) return;
    arrow->SetParent(target, false);
    // Must precede the idle animation, which bounces from the current local position.
    arrow->SetLocalPosition(offset);
    SetIdleAnimation();
}

void ArrowPointer::SetIdleAnimation() {
    if (!arrow) return;
    if (bounceTween) bounceTween->Kill(true);
    // With the default offset and amplitude the height swings between 1 and 2.
    auto bounce =
        eng::TransformTweens::MoveLocal(*arrow, arrow->GetLocalPosition() + bounceAmplitude, bounceFrequency);
    bounce->SetEase(bounceEase).SetLoops(-1, eng::LoopType::Yoyo);
    bounceTween = bounce;
    if (spinTween) spinTween->Kill(true);
    arrow->SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    // The defaults give 3 * 360 = 1080 degrees in 2 seconds. Whole turns let the loop restart
    // without a jump.
    auto spin = eng::TransformTweens::BlendableRotateBy(*arrow, glm::vec3(0.0f, spinsAmount * 360.0f, 0.0f),
                                                        spinsFrequency);
    spin->SetEase(spinsEase).SetLoops(-1, eng::LoopType::Restart);
    spinTween = spin;
}

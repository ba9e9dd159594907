/*
 * Pops a prize in from nothing and lets its shine follow once the scaling has ended.
 */
#include "level/wheel/PrizeBounce.h"

#include "engine/core/Ref.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "level/cards/ShineSweep.h"

void PrizeBounce::Bounce(eng::Transform& content, ShineSweep* shiny) {
    eng::Tweens::Kill(&content, true);
    content.SetLocalScale(glm::vec3(0.0f));
    auto tween = eng::TransformTweens::Scale(content, 1.0f, BOUNCE_DURATION_S);
    tween->SetEase(eng::Ease::OutBack);
    // Tested when the tween completes, half a second later, not here.
    eng::Ref<ShineSweep> shine(shiny);
    tween->OnComplete([shine] {
        if (shine) shine->Play();
    });
}

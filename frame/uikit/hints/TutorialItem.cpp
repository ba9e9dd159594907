/*
 * Fades a canvas group in and out, first killing the tween in progress so that opposite fades do
 * not fight over the alpha.
 */
#include "frame/uikit/hints/TutorialItem.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"

void TutorialItem::Play() {
    if (!content) return;
    content->GetGameObject().SetActive(true);
    eng::Tweens::Kill(content.Get());
    eng::UiTweens::Fade(*content, 1.0f, 0.5f)->From(0.0f).SetEase(eng::Ease::InOutCubic);
}

void TutorialItem::Stop() {
    if (!content) return;
    eng::Tweens::Kill(content.Get());
    // The callback tests its own reference, as the content may be gone when the fade ends.
    eng::Ref<eng::CanvasGroup> group = content;
    eng::UiTweens::Fade(*content, 0.0f, 0.5f)->From(1.0f).SetEase(eng::Ease::InOutCubic).OnComplete([group] {
        if (group) group->GetGameObject().SetActive(false);
    });
}

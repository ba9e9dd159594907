/*
 * Wraps the base screen's show and hide in alpha fades of its canvas group; without a group, both
 * fall back to the plain base behaviour.
 */
#include "frame/uikit/BaseCanvasGroupUI.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"

void BaseCanvasGroupUI::Awake() {
    OnValidate();
}

void BaseCanvasGroupUI::OnValidate() {
    // The group on the screen's own object, as the editor would pick it.
    if (!canvasGroup) canvasGroup = GetComponent<eng::CanvasGroup>();
}

void BaseCanvasGroupUI::Init() {
    BaseUIBehaviour::Init();
    if (canvasGroup) canvasGroup->SetAlpha(0.0f);
}

void BaseCanvasGroupUI::Show() {
    // The base shows first, then the fade runs on top.
    BaseUIBehaviour::Show();
    if (!canvasGroup) return;
    eng::UiTweens::Fade(*canvasGroup, 1.0f, fadeTime)->From(0.0f);
}

void BaseCanvasGroupUI::Hide() {
    if (!canvasGroup) {
        BaseUIBehaviour::Hide();
        return;
    }
    eng::Ref<BaseCanvasGroupUI> self(this);
    // The base Hide waits for the fade to complete; calling it at once would not leave the fade
    // its time.
    eng::UiTweens::Fade(*canvasGroup, 0.0f, fadeTime)->From(1.0f).OnComplete([self] {
        if (self) self->BaseUIBehaviour::Hide();
    });
}

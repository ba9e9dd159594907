/*
 * Drives a panel through the UI chain. Start registers it, and Show only raises a request; the
 * provider later calls back into FadeIn or Interrupted. Hide fades the panel out and then raises
 * the clear event that frees its place.
 */
#include "frame/toolkits/uichain/demo/SomeUI.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/ui/UiTweens.h"
#include "frame/toolkits/uichain/UIChainProvider.h"

namespace Features::UI::UIChain::Demo {

void SomeUI::Start() {
    // A provider must exist by now, since registering throws without one.
    UIChainProvider::RegisterChainUI(this);
    if (content) {
        content->GetGameObject().SetActive(false);
        // Starts at zero alpha so the first fade-in has its full range to cover.
        content->SetAlpha(0.0f);
    }
    if (closeButton) _closeListener = closeButton->OnClick.AddListener(*this, [this] { Hide(); });
}

void SomeUI::OnDestroy() {
    UIChainProvider::UnregisterChainUI(this);
    if (closeButton && _closeListener != 0) closeButton->OnClick.RemoveListener(_closeListener);
    _closeListener = 0;
}

void SomeUI::Show() {
    if (_addToChain.IsEmpty()) return;
    // The actions may run after this panel is gone; they check first.
    eng::Ref<SomeUI> self(this);
    _addToChain.Invoke(std::make_shared<AddToChainData>(
        this, static_cast<float>(uiGeneralOrder),
        [self] {
            if (self) self->FadeIn();
        },
        [self] {
            if (self) self->Interrupted();
        },
        allowMultiple));
}

void SomeUI::FadeIn() {
    if (!content) return;
    eng::Ref<eng::CanvasGroup> group = content;
    // The object is activated as the fade starts, because Start and both fade-outs leave it
    // inactive.
    eng::UiTweens::Fade(*content, 1.0f, FADE_DURATION)->SetEase(eng::Ease::Linear).OnStart([group] {
        if (group) group->GetGameObject().SetActive(true);
    });
}

void SomeUI::Hide() {
    if (!content) return;
    eng::Ref<eng::CanvasGroup> group = content;
    eng::Ref<SomeUI> self(this);
    eng::UiTweens::Fade(*content, 0.0f, FADE_DURATION)->SetEase(eng::Ease::Linear).OnComplete([group, self] {
        if (group) group->GetGameObject().SetActive(false);
        // Cleared only after the fade, so the next panel waits FADE_DURATION instead of
        // overlapping this one.
        if (self) self->_clearFromChain.Invoke(self.Get());
    });
}

// Raises no clear event: the request stays in the chain, so the panel can fade in again later.
void SomeUI::Interrupted() {
    if (!content) return;
    eng::Ref<eng::CanvasGroup> group = content;
    eng::UiTweens::Fade(*content, 0.0f, INTERRUPT_FADE_DURATION)
        ->SetEase(eng::Ease::Linear)
        .OnComplete([group] {
            if (group) group->GetGameObject().SetActive(false);
        });
}

}  // namespace Features::UI::UIChain::Demo

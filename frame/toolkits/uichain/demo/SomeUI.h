#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/event/Action.h"
#include "engine/event/ListenerId.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "frame/toolkits/uichain/IChainedUI.h"

namespace Features::UI::UIChain::Demo {

// A demonstration panel that fades in when the chain lets it show and fades out when closed or
// interrupted.
class SomeUI : public eng::Component, public IChainedUI {
public:
    static constexpr float FADE_DURATION = 0.3f;
    static constexpr float INTERRUPT_FADE_DURATION = 0.1f;

    // The faded content: its alpha shows the panel.
    eng::Ref<eng::CanvasGroup> content;
    int uiGeneralOrder = 0;
    bool allowMultiple = false;
    eng::Ref<eng::Button> closeButton;

    int GeneralOrder() const override { return uiGeneralOrder; }
    eng::Action<std::shared_ptr<AddToChainData>>& AddToChain() override { return _addToChain; }
    eng::Action<IChainedUI*>& ClearFromChain() override { return _clearFromChain; }

    void Start() override;
    void OnDestroy() override;

    // Asks the chain to show the panel; does nothing while no provider listens.
    void Show();
    // Fades out, then tells the chain the panel is done.
    void Hide();

private:
    void FadeIn();
    void Interrupted();

    eng::Action<std::shared_ptr<AddToChainData>> _addToChain;
    eng::Action<IChainedUI*> _clearFromChain;
    eng::ListenerId _closeListener = 0;
};

}  // namespace Features::UI::UIChain::Demo

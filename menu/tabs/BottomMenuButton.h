#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "engine/tween/Ease.h"
#include "menu/tabs/BottomMenuButtonType.h"

class BasicButton;

namespace eng {
class Image;
class Label;
class Transform;
struct Sprite;
}  // namespace eng

// One tab button of the bottom bar: a background that swaps between the selected and the plain look,
// an icon that rises when selected, a label that pops in, and a small badge ("indicator").
class BottomMenuButton : public eng::Component {
public:
    static constexpr float ANIMATION_DURATION = 0.2f;

    eng::Ref<BasicButton> _button;
    BottomMenuButtonType _buttonType = BottomMenuButtonType::GameStore;
    eng::Event<BottomMenuButtonType> OnMenuButtonClick;
    const eng::Sprite* _activeBackground = nullptr;
    const eng::Sprite* _passiveBackground = nullptr;
    eng::Ref<eng::Image> _backgroundImage;
    eng::Ref<eng::Label> _buttonLabel;
    eng::Ref<eng::Transform> _iconActivePosition;
    eng::Ref<eng::Transform> _iconPassivePosition;
    eng::Ref<eng::Transform> _buttonIcon;
    eng::Ref<eng::Image> indicator;

    // Hides the badge, rewires the click to raise OnMenuButtonClick(_buttonType), shows the plain look.
    void Initialize();
    void MakeSelected(bool needAnimation);
    void MakeDeSelected(bool needAnimation);
    void ShowIndicator();
    void HideIndicator();

private:
    void RaiseClick();
    void KillLookTweens();
    // The selected or plain look: its background, the icon at its place and the label at its scale.
    void ShowLook(const eng::Sprite* background, eng::Transform* target, float labelScale,
                  eng::Ease labelEase, bool needAnimation);
};

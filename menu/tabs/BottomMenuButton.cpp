/*
 * Switches a tab button between its selected and plain look and pops its badge in and out. Both
 * looks go through ShowLook, which changes the background at once and then tweens or sets the icon
 * and label. Initialize wires the click and puts the button into its plain look, so it belongs
 * before any selection. Parts that are not set are passed over.
 */
#include "menu/tabs/BottomMenuButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "frame/widgets/BasicButton.h"

namespace {

constexpr float LABEL_DURATION = 0.1f;
// Delay and scaling together take 0.1 + 0.1 = 0.2 s, so the label finishes along with the icon's
// move.
constexpr float LABEL_DELAY = 0.1f;
constexpr float INDICATOR_DURATION = 0.5f;

}  // namespace

void BottomMenuButton::Initialize() {
    if (eng::Image* badge = indicator.Get()) badge->GetGameObject().SetActive(false);
    if (BasicButton* button = _button.Get()) {
        button->RemoveAllListeners();
        button->AddListener(eng::Delegate<>(this, &BottomMenuButton::RaiseClick));
    }
    MakeDeSelected(false);
}

void BottomMenuButton::RaiseClick() {
    OnMenuButtonClick.Invoke(_buttonType);
}

void BottomMenuButton::KillLookTweens() {
    if (eng::Transform* icon = _buttonIcon.Get()) eng::Tweens::Kill(icon);
    if (eng::Label* label = _buttonLabel.Get()) eng::Tweens::Kill(&label->GetTransform());
}

void BottomMenuButton::MakeSelected(bool needAnimation) {
    ShowLook(_activeBackground, _iconActivePosition.Get(), 1.0f, eng::Ease::OutBack, needAnimation);
}

void BottomMenuButton::MakeDeSelected(bool needAnimation) {
    ShowLook(_passiveBackground, _iconPassivePosition.Get(), 0.0f, eng::Ease::InBack, needAnimation);
}

void BottomMenuButton::ShowLook(const eng::Sprite* background, eng::Transform* target, float labelScale,
                                eng::Ease labelEase, bool needAnimation) {
    if (eng::Image* image = _backgroundImage.Get()) image->SetSprite(background);
    // Stops what an earlier switch left running, also when the new look is set at once; otherwise
    // the old tween would go on moving the icon or scaling the label away from it.
    KillLookTweens();
    eng::Transform* icon = _buttonIcon.Get();
    eng::Label* label = _buttonLabel.Get();
    if (needAnimation) {
        if (icon && target)
            eng::TransformTweens::Move(*icon, target->GetPosition(), ANIMATION_DURATION)
                ->SetEase(eng::Ease::InOutBack);
        if (label)
            eng::TransformTweens::Scale(label->GetTransform(), labelScale, LABEL_DURATION)
                ->SetDelay(LABEL_DELAY)
                .SetEase(labelEase);
    } else {
        if (icon && target) icon->SetPosition(target->GetPosition());
        if (label) label->GetTransform().SetLocalScale(glm::vec3(labelScale));
    }
}

void BottomMenuButton::ShowIndicator() {
    eng::Image* badge = indicator.Get();
    if (!badge) return;
    eng::Transform& transform = badge->GetTransform();
    badge->GetGameObject().SetActive(true);
    // A shrink from HideIndicator may still be running; left alone, it would work against the
    // growth and switch the badge off at its end.
    eng::Tweens::Kill(&transform);
    transform.SetLocalScale(glm::vec3(0.0f));
    eng::TransformTweens::Scale(transform, 1.0f, INDICATOR_DURATION)->SetEase(eng::Ease::OutBack);
}

void BottomMenuButton::HideIndicator() {
    eng::Image* badge = indicator.Get();
    if (!badge) return;
    eng::Transform& transform = badge->GetTransform();
    eng::Tweens::Kill(&transform);
    // The callback runs half a second later, when the badge may be gone, so it holds a reference
    // it can check and not a bare pointer. Switching off waits for the end to keep the shrink
    // visible.
    eng::Ref<eng::GameObject> object(&badge->GetGameObject());
    eng::TransformTweens::Scale(transform, 0.0f, INDICATOR_DURATION)
        ->SetEase(eng::Ease::InBack)
        .OnComplete([object] {
            if (eng::GameObject* badgeObject = object.Get()) badgeObject->SetActive(false);
        });
}

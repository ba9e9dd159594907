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
    if (eng::Image* background = _backgroundImage.Get()) background->SetSprite(_activeBackground);
    KillLookTweens();
    eng::Transform* icon = _buttonIcon.Get();
    eng::Transform* target = _iconActivePosition.Get();
    eng::Label* label = _buttonLabel.Get();
    if (needAnimation) {
        if (icon && target)
            eng::TransformTweens::Move(*icon, target->GetPosition(), ANIMATION_DURATION)
                ->SetEase(eng::Ease::InOutBack);
        if (label)
            eng::TransformTweens::Scale(label->GetTransform(), 1.0f, LABEL_DURATION)
                ->SetDelay(LABEL_DELAY)
                .SetEase(eng::Ease::OutBack);
    } else {
        if (icon && target) icon->SetPosition(target->GetPosition());
        if (label) label->GetTransform().SetLocalScale(glm::vec3(1.0f));
    }
}

void BottomMenuButton::MakeDeSelected(bool needAnimation) {
    if (eng::Image* background = _backgroundImage.Get()) background->SetSprite(_passiveBackground);
    KillLookTweens();
    eng::Transform* icon = _buttonIcon.Get();
    eng::Transform* target = _iconPassivePosition.Get();
    eng::Label* label = _buttonLabel.Get();
    if (needAnimation) {
        if (icon && target)
            eng::TransformTweens::Move(*icon, target->GetPosition(), ANIMATION_DURATION)
                ->SetEase(eng::Ease::InOutBack);
        if (label)
            eng::TransformTweens::Scale(label->GetTransform(), 0.0f, LABEL_DURATION)
                ->SetDelay(LABEL_DELAY)
                .SetEase(eng::Ease::InBack);
    } else {
        if (icon && target) icon->SetPosition(target->GetPosition());
        if (label) label->GetTransform().SetLocalScale(glm::vec3(0.0f));
    }
}

void BottomMenuButton::ShowIndicator() {
    eng::Image* badge = indicator.Get();
    if (!badge) return;
    eng::Transform& transform = badge->GetTransform();
    badge->GetGameObject().SetActive(true);
    eng::Tweens::Kill(&transform);
    transform.SetLocalScale(glm::vec3(0.0f));
    eng::TransformTweens::Scale(transform, 1.0f, INDICATOR_DURATION)->SetEase(eng::Ease::OutBack);
}

void BottomMenuButton::HideIndicator() {
    eng::Image* badge = indicator.Get();
    if (!badge) return;
    eng::Transform& transform = badge->GetTransform();
    eng::Tweens::Kill(&transform);
    eng::Ref<eng::GameObject> object(&badge->GetGameObject());
    eng::TransformTweens::Scale(transform, 0.0f, INDICATOR_DURATION)
        ->SetEase(eng::Ease::InBack)
        .OnComplete([object] {
            if (eng::GameObject* badgeObject = object.Get()) badgeObject->SetActive(false);
        });
}

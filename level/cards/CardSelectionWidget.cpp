/*
 * Fills one ability card from its data and config, and passes presses on as events without
 * claiming anything itself. Whoever listens answers by calling MarkAsSelected, which sets the
 * claimed flag, or ActivateVideoOption, which reveals the video button. The claimed and blocked
 * flags gate both kinds of press, and Initialize clears them so the same widget can be filled
 * again.
 */
#include "level/cards/CardSelectionWidget.h"

#include <string>

#include "combat/abilities/AbilitiesValidatorController.h"
#include "combat/abilities/config/AbilityInfoConfig.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "frame/logging/CustomLogger.h"

void CardSelectionWidget::Initialize(const AbilityInPocketData* abilityIncome, bool isNewCard) {
    if (!abilityIncome) {
        CustomLogger::LogError("ERROR! Card data is missing. Widget initialization is aborted");
        return;
    }
    _thisCardData = *abilityIncome;
    _isClaimed = false;
    _isBlocked = false;
    const AbilitiesValidatorController* validator = AbilitiesValidatorController::Instance();
    const AbilityInfoConfig* info =
        validator ? validator->GetAbilityCardInfo(_thisCardData.AbilityType, _thisCardData.AbilityLevelIndex)
                  : nullptr;
    if (info) {
        if (_cardNameLbael) _cardNameLbael->SetText(info->CardName);
        if (_previewImage) _previewImage->SetSprite(info->CardIcon);
        if (_cardDescriptionLbael) _cardDescriptionLbael->SetText(info->CardDescription);
    }
    // The index starts at 0, so index 2 is shown as level 3.
    if (_cardLevelLbael) _cardLevelLbael->SetText(std::to_string(_thisCardData.AbilityLevelIndex + 1));

    if (_claimButton_ForVideo) _claimButton_ForVideo->GetGameObject().SetActive(false);
    if (_cardOrigin) {
        // A claim tween left from the previous filling is killed before the scale is reset, or it
        // would go on writing over the 1.0.
        eng::Tweens::Kill(&_cardOrigin->GetTransform());
        _cardOrigin->GetTransform().SetLocalScale(glm::vec3(1.0f));
    }
    if (_newAbilityMark) _newAbilityMark->SetActive(isNewCard);
    if (_claimedCardMark) _claimedCardMark->SetActive(false);
    if (_shiny) _shiny->Stop();

    if (_widgetButton) {
        // Removing first keeps a refilled card from answering one press twice.
        _widgetButton->RemoveAllListeners();
        _widgetButton->AddListener(eng::Delegate<>(this, &CardSelectionWidget::HandleClickOnClaim_Regular));
    }
    UpdateVideoButtonStatus();
    const bool coins = _thisCardData.AbilityType == AbilityCardType::CoinsIncome;
    if (_cardLevelWidget) _cardLevelWidget->SetActive(!coins);
    // Has to follow the isNewCard line above: a coins card shows neither level nor new mark, even
    // when the kind is new to the player.
    if (coins && _newAbilityMark) _newAbilityMark->SetActive(false);
}

void CardSelectionWidget::HandleClickOnClaim_Regular() {
    if (!_isClaimed && !_isBlocked) OnClaimButtonClick.Invoke(this);
}

void CardSelectionWidget::HandleClickOnClaim_ForVideo() {
    if (!_isClaimed && !_isBlocked) OnClaimButtonClick_ForVideo.Invoke(this);
}

void CardSelectionWidget::MarkAsSelected() {
    _isClaimed = true;
    if (_claimedCardMark) _claimedCardMark->SetActive(true);
    if (_shiny) _shiny->Play();
    // Without an origin object the card is still claimed and marked; just the animation is left
    // out.
    if (!_cardOrigin) return;
    eng::Transform& body = _cardOrigin->GetTransform();
    eng::Tweens::Kill(&body);
    body.SetLocalScale(glm::vec3(1.0f));
    eng::SequencePtr sequence = eng::Tweens::NewSequence();
    auto up = eng::TransformTweens::Scale(body, CLAIMED_WIDGET_SCALE_MAX,
                                          CLAIMED_WIDGET_SCALE_ANIMATION_TO_MAX_DURATION);
    up->SetEase(eng::Ease::OutBack);
    auto rest =
        eng::TransformTweens::Scale(body, CLAIMED_WIDGET_SCALE, CLAIMED_WIDGET_SCALE_ANIMATION_DURATION);
    rest->SetEase(eng::Ease::OutBack);
    // With the default values the card grows to 1.15 in 0.4 s, then settles at 1.07 in another 0.4
    // s.
    sequence->Append(up);
    sequence->Append(rest);
    // Ties the sequence to the transform that is given to Kill, so that a refill through
    // Initialize can stop it midway.
    sequence->SetTarget(&body);
}

void CardSelectionWidget::ActivateVideoOption() {
    if (!_claimButton_ForVideo) return;
    eng::Transform& button = _claimButton_ForVideo->GetTransform();
    _claimButton_ForVideo->GetGameObject().SetActive(true);
    eng::Tweens::Kill(&button);
    button.SetLocalScale(glm::vec3(0.0f));
    eng::TransformTweens::Scale(button, 1.0f, 0.4f)->SetEase(eng::Ease::OutBack);
}

void CardSelectionWidget::HideVideoOptionButtonAfterSuccessWatch() {
    if (_claimButton_ForVideo) _claimButton_ForVideo->GetGameObject().SetActive(false);
}

// Called at each filling and again after an ad has been answered, handing the button its click
// handler anew.
void CardSelectionWidget::UpdateVideoButtonStatus() {
    if (_claimButton_ForVideo)
        _claimButton_ForVideo->Initialize(
            eng::Delegate<>(this, &CardSelectionWidget::HandleClickOnClaim_ForVideo));
}

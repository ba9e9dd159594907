/*
 * Runs the claiming of three ability cards, from filling them to reporting what was taken. The
 * first press claims free, starts the delayed continue button and opens the video option on the
 * other cards; later claims go through a rewarded ad whose callback marks the card. Continue then
 * sends out the claimed cards. One flag, _isInterractionBlocked, shuts out presses while an ad is
 * pending and after continue, until the next Initialize.
 */
#include "level/cards/CardsSelectionPopUp.h"

#include <algorithm>
#include <string>

#include "engine/async/TaskWaits.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "frame/logging/CustomLogger.h"
#include "services/analytics/CustomAnalyticsProvider.h"

void CardsSelectionPopUp::Initialize(const std::vector<AbilityInPocketData>& playerAbilities,
                                     int finishedLevel,
                                     const std::vector<AbilityInPocketData>& abilitiesToOffer,
                                     bool isFromSuperTalent) {
    // Checked before anything changes, so a bad call leaves the previous filling, its listeners
    // and its state untouched.
    if (abilitiesToOffer.size() != 3 || _availableCardsWidgets.size() != 3) {
        CustomLogger::LogError("CARDS TO DISPLAY DATA IS CORRUPTED");
        return;
    }
    // Outdates a continue delay that is still running: one started in filling 1 wakes up to find 2
    // and returns.
    ++_filling;
    _isFreeClaimed = false;
    _isInterractionBlocked = false;
    _claimedAbilityCardWidgets = {};
    _playerAbilities = playerAbilities;
    // A finishedLevel of 4 shows as LEVEL 5.
    if (_yourNewLevelLabel) _yourNewLevelLabel->SetText("LEVEL " + std::to_string(finishedLevel + 1));
    if (_customLabelForAbilityFromSuperTalent)
        _customLabelForAbilityFromSuperTalent->GetGameObject().SetActive(isFromSuperTalent);
    if (_yourNewLevelLabel) _yourNewLevelLabel->GetGameObject().SetActive(!isFromSuperTalent);
    if (_defaultLabel) _defaultLabel->GetGameObject().SetActive(!isFromSuperTalent);
    for (std::size_t i = 0; i < 3; ++i) {
        CardSelectionWidget* widget = _availableCardsWidgets[i].Get();
        if (!widget) continue;
        widget->Initialize(&abilitiesToOffer[i], ChedckIfCardIsNewToPlayer(abilitiesToOffer[i]));
        // The same widgets serve each filling, so old listeners go first; otherwise one press
        // would be handled twice.
        widget->OnClaimButtonClick.RemoveAllListeners();
        widget->OnClaimButtonClick_ForVideo.RemoveAllListeners();
        widget->OnClaimButtonClick.AddListener(
            eng::Delegate<CardSelectionWidget*>(this, &CardsSelectionPopUp::HandleClaimOfAbilityCard));
        widget->OnClaimButtonClick_ForVideo.AddListener(eng::Delegate<CardSelectionWidget*>(
            this, &CardsSelectionPopUp::HandleClaimOfAbilityCard_ForVideo));
    }
    if (_continueButton) {
        // Hidden until the free claim has been made, so the player cannot continue with nothing
        // chosen.
        _continueButton->GetGameObject().SetActive(false);
        _continueButton->RemoveAllListeners();
        _continueButton->AddListener(
            eng::Delegate<>(this, &CardsSelectionPopUp::HandleClickOnContinueButton));
    }
}

bool CardsSelectionPopUp::ChedckIfCardIsNewToPlayer(const AbilityInPocketData& abilityToCheck) const {
    // Compares the kind alone: a higher level of an owned ability does not count as new.
    return std::none_of(
        _playerAbilities.begin(), _playerAbilities.end(),
        [&](const AbilityInPocketData& owned) { return owned.AbilityType == abilityToCheck.AbilityType; });
}

void CardsSelectionPopUp::HandleClaimOfAbilityCard(CardSelectionWidget* widget) {
    if (_isInterractionBlocked || !widget) return;
    // After the free claim, a press on the body of another card counts as a press on its video
    // button.
    if (_isFreeClaimed) {
        TryToLaucnhVideoFromWIdgetButton(widget);
        return;
    }
    // Marked before the loop below, whose IsClaimed test then leaves this card without a video
    // button.
    widget->MarkAsSelected();
    _claimedAbilityCardWidgets.emplace_back(widget);
    TriggerClaimFreeAbility.Invoke(widget->AbilityCardData());
    _isFreeClaimed = true;
    LaunchContinueAbilityShowDelayed().Forget();
    for (auto& other : _availableCardsWidgets)
        if (other && !other->IsClaimed()) other->ActivateVideoOption();
}

void CardsSelectionPopUp::TryToLaucnhVideoFromWIdgetButton(CardSelectionWidget* widget) {
    if (CustomAnalyticsProvider::Instance()->IsRewardedAdAvailable())
        HandleClaimOfAbilityCard_ForVideo(widget);
}

void CardsSelectionPopUp::HandleClaimOfAbilityCard_ForVideo(CardSelectionWidget* widget) {
    if (_isInterractionBlocked) {
        CustomLogger::LogError("SKIP SPAM OF CLAIM FOR VIDEO");
        return;
    }
    CustomAnalyticsProvider* analytics = CustomAnalyticsProvider::Instance();
    // A request without a video is never answered, which would leave every card blocked.
    if (!analytics->IsRewardedAdAvailable()) return;
    // The pop-up and its cards are blocked before the request goes out, so that no second ad or
    // continue slips in ahead of the answer.
    _isInterractionBlocked = true;
    for (auto& card : _availableCardsWidgets)
        if (card) card->BlockInterractions();
    // The answer may come after the pop-up or the card is gone, so the callback holds Refs and
    // tests them.
    eng::Ref<CardsSelectionPopUp> self(this);
    eng::Ref<CardSelectionWidget> claimed(widget);
    analytics->ShowRewardedAd(VIDEO_PLACEMENT, [self, claimed](bool success) {
        if (!self) return;
        if (success && claimed) {
            claimed->MarkAsSelected();
            claimed->HideVideoOptionButtonAfterSuccessWatch();
            self->_claimedAbilityCardWidgets.push_back(claimed);
            self->TriggerClaimAbilityForVideo.Invoke(claimed->AbilityCardData());
        }
        // Also reached when the video failed: nothing is claimed then, and the cards can be
        // pressed again.
        self->_isInterractionBlocked = false;
        for (auto& card : self->_availableCardsWidgets) {
            if (!card) continue;
            card->UnblockInterractions();
            card->UpdateVideoButtonStatus();
        }
    });
}

void CardsSelectionPopUp::HandleClickOnContinueButton() {
    if (_isInterractionBlocked) {
        CustomLogger::LogError("SKIP ???");
        return;
    }
    // Stays set until the next Initialize, so a second press cannot report the cards again.
    _isInterractionBlocked = true;
    std::vector<AbilityInPocketData> claimed;
    for (const auto& widget : _claimedAbilityCardWidgets)
        if (widget) claimed.push_back(widget->AbilityCardData());
    if (_continueButton) {
        if (_confirmButtonClick) _confirmButtonClick->Kill(false);
        eng::Transform& button = _continueButton->GetTransform();
        eng::Tweens::Kill(&button);
        button.SetLocalScale(glm::vec3(1.0f));
        _confirmButtonClick = eng::Tweens::NewSequence();
        _confirmButtonClick->Append(eng::TransformTweens::Scale(button, 1.1f, 0.1f));
        _confirmButtonClick->Append(eng::TransformTweens::Scale(button, 1.0f, 0.1f));
    }
    // Raised at once, without waiting for the 0.2 s button bounce.
    OnContinueClicked.Invoke(claimed);
}

eng::Task<> CardsSelectionPopUp::LaunchContinueAbilityShowDelayed() {
    eng::Ref<CardsSelectionPopUp> self(this);
    const unsigned filling = _filling;
    eng::FrameWait delay = eng::Delay(DELAY_BEFORE_CONTINUE_SHOW_MS / 1000.0f);
    co_await delay;
    // Tested after the wait, because the pop-up may have been destroyed or refilled during those
    // three seconds.
    if (!self || self->_filling != filling || !self->_continueButton) co_return;
    eng::Transform& button = self->_continueButton->GetTransform();
    self->_continueButton->GetGameObject().SetActive(true);
    eng::Tweens::Kill(&button);
    button.SetLocalScale(glm::vec3(0.0f));
    eng::TransformTweens::Scale(button, 1.0f, 0.4f)->SetEase(eng::Ease::OutBack);
}

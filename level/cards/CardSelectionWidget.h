/*
 * Holds the scene references, tuning values and state of one ability card. Its owner subscribes to
 * the two claim events, calls Initialize for each offer, and drives the rest through
 * MarkAsSelected and the block calls; a press alone does not set the claimed flag.
 */
#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "frame/save/AbilityInPocketData.h"
#include "frame/widgets/BasicButton.h"
#include "level/cards/ShineSweep.h"
#include "services/ads/RewardedButton.h"

// One offered ability card: pressed to claim it free, or through its video button once the free claim
// is spent.
class CardSelectionWidget : public eng::Component {
public:
    eng::Ref<eng::Label> _cardNameLbael;
    eng::Ref<eng::Image> _previewImage;
    eng::Ref<eng::GameObject> _cardLevelWidget;
    eng::Ref<eng::Label> _cardLevelLbael;
    eng::Ref<eng::Label> _cardDescriptionLbael;
    eng::Ref<BasicButton> _widgetButton;
    eng::Ref<RewardedButton> _claimButton_ForVideo;
    eng::Ref<eng::Image> _cardBacground;
    eng::Ref<eng::GameObject> _claimedCardMark;
    eng::Ref<ShineSweep> _shiny;
    eng::Ref<eng::GameObject> _cardOrigin;
    eng::Ref<eng::GameObject> _newAbilityMark;
    // Both claim events pass the card itself, so one handler can serve several cards and read
    // AbilityCardData from the sender.
    eng::Event<CardSelectionWidget*> OnClaimButtonClick;
    eng::Event<CardSelectionWidget*> OnClaimButtonClick_ForVideo;
    // Overshoot size of the claim animation; the card comes to rest at CLAIMED_WIDGET_SCALE.
    glm::vec3 CLAIMED_WIDGET_SCALE_MAX{1.15f, 1.15f, 1.07f};
    glm::vec3 CLAIMED_WIDGET_SCALE{1.07f, 1.07f, 1.07f};
    float CLAIMED_WIDGET_SCALE_ANIMATION_TO_MAX_DURATION = 0.4f;
    float CLAIMED_WIDGET_SCALE_ANIMATION_DURATION = 0.4f;

    // Refers to the card's own copy, which the next Initialize overwrites; copy the value to keep
    // it longer.
    const AbilityInPocketData& AbilityCardData() const { return _thisCardData; }
    bool IsClaimed() const { return _isClaimed; }
    bool IsBlocked() const { return _isBlocked; }

    void Initialize(const AbilityInPocketData* abilityIncome, bool isNewCard);
    void HandleClickOnClaim_Regular();
    void HandleClickOnClaim_ForVideo();
    void MarkAsSelected();
    void ActivateVideoOption();
    void HideVideoOptionButtonAfterSuccessWatch();
    void UpdateVideoButtonStatus();
    void BlockInterractions() { _isBlocked = true; }
    void UnblockInterractions() { _isBlocked = false; }

private:
    AbilityInPocketData _thisCardData;
    bool _isClaimed = false;
    // Set while a rewarded video is pending; unlike _isClaimed, it is lifted again when the answer
    // comes.
    bool _isBlocked = false;
};

#pragma once

#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Label.h"
#include "frame/save/AbilityInPocketData.h"
#include "frame/widgets/BasicButton.h"
#include "level/cards/CardSelectionWidget.h"
#include "level/popups/PopUp.h"

// The level-up's three cards: one claimed free, the others each for a rewarded video; continue
// appears three seconds after the free claim and reports the claimed cards in claim order.
class CardsSelectionPopUp : public PopUp {
public:
    static constexpr int DELAY_BEFORE_CONTINUE_SHOW_MS = 3000;
    static constexpr const char* VIDEO_PLACEMENT = "ability-for-video-placement";

    eng::Ref<eng::Label> _yourNewLevelLabel;
    eng::Ref<eng::Label> _defaultLabel;
    eng::Ref<eng::Label> _customLabelForAbilityFromSuperTalent;
    std::vector<eng::Ref<CardSelectionWidget>> _availableCardsWidgets;
    eng::Ref<BasicButton> _continueButton;
    eng::Event<AbilityInPocketData> TriggerClaimFreeAbility;
    eng::Event<AbilityInPocketData> TriggerClaimAbilityForVideo;
    eng::Event<std::vector<AbilityInPocketData>> OnContinueClicked;

    void Initialize(const std::vector<AbilityInPocketData>& playerAbilities, int finishedLevel,
                    const std::vector<AbilityInPocketData>& abilitiesToOffer, bool isFromSuperTalent);
    bool ChedckIfCardIsNewToPlayer(const AbilityInPocketData& abilityToCheck) const;
    void HandleClaimOfAbilityCard(CardSelectionWidget* widget);
    void HandleClaimOfAbilityCard_ForVideo(CardSelectionWidget* widget);
    void TryToLaucnhVideoFromWIdgetButton(CardSelectionWidget* widget);
    void HandleClickOnContinueButton();
    eng::Task<> LaunchContinueAbilityShowDelayed();

    bool IsFreeClaimed() const { return _isFreeClaimed; }
    bool IsInterractionBlocked() const { return _isInterractionBlocked; }

private:
    bool _isFreeClaimed = false;
    bool _isInterractionBlocked = false;
    std::vector<eng::Ref<CardSelectionWidget>> _claimedAbilityCardWidgets;
    std::vector<AbilityInPocketData> _playerAbilities;
    eng::SequencePtr _confirmButtonClick;
    // Each filling's continue delay; a delay of an earlier filling shows nothing.
    unsigned _filling = 0;
};

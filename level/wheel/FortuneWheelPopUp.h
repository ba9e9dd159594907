#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/event/Event.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "frame/widgets/BasicButton.h"
#include "level/popups/PopUp.h"
#include "level/wheel/CoinsWidget.h"
#include "level/wheel/UiParticleBurst.h"
#include "level/wheel/WheelController.h"
#include "level/wheel/WheelRewardPreviewWidget.h"
#include "services/ads/RewardedButton.h"

class UniversalFortuneWheelReward;

// The fortune wheel: spin, then claim the drawn prize or respin for a rewarded video. A coin prize flies
// into the wallet before the claim is reported. The three button handlers raise nothing while interaction
// is blocked (spinning, waiting for a video, claiming).
class FortuneWheelPopUp : public PopUp {
public:
    static constexpr float COIN_ANIM_DURATION__FROM_SPAWN_TO_CIRCLE = 0.4f;
    static constexpr float COIN_ANIM_DURATION__FROM_CIRCLE_TO_TARGET = 1.0f;
    static constexpr int DELAY_AFTER_COINS_ANIMATION_MS = 300;
    static constexpr int MAX_COINS_IMAGES = 30;
    static constexpr float BASE_SCALE = 1500.0f;
    static constexpr float BASE_WIDTH = 1440.0f;
    static constexpr float BASE_HEIGHT = 2560.0f;
    static constexpr float BUTTONS_FADE_S = 0.1f;
    static constexpr float BUTTON_POP_S = 0.5f;

    eng::Ref<WheelController> _wheelController;
    eng::Ref<BasicButton> _spinButton;
    eng::Ref<BasicButton> _claimButton;
    eng::Ref<RewardedButton> _respinForVideoButton;
    eng::Ref<eng::Transform> _wheelPrizePreviewContainer;
    eng::Ref<WheelRewardPreviewWidget> _rewardPreviewWidget;
    std::vector<eng::Ref<UiParticleBurst>> _prizeShowParticles;
    eng::Ref<CoinsWidget> _coinsWidget;
    eng::Ref<eng::Image> _coinTemplate;
    eng::Ref<eng::Transform> _coinsParent;

    eng::Event<> OnSpinWheelButtonClicked;
    eng::Event<> OnWheelSpinFinished;
    eng::Event<> OnSpinClicked;
    eng::Event<> OnClaimRewardClicked;
    eng::Event<> OnRespinForVideoClicked;

    // Fills the sectors, re-arms the video button, resets the buttons, preview and wallet, and wires the
    // spin and claim buttons to this pop-up.
    void Initialize(const std::vector<std::shared_ptr<UniversalFortuneWheelReward>>& prizes);
    // Keeps the drawn prize, shows it in the preview and picks its sector.
    void External_AssignRewardSector(const std::shared_ptr<UniversalFortuneWheelReward>& reward);
    void DetectClickOnSpinButton();
    void DetectClaimButtonClick();
    void HandleClickOnRespinForVideoButton();
    void BlockInterractions() { _isInterractionBlocked = true; }
    void UnblockInterractions() { _isInterractionBlocked = false; }
    void HideSpinButton();
    void ShowClaimOrRespinButtons();
    // Hides the preview and buttons, turns the wheel, bursts the sparkles and shows the result.
    eng::Task<> LaunchFortuneWHeelSpinAnimation();
    void UpdateVideoButton();
    // The coin flight for a coin prize; nothing for the others.
    eng::Task<> LaunchAdditionalGetRewardAnimation();
    eng::Task<> AddCoinsAnimation();
    eng::Task<> AnimateCoinsFlyFromSpawnToCircle(glm::vec3 centerPoint, float ringSpreadDiamter);
    eng::Task<> AnimateCoinsFlyFromCitrcleToTarget(glm::vec3 targetPos);
    // Pops `item` up and down while it flies to `moveToPos`; on arrival runs `reachTargetAction`, then the
    // copy goes.
    eng::Task<> CreateCoinFlyTask(eng::RectTransform& item, glm::vec3 moveToPos, float duration, float delay,
                                  std::function<void()> reachTargetAction);
    void UpdateCounter();
    void RespecParticlesSize();
    static void SetSizeFromSourceToTarget(const eng::RectTransform& source, eng::RectTransform& target);
    // A random point of the disc of `radius` around `pos`, at depth 0.
    static glm::vec2 GetRandomPositionAround(glm::vec3 pos, float radius);

    bool IsInterractionBlocked() const { return _isInterractionBlocked; }
    const std::shared_ptr<UniversalFortuneWheelReward>& FinalReward() const { return _finalReward; }
    int CoinsAmountInWidget() const { return _coinsAmountInWidget; }
    float CoinIncomeStep() const { return _coinIncomeStep; }
    const std::vector<eng::Ref<eng::RectTransform>>& CoinsImages() const { return coinsImages; }

private:
    static void ScaleTo(eng::Transform* transform, float scale, float duration, eng::Ease ease);

    bool _isInterractionBlocked = false;
    std::shared_ptr<UniversalFortuneWheelReward> _finalReward;
    std::vector<eng::Ref<eng::RectTransform>> coinsImages;
    float _coinIncomeStep = 1.0f;
    int _coinsAmountInWidget = 0;
    int _finalCoinsAmountNeedToBe = 0;
};

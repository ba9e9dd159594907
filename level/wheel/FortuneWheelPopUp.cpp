/*
 * Runs the wheel pop-up: it resets the parts for a set of prizes, passes button presses on as
 * events, plays the spin and flies won coins into the wallet. Initialize comes first and clears
 * the reward, so External_AssignRewardSector has to follow it. The coin flight goes through spawn,
 * spread, gather and final total, sharing coinsImages and the wallet counters between those steps.
 * Because the pop-up can be destroyed during a wait, the coroutines hold a Ref to it and check
 * that before touching members again.
 */
#include "level/wheel/FortuneWheelPopUp.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/async/TaskWaits.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/Screen.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiCloner.h"
#include "services/analytics/UniversalFortuneWheelReward.h"

void FortuneWheelPopUp::Initialize(const std::vector<std::shared_ptr<UniversalFortuneWheelReward>>& prizes) {
    if (_wheelController) _wheelController->Initialize(prizes);
    UpdateVideoButton();
    RespecParticlesSize();
    _finalReward = nullptr;
    // Coins of an earlier wheel still in the air go with it.
    for (auto& coin : coinsImages)
        if (coin) Destroy(&coin->GetGameObject());
    coinsImages.clear();
    UnblockInterractions();
    if (_spinButton) {
        _spinButton->GetGameObject().SetActive(true);
        // HideSpinButton shrinks this button to 0, so a reopened pop-up has to restore it. The
        // tween is stopped first, or it could overwrite the scale set here.
        eng::Tweens::Kill(&_spinButton->GetTransform());
        _spinButton->GetTransform().SetLocalScale(glm::vec3(1.0f));
    }
    if (_claimButton) _claimButton->GetGameObject().SetActive(false);
    if (_respinForVideoButton) _respinForVideoButton->GetGameObject().SetActive(false);
    if (_wheelPrizePreviewContainer) {
        eng::Tweens::Kill(_wheelPrizePreviewContainer.Get());
        // The preview stays at zero size until the spin ends and grows it.
        _wheelPrizePreviewContainer->SetLocalScale(glm::vec3(0.0f));
    }
    if (_coinsWidget) _coinsWidget->Initialize();
    if (_spinButton) {
        // Initialize can run again on the same object; clearing first keeps one press from
        // reaching the handler twice.
        _spinButton->RemoveAllListeners();
        _spinButton->AddListener(eng::Delegate<>(this, &FortuneWheelPopUp::DetectClickOnSpinButton));
    }
    if (_claimButton) {
        _claimButton->RemoveAllListeners();
        _claimButton->AddListener(eng::Delegate<>(this, &FortuneWheelPopUp::DetectClaimButtonClick));
    }
}

// Stores the reward for the coin flight, fills the preview and tells the wheel where to stop. A
// null reward skips the preview but is still passed to the wheel.
void FortuneWheelPopUp::External_AssignRewardSector(
    const std::shared_ptr<UniversalFortuneWheelReward>& reward) {
    _finalReward = reward;
    if (_rewardPreviewWidget && reward != nullptr) _rewardPreviewWidget->Initialize(*reward);
    if (_wheelController) _wheelController->AssignWinSector(reward);
}

// Like the other two button handlers, this drops a press made while interaction is blocked;
// nothing is queued for later.
void FortuneWheelPopUp::DetectClickOnSpinButton() {
    if (!_isInterractionBlocked) OnSpinClicked.Invoke();
}

void FortuneWheelPopUp::DetectClaimButtonClick() {
    if (!_isInterractionBlocked) OnClaimRewardClicked.Invoke();
}

void FortuneWheelPopUp::HandleClickOnRespinForVideoButton() {
    if (!_isInterractionBlocked) OnRespinForVideoClicked.Invoke();
}

// Stops whatever tween the transform has before starting its own, so a hide followed quickly by a
// show continues from the scale reached instead of two tweens competing. A null transform is
// ignored.
void FortuneWheelPopUp::ScaleTo(eng::Transform* transform, float scale, float duration, eng::Ease ease) {
    if (transform == nullptr) return;
    eng::Tweens::Kill(transform);
    eng::TransformTweens::Scale(*transform, scale, duration)->SetEase(ease);
}

void FortuneWheelPopUp::HideSpinButton() {
    if (_spinButton) ScaleTo(&_spinButton->GetTransform(), 0.0f, BUTTON_POP_S, eng::Ease::InBack);
}

void FortuneWheelPopUp::ShowClaimOrRespinButtons() {
    for (eng::Component* button : {static_cast<eng::Component*>(_claimButton.Get()),
                                   static_cast<eng::Component*>(_respinForVideoButton.Get())}) {
        if (button == nullptr) continue;
        button->GetGameObject().SetActive(true);
        eng::Tweens::Kill(&button->GetTransform());
        // Starts from nothing so that the OutBack ease shows as a pop, passing slightly over 1
        // before settling.
        button->GetTransform().SetLocalScale(glm::vec3(0.0f));
        ScaleTo(&button->GetTransform(), 1.0f, BUTTON_POP_S, eng::Ease::OutBack);
    }
}

eng::Task<> FortuneWheelPopUp::LaunchFortuneWHeelSpinAnimation() {
    eng::Ref<FortuneWheelPopUp> self(this);
    // Scales the preview and both result buttons together: 0 clears an earlier result before the
    // spin, 1 brings them in after it. The objects' active state is not touched.
    auto results = [this](float scale) {
        ScaleTo(_wheelPrizePreviewContainer.Get(), scale, BUTTONS_FADE_S, eng::Ease::OutQuad);
        if (_claimButton) ScaleTo(&_claimButton->GetTransform(), scale, BUTTONS_FADE_S, eng::Ease::OutQuad);
        if (_respinForVideoButton)
            ScaleTo(&_respinForVideoButton->GetTransform(), scale, BUTTONS_FADE_S, eng::Ease::OutQuad);
    };
    results(0.0f);
    OnSpinWheelButtonClicked.Invoke();
    if (_wheelController) {
        eng::Task<> spin = _wheelController->SpinWheel();
        co_await spin;
    }
    // The pop-up may have been closed while the wheel turned; past this point members are used
    // again.
    if (!self) co_return;
    for (auto& particles : _prizeShowParticles)
        if (particles) particles->Play();
    OnWheelSpinFinished.Invoke();
    results(1.0f);
    if (_rewardPreviewWidget) _rewardPreviewWidget->Highlight();
}

void FortuneWheelPopUp::UpdateVideoButton() {
    if (_respinForVideoButton)
        _respinForVideoButton->Initialize(
            eng::Delegate<>(this, &FortuneWheelPopUp::HandleClickOnRespinForVideoButton));
}

// Completes at once when no reward is assigned or it holds no coins.
eng::Task<> FortuneWheelPopUp::LaunchAdditionalGetRewardAnimation() {
    if (_finalReward != nullptr && _finalReward->CoinsReward > 0) {
        eng::Task<> coins = AddCoinsAnimation();
        co_await coins;
    }
}

// Shows the wallet, spawns coin copies at the preview, spreads them, gathers them on the wallet
// icon, then hides the wallet after a pause. Each stage starts only when the one before has
// finished.
eng::Task<> FortuneWheelPopUp::AddCoinsAnimation() {
    eng::Ref<FortuneWheelPopUp> self(this);
    if (!_coinsWidget || !_finalReward) co_return;
    eng::Ref<CoinsWidget> widget = _coinsWidget;
    eng::Task<> shown = widget->WaitForWidgetToShow();
    co_await shown;
    if (!self || !widget) co_return;

    const int reward = _finalReward->CoinsReward;
    _coinsAmountInWidget = widget->CoinsAmountOnLabel();
    // The running count and the final total are kept apart, because the landings alone may not add
    // up to the whole reward.
    _finalCoinsAmountNeedToBe = widget->CoinsAmountOnLabel() + reward;
    eng::Image* icon = widget->CoinIcon();
    eng::Image* spawnImage = _rewardPreviewWidget ? _rewardPreviewWidget->CoinsImage() : nullptr;
    const glm::vec3 spawn =
        spawnImage != nullptr ? spawnImage->GetTransform().GetPosition() : GetTransform().GetPosition();
    const glm::vec3 target =
        icon != nullptr ? icon->GetTransform().GetPosition() : widget->GetTransform().GetPosition();
    // Whole coins a landing: the remainder shows when the flight ends.
    const int wholeStep = reward > MAX_COINS_IMAGES ? reward / MAX_COINS_IMAGES : 1;
    _coinIncomeStep = static_cast<float>(wholeStep);
    // Up to the cap, each coin is worth 1. A reward of 2 * MAX_COINS_IMAGES + 1 flies
    // MAX_COINS_IMAGES coins worth 2 each, and the missing 1 appears with the final total.
    const int copies = std::min(reward, MAX_COINS_IMAGES);

    coinsImages = {};
    eng::Transform* parent = _coinsParent ? _coinsParent.Get() : &GetTransform();
    for (int i = 0; i < copies && _coinTemplate; ++i) {
        eng::GameObject* copy = eng::UiCloner::Clone(_coinTemplate->GetGameObject(), parent);
        auto* rect = dynamic_cast<eng::RectTransform*>(&copy->GetTransform());
        if (rect == nullptr) continue;
        copy->SetActive(true);
        if (icon != nullptr) SetSizeFromSourceToTarget(icon->GetRectTransform(), *rect);
        rect->SetPosition(spawn);
        coinsImages.emplace_back(rect);
    }
    // The spread is three coins wide on screen, whatever the canvas scale.
    const float sourceWidth =
        icon != nullptr ? icon->GetRectTransform().GetSize().x * icon->GetTransform().GetLossyScale().x
                        : 0.0f;
    // An icon 40 wide at a world scale of 2 measures 80, so 240 is passed. Without an icon the
    // width is 0 and the coins stay at the spawn point.
    eng::Task<> spread = AnimateCoinsFlyFromSpawnToCircle(spawn, 3.0f * sourceWidth);
    co_await spread;
    if (!self) co_return;
    eng::Task<> gathered = AnimateCoinsFlyFromCitrcleToTarget(target);
    co_await gathered;
    if (!self) co_return;
    // Sets the exact total, whatever the landings added up to.
    if (_coinsWidget && _coinsWidget->Amountlabel())
        _coinsWidget->Amountlabel()->SetText(std::to_string(_finalCoinsAmountNeedToBe));
    co_await eng::Delay(DELAY_AFTER_COINS_ANIMATION_MS / 1000.0f);
    if (!self || !widget) co_return;
    eng::Task<> hidden = widget->WaitForWidgetToHide();
    co_await hidden;
}

// Moves every live coin to its own random point and finishes when all have arrived. The centre is
// taken by value, so it stays valid while the coroutine is suspended.
eng::Task<> FortuneWheelPopUp::AnimateCoinsFlyFromSpawnToCircle(glm::vec3 centerPoint,
                                                                float ringSpreadDiamter) {
    std::vector<eng::Task<>> moves;
    for (auto& coin : coinsImages) {
        if (!coin) continue;
        const glm::vec2 point = GetRandomPositionAround(centerPoint, ringSpreadDiamter);
        eng::Tweens::Kill(coin.Get());
        // The random point is two-dimensional; depth is taken from the centre.
        auto move = eng::TransformTweens::Move(*coin, glm::vec3(point, centerPoint.z),
                                               COIN_ANIM_DURATION__FROM_SPAWN_TO_CIRCLE);
        move->SetEase(eng::Ease::OutBack);
        moves.push_back(move->AwaitCompletion());
    }
    co_await eng::WhenAll(std::move(moves));
}

eng::Task<> FortuneWheelPopUp::AnimateCoinsFlyFromCitrcleToTarget(glm::vec3 targetPos) {
    eng::Ref<FortuneWheelPopUp> self(this);
    std::vector<eng::Task<>> flights;
    const int count = static_cast<int>(coinsImages.size());
    for (int i = 0; i < count; ++i) {
        eng::Ref<eng::RectTransform> coin = coinsImages[static_cast<std::size_t>(i)];
        if (!coin) continue;
        // All coins leave together but take longer by index, so they land one after another. With
        // 4 coins the durations are 0, 1/4, 1/2 and 3/4 of the constant.
        const float duration = COIN_ANIM_DURATION__FROM_CIRCLE_TO_TARGET * static_cast<float>(i) / count;
        // The callback runs on landing, perhaps after the pop-up is gone, so it holds a Ref rather
        // than a bare this.
        flights.push_back(CreateCoinFlyTask(*coin, targetPos, duration, 0.0f, [self] {
            if (!self) return;
            self->_coinsAmountInWidget += static_cast<int>(self->_coinIncomeStep);
            self->UpdateCounter();
        }));
    }
    co_await eng::WhenAll(std::move(flights));
}

// Flies one coin to the target while its scale swells and shrinks, then runs the landing action
// and destroys the coin.
eng::Task<> FortuneWheelPopUp::CreateCoinFlyTask(eng::RectTransform& item, glm::vec3 moveToPos,
                                                 float duration, float delay,
                                                 std::function<void()> reachTargetAction) {
    // The reference cannot tell whether the coin still exists after the wait; this Ref can.
    eng::Ref<eng::RectTransform> coin(&item);
    eng::Tweens::Kill(&item);
    eng::SequencePtr pulse = eng::Tweens::NewSequence();
    // Two halves of the flight time: up to 1.2, then down to 0.8, ending on landing when there is
    // no delay.
    pulse->Append(eng::TransformTweens::Scale(item, 1.2f, duration * 0.5f));
    pulse->Append(eng::TransformTweens::Scale(item, 0.8f, duration * 0.5f));
    // Tags the sequence with the coin, so that killing the coin's tweens by target reaches the
    // pulse too.
    pulse->SetTarget(&item);
    auto move = eng::TransformTweens::Move(item, moveToPos, duration);
    move->SetEase(eng::Ease::InBack, 3.0f);
    move->SetDelay(delay);
    co_await move->AwaitCompletion();
    // A coin whose pop-up went away mid-flight reaches nothing.
    if (!coin) co_return;
    if (reachTargetAction) reachTargetAction();
    // From here the coin's entry in coinsImages is an empty Ref, which is why the loops over that
    // list test each one.
    Destroy(&coin->GetGameObject());
}

void FortuneWheelPopUp::UpdateCounter() {
    if (!_coinsWidget) return;
    if (eng::Image* icon = _coinsWidget->CoinIcon()) {
        eng::Transform& transform = icon->GetTransform();
        // Landings can come faster than the 0.2 s pump. Stopping the old one and returning to 1
        // makes each pump start from the same size.
        eng::Tweens::Kill(&transform);
        transform.SetLocalScale(glm::vec3(1.0f));
        eng::SequencePtr pump = eng::Tweens::NewSequence();
        pump->Append(eng::TransformTweens::Scale(transform, 1.1f, 0.1f));
        pump->Append(eng::TransformTweens::Scale(transform, 1.0f, 0.1f));
        pump->SetTarget(&transform);
    }
    if (eng::Label* label = _coinsWidget->Amountlabel()) label->SetText(std::to_string(_coinsAmountInWidget));
}

void FortuneWheelPopUp::RespecParticlesSize() {
    // The smaller ratio wins, so the effect fits the tighter side: half of BASE_WIDTH at full
    // BASE_HEIGHT gives 0.5 * BASE_SCALE.
    const float scale = std::min(static_cast<float>(eng::Screen::Width()) / BASE_WIDTH,
                                 static_cast<float>(eng::Screen::Height()) / BASE_HEIGHT) *
                        BASE_SCALE;
    for (auto& particles : _prizeShowParticles)
        if (particles) particles->Scale = scale;
}

void FortuneWheelPopUp::SetSizeFromSourceToTarget(const eng::RectTransform& source,
                                                  eng::RectTransform& target) {
    // Axis 0 is the width and axis 1 the height. Only the rect's size is copied, not the source's
    // scale.
    target.SetSizeWithCurrentAnchors(0, source.GetSize().x);
    target.SetSizeWithCurrentAnchors(1, source.GetSize().y);
}

glm::vec2 FortuneWheelPopUp::GetRandomPositionAround(glm::vec3 pos, float radius) {
    // Uniform over the disc: the square root keeps points from crowding the centre.
    const float angle = eng::Random::Range(0.0f, 6.2831853f);
    // A draw of 0.25 gives half the radius, and the disc inside that holds exactly a quarter of
    // the area.
    const float distance = std::sqrt(eng::Random::Value()) * radius;
    return {pos.x + std::cos(angle) * distance, pos.y + std::sin(angle) * distance};
}

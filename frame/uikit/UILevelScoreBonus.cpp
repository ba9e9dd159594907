/*
 * Extends the score count-up with a bonus factor and their product. The setters keep the total
 * equal to score times bonus, and BonusRoutine shows the three values in turn after starting the
 * inherited ScoreRoutine. That routine launches the coin burst itself, so payment does not wait
 * for the bonus and total counts.
 */
#include "frame/uikit/UILevelScoreBonus.h"

#include "engine/tween/Tweens.h"

void UILevelScoreBonus::TextBonus(float value) {
    textBonus = value;
    if (bonusText) bonusText->SetText(FormatNumber(value, bonusTextFormat));
}

void UILevelScoreBonus::TextTotal(float value) {
    textTotal = value;
    if (totalText) totalText->SetText(FormatNumber(value, scoreTextFormat));
}

// Score 10 with bonus 1.5 gives 15; a bonus left at 0 keeps the total at 0.
void UILevelScoreBonus::SetScore(float value) {
    score = value;
    total = bonus * value;
}

void UILevelScoreBonus::SetBonus(float value) {
    bonus = value;
    total = score * value;
}

void UILevelScoreBonus::AddBonus(float value) {
    bonus += value;
    total = bonus * score;
}

void UILevelScoreBonus::ResetScore() {
    score = 0.0f;
    bonus = 0.0f;
    total = 0.0f;
}

// ScoreRoutine calls this override, so all three labels are cleared before its delay.
void UILevelScoreBonus::ResetScoreText() {
    TextScore(0.0f);
    TextBonus(0.0f);
    TextTotal(0.0f);
}

eng::Routine UILevelScoreBonus::AnimationCoroutine(float delay) {
    return BonusRoutine(delay);
}

eng::Routine UILevelScoreBonus::BonusRoutine(float delay) {
    // The score part runs as its own routine on this widget; the bonus waits for it to end.
    const eng::RoutineHandle scorePart = StartRoutine(ScoreRoutine(delay));
    while (scorePart.IsRunning()) co_yield eng::WaitForNextFrame{};
    co_yield eng::WaitForSeconds{delayBetweenAnimations};
    eng::Ref<UILevelScoreBonus> self(this);
    auto alive = [self] { return static_cast<bool>(self); };
    eng::Tweens::To<float>([this] { return TextBonus(); }, [this](const float& v) { TextBonus(v); }, bonus,
                           bonusAnimationTime)
        ->SetLink(alive);
    // Timed from the start of the bonus tween: at the defaults, 0.3 s against 0.5 s, the total
    // starts while the bonus still counts.
    co_yield eng::WaitForSeconds{delayBetweenAnimations};
    eng::Tweens::To<float>([this] { return TextTotal(); }, [this](const float& v) { TextTotal(v); }, total,
                           totalAnimationTime)
        ->SetLink(alive);
}

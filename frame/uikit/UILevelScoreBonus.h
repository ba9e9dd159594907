#pragma once

#include "frame/uikit/UILevelScore.h"

// A score with a bonus factor: counts up the score, then the bonus, then the total, and pays the total.
class UILevelScoreBonus : public UILevelScore {
public:
    eng::Ref<eng::Label> totalText;
    eng::Ref<eng::Label> bonusText;
    std::string bonusTextFormat = "F1";
    float bonusAnimationTime = 0.5f;
    float totalAnimationTime = 1.0f;
    float delayBetweenAnimations = 0.3f;
    float bonus = 0.0f;
    float total = 0.0f;
    float textBonus = 0.0f;
    float textTotal = 0.0f;

    float TextBonus() const { return textBonus; }
    void TextBonus(float value);
    float TextTotal() const { return textTotal; }
    void TextTotal(float value);

    void SetScore(float value) override;
    void SetBonus(float value);
    void AddBonus(float value);
    void CalculateTotalScore() { total = score * bonus; }
    void ResetScore() override;
    void ResetScoreText() override;
    eng::Routine AnimationCoroutine(float delay) override;

protected:
    // The screen shows the total as what is won, so the total is what is paid.
    float PayoutAmount() const override { return total; }

private:
    eng::Routine BonusRoutine(float delay);
};

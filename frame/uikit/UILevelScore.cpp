/*
 * Counts a score up on a label, then pays coins once the coin burst calls back. ScoreRoutine
 * resets the text, waits, tweens TextScore to the score and files a ticket in a map shared by all
 * widgets. The burst's callback hands that ticket to Pay, which finds the widget and credits its
 * payout amount. The score must be set before the delay ends, because the tween takes its target
 * then.
 */
#include "frame/uikit/UILevelScore.h"

#include <charconv>
#include <cstdio>
#include <map>

#include "engine/tween/Tweens.h"
#include "frame/progress/GameResourcesController.h"
#include "frame/widgets/CoinsAnimator.h"

// "F1" turns 3.14 into 3.1, and a bare "F" keeps two decimals.
std::string UILevelScore::FormatNumber(float value, const std::string& format) {
    if (format.size() >= 1 && (format[0] == 'F' || format[0] == 'f')) {
        int digits = 2;
        if (format.size() > 1) digits = std::atoi(format.c_str() + 1);
        char buffer[64];
        std::snprintf(buffer, sizeof(buffer), "%.*f", digits, static_cast<double>(value));
        return buffer;
    }
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
    return std::string(buffer, result.ptr);
}

std::map<int, eng::Ref<UILevelScore>>& UILevelScore::PendingPays() {
    static std::map<int, eng::Ref<UILevelScore>> pending;
    return pending;
}

void UILevelScore::Pay(int ticket) {
    auto& pending = PendingPays();
    auto found = pending.find(ticket);
    if (found == pending.end()) return;
    UILevelScore* widget = found->second.Get();
    // Erased before any check or payment, so a ticket pays at most once.
    pending.erase(found);
    if (!widget || !widget->_resourcesController) return;
    auto& resources = *widget->_resourcesController;
    // The amount is read now, not when the burst started, and the cast drops the fraction: 12.7
    // pays 12.
    resources.Coins(resources.Coins() + static_cast<int>(widget->PayoutAmount()));
}

void UILevelScore::TextScore(float value) {
    textScore = value;
    if (scoreText) scoreText->SetText(FormatNumber(value, scoreTextFormat));
}

void UILevelScore::SetScore(float value) {
    score = value;
}
void UILevelScore::ResetScore() {
    score = 0.0f;
}
void UILevelScore::ResetScoreText() {
    TextScore(0.0f);
}

void UILevelScore::AnimateScore(float delay) {
    StartRoutine(AnimationCoroutine(delay));
}

eng::Routine UILevelScore::AnimationCoroutine(float delay) {
    return ScoreRoutine(delay);
}

eng::Routine UILevelScore::ScoreRoutine(float delay) {
    ResetScoreText();
    co_yield eng::WaitForSeconds{delay};
    auto countUp = eng::Tweens::To<float>(
        [this] { return TextScore(); }, [this](const float& v) { TextScore(v); }, score, scoreAnimationTime);
    eng::Ref<UILevelScore> self(this);
    countUp->SetLink([self] { return static_cast<bool>(self); });
    // Polled with a trivial wait: g++ 12 mis-destroys non-trivial temporaries in a co_yield expression.
    while (!countUp->IsDone()) co_yield eng::WaitForNextFrame{};
    // Payment happens only through the burst, so without an animator the routine ends unpaid.
    if (!_coinsAnimator) co_return;
    // The burst's callback carries only a ticket: the widget is looked up when the coins arrive, so a
    // widget destroyed meanwhile pays nothing and the callback holds nothing that needs copying.
    const int ticket = _nextPayTicket++;
    PendingPays()[ticket] = this;
    _coinsAnimator->Animate(scoreImage ? scoreImage->GetPosition() : GetTransform().GetPosition(),
                            [ticket] { Pay(ticket); });
}

#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/async/Routine.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Label.h"

class CoinsAnimator;
class GameResourcesController;

// Counts a score up on its label and pays it out as a burst of template coins.
class UILevelScore : public eng::Component {
public:
    eng::Ref<eng::Label> scoreText;
    eng::Ref<eng::Transform> scoreImage;
    std::string scoreTextFormat = "F1";
    float scoreAnimationTime = 1.0f;
    eng::Ref<CoinsAnimator> _coinsAnimator;
    std::shared_ptr<GameResourcesController> _resourcesController;
    float score = 0.0f;
    float textScore = 0.0f;

    float TextScore() const { return textScore; }
    void TextScore(float value);

    virtual void SetScore(float value);
    void AddScore(float value) { SetScore(score + value); }
    virtual void ResetScore();
    virtual void ResetScoreText();
    virtual eng::Routine AnimationCoroutine(float delay);
    // Starts the count-up on this component.
    void AnimateScore(float delay);

    // A number in a fixed-point format ("F1": one decimal) or, for any other format, its shortest form.
    static std::string FormatNumber(float value, const std::string& format);

protected:
    // The coins paid when the burst ends.
    virtual float PayoutAmount() const { return score; }
    eng::Routine ScoreRoutine(float delay);

private:
    static std::map<int, eng::Ref<UILevelScore>>& PendingPays();
    static void Pay(int ticket);
    static inline int _nextPayTicket = 1;
};

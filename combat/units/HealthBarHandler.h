#pragma once

#include <glm/vec4.hpp>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"

// The bar over a unit: a main slider that jumps, a second one that follows, and damage labels used in turn.
// Hidden until the first change; hides itself 3 s after the last one.
class HealthBarHandler : public eng::Component {
public:
    static constexpr float DAMAGE_POINTS_INDICATOR_ANIMATION_DURATION = 0.2f;
    static constexpr float VISUALS_STAY_DURATION = 3.0f;
    static constexpr float DAMAGE_LABEL_STAY_DURATION = 0.3f;

    void Initialize(int maxHealth, int currentHealth);
    void RebalanceProgressBar(int maxHealth, int currentHealth);
    void UpdateHealthSlider(int currentHealth, bool animteDamageLabel, int damagePoints, bool isCritical);
    void UpdateHealthSlider_IncomeHealth(int currentHealth);
    void AnimateDamageTakenLabel(int damageTaken, bool isCritical);
    void ResetAllLabels();
    void ResetShowCooldown() { _currentShowDuration = VISUALS_STAY_DURATION; }
    void UpdateTimerHideCoolDown();
    void SetHealthSliderColor(const glm::vec4& sliderColor);
    void SetOriginalHealthProgressBarColor();

    void Update() override { UpdateTimerHideCoolDown(); }

    // Template data.
    eng::Ref<eng::Transform> _healthProgressBarObject;
    eng::Ref<eng::Slider> _healthProgressBar;
    eng::Ref<eng::Image> _fillImage;
    eng::Ref<eng::Slider> _healthProgressBar_tweener;
    float _tweenDuration = 0.4f;
    std::vector<eng::Ref<eng::Label>> _takeDamageLabel;

    glm::vec4 _originalColor{1.0f};
    int _labelIndex = 0;
    int _labelIndexMax = 0;
    float _currentShowDuration = 0.0f;
    bool _useDamageLabel = false;

private:
    void ShowBar(int currentHealth);
    void SetBarVisible(bool visible);
};

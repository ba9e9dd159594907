/*
 * Declares a settings panel that adds its own content group, scaled holder and fade timing to the
 * base, which supplies the opened flag.
 */
#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/ui/CanvasGroup.h"
#include "frame/uikit/BaseSettingsUI.h"

// The settings screen as a panel that fades and scales in.
class SettingsPanelUI : public BaseSettingsUI {
public:
    eng::Ref<eng::CanvasGroup> content;
    eng::Ref<eng::Transform> settingsHolder;
    bool showPrivacyPolicyButton = true;
    eng::Ref<eng::Button> closeSettingsButton;
    eng::Ref<eng::Button> privacyPolicyButton;
    eng::Ease fadeEase = eng::Ease::InOutCubic;
    float fadeDuration = 0.5f;
    // Background alpha while open; closing fades from this same value, so the two directions meet
    // without a jump.
    float maxBackgroundFadeAlpha = 0.75f;

    void TogglePanel() override;
    void OnValidate() override;
    void Init() override;

private:
    void OnCloseSettingsButtonClicked();
    void OnPrivacyPolicyButtonClicked();
};

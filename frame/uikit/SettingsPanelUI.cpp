/*
 * Runs a settings panel that is hidden through its canvas group's alpha and input flags, with its
 * object left active. Init puts the panel in its closed state and wires the buttons, and
 * TogglePanel then flips the opened flag and plays the matching tweens. Opening turns input on at
 * once, while closing leaves it on until the background fade completes.
 */
#include "frame/uikit/SettingsPanelUI.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/UiTweens.h"
#include "frame/logging/Taptic.h"

void SettingsPanelUI::OnValidate() {
    if (soundButton) soundButton->GetGameObject().SetActive(showSoundButton);
    if (vibrationButton) vibrationButton->GetGameObject().SetActive(showVibrationButton);
    if (privacyPolicyButton) privacyPolicyButton->GetGameObject().SetActive(showPrivacyPolicyButton);
}

void SettingsPanelUI::Init() {
    BaseSettingsUI::Init();
    // Matches the closed state, so the content neither shows nor takes clicks before the first
    // TogglePanel.
    if (content) {
        content->Interactable = false;
        content->BlocksRaycasts = false;
        content->SetAlpha(0.0f);
    }
    if (closeSettingsButton) {
        closeSettingsButton->OnClick.AddListener(
            eng::Delegate<>(this, &SettingsPanelUI::OnCloseSettingsButtonClicked));
    }
    if (privacyPolicyButton) {
        privacyPolicyButton->OnClick.AddListener(
            eng::Delegate<>(this, &SettingsPanelUI::OnPrivacyPolicyButtonClicked));
    }
}

void SettingsPanelUI::TogglePanel() {
    const bool wasOpen = IsOpened();
    SetOpened(!wasOpen);
    if (!wasOpen) {
        if (content) {
            content->Interactable = true;
            content->BlocksRaycasts = true;
            // Set at once, since opening is shown by the scale and the background fade; a previous
            // close leaves this alpha at 0.
            content->SetAlpha(1.0f);
        }
        if (settingsHolder) {
            eng::TransformTweens::Scale(*settingsHolder, 1.0f, fadeDuration)
                ->From(glm::vec3(0.5f))
                .SetEase(fadeEase);
        }
        if (background)
            eng::UiTweens::Fade(*background, maxBackgroundFadeAlpha, fadeDuration)
                ->From(0.0f)
                .SetEase(fadeEase);
    } else {
        if (content) eng::UiTweens::Fade(*content, 0.0f, fadeDuration)->From(1.0f).SetEase(fadeEase);
        if (background) {
            // Captured by value so the callback can test whether the group still exists without
            // touching this panel.
            eng::Ref<eng::CanvasGroup> group = content;
            eng::UiTweens::Fade(*background, 0.0f, fadeDuration)
                ->From(maxBackgroundFadeAlpha)
                .SetEase(fadeEase)
                .OnComplete([group] {
                    if (!group) return;
                    group->Interactable = false;
                    group->BlocksRaycasts = false;
                });
        }
    }
}

void SettingsPanelUI::OnCloseSettingsButtonClicked() {
    TogglePanel();
    Taptic::Selection();
}

void SettingsPanelUI::OnPrivacyPolicyButtonClicked() {
    Taptic::Selection();
}

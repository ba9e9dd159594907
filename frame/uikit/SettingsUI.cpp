/*
 * Fades the settings backdrop, icons and button images by stepping one shared alpha in a routine.
 * TogglePanel flips the opened flag first, then stops running routines and starts OpenClose with
 * the new state, so an earlier fade does not keep writing to the same graphics.
 */
#include "frame/uikit/SettingsUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Graphic.h"

namespace {

void SetAlpha(eng::Graphic* graphic, float alpha) {
    if (!graphic) return;
    glm::vec4 color = graphic->GetColor();
    color.a = alpha;
    graphic->SetColor(color);
}

eng::Graphic* ButtonImage(const eng::Ref<eng::Button>& button) {
    return button ? button->GetComponent<eng::Image>() : nullptr;
}

}  // namespace

void SettingsUI::TogglePanel() {
    SetOpened(!IsOpened());
    StopAllRoutines();
    StartRoutine(OpenClose(IsOpened()));
}

void SettingsUI::SetAlphas(float alpha) {
    SetAlpha(background.Get(), alpha);
    SetAlpha(sound.Get(), alpha);
    SetAlpha(vibration.Get(), alpha);
    SetAlpha(ButtonImage(soundButton), alpha);
    SetAlpha(ButtonImage(vibrationButton), alpha);
}

eng::Routine SettingsUI::OpenClose(bool open) {
    constexpr float DURATION = 0.2f;
    float t = 0.0f;
    // Buttons must be active before the fade in and stay active until the fade out ends, or the
    // change would not be seen.
    if (open) {
        if (showSoundButton && soundButton) soundButton->GetGameObject().SetActive(true);
        if (showVibrationButton && vibrationButton) vibrationButton->GetGameObject().SetActive(true);
    }
    while (t < DURATION) {
        t += eng::Time::DeltaTime();
        SetAlphas(open ? t / DURATION : 1.0f - t / DURATION);
        co_yield eng::WaitForNextFrame{};
    }
    // The last step can overshoot: 0.21 s of 0.2 s gives 1.05, so the exact end value is set here.
    SetAlphas(open ? 1.0f : 0.0f);
    if (!open) {
        if (showSoundButton && soundButton) soundButton->GetGameObject().SetActive(false);
        if (showVibrationButton && vibrationButton) vibrationButton->GetGameObject().SetActive(false);
    }
}

/*
 * Turns a talent's status into one icon switch and two colours, then applies them to whichever
 * widgets are set. The choice is made in full first, so icon, background and content change
 * together and keep nothing from an earlier status.
 */
#include "menu/talents/TalentWidgetVisuals.h"

void TalentWidgetVisuals::Apply(TalentWidgetStatus status, const eng::Ref<eng::GameObject>& readyToBuyIcon,
                                const eng::Ref<eng::Image>& background, const eng::Ref<eng::Image>& content,
                                glm::vec4 activeColor, glm::vec4 passiveColor) {
    // Starts from the passive look, which the last two cases keep unchanged.
    bool ready = false;
    glm::vec4 back = passiveColor;
    glm::vec4 front = passiveColor;
    switch (status) {
        case TalentWidgetStatus::Purchased:
            back = PURCHASED_BACKGROUND;
            front = activeColor;
            break;
        case TalentWidgetStatus::Unlocked_ReadyToBuy:
            ready = true;
            back = activeColor;
            front = activeColor;
            break;
        case TalentWidgetStatus::Unlocked_NotReadyToBuy:
        case TalentWidgetStatus::Locked:
            break;
    }
    if (readyToBuyIcon) readyToBuyIcon->SetActive(ready);
    if (background) background->SetColor(back);
    if (content) content->SetColor(front);
}

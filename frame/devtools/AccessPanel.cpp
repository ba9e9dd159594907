/*
 * Shows a code prompt and reports the outcome through two events: OnAccessGranted after a matching
 * code, OnExit after the close button. Start connects the buttons that are assigned.
 */
#include "frame/devtools/AccessPanel.h"

#include "engine/core/GameObject.h"
#include "frame/devtools/DeveloperSettings.h"

namespace Nordvik::DeveloperUtilities {

AccessPanel::AccessPanel() : PASSWORD(DeveloperSettings::AccessCode()) {}

void AccessPanel::Show() {
    if (content) content->GetGameObject().SetActive(true);
}

void AccessPanel::Hide() {
    if (content) content->GetGameObject().SetActive(false);
}

void AccessPanel::Start() {
    if (loginButton)
        loginButton->OnClick.AddListener(eng::Delegate<>(this, &AccessPanel::OnLoginButtonClicked));
    if (closeButton)
        closeButton->OnClick.AddListener(eng::Delegate<>(this, &AccessPanel::OnCloseButtonClicked));
}

void AccessPanel::OnLoginButtonClicked() {
    // Without a configured code nothing matches, not even an empty field.
    if (!passwordInputField || !DeveloperSettings::IsValidCode(PASSWORD)) return;
    // A wrong code leaves the panel open and raises no event, so the user can try again.
    if (passwordInputField->GetText() != PASSWORD) return;
    // Hidden before the event is raised, so listeners run with the panel already closed.
    Hide();
    OnAccessGranted.Invoke();
}

void AccessPanel::OnCloseButtonClicked() {
    Hide();
    OnExit.Invoke();
}

}  // namespace Nordvik::DeveloperUtilities

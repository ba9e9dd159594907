/*
 * Start runs the virtual Init, and Hide goes through HideInstant; OnShow and OnHide fire even when
 * content is unset.
 */
#include "frame/uikit/BaseUIBehaviour.h"

void BaseUIBehaviour::Start() {
    Init();
}

void BaseUIBehaviour::Init() {
    if (hideOnInit) HideInstant();
}

void BaseUIBehaviour::Show() {
    if (content) content->SetActive(true);
    OnShow.Invoke();
}

void BaseUIBehaviour::Hide() {
    HideInstant();
}

void BaseUIBehaviour::HideInstant() {
    if (content) content->SetActive(false);
    OnHide.Invoke();
}

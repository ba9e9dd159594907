#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/event/Action.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"

namespace Nordvik::DeveloperUtilities {

// The access prompt of the developer panel: the tools open only for the configured code.
class AccessPanel : public eng::Component {
public:
    // The access code; a setting of the build (empty accepts nothing).
    std::string PASSWORD;
    eng::Ref<eng::Transform> content;
    eng::Ref<eng::Button> loginButton;
    eng::Ref<eng::Button> closeButton;
    eng::Ref<eng::InputField> passwordInputField;
    eng::Action<> OnAccessGranted;
    eng::Action<> OnExit;

    AccessPanel();
    void Show();
    void Hide();
    void Start() override;
    void OnLoginButtonClicked();
    void OnCloseButtonClicked();
};

}  // namespace Nordvik::DeveloperUtilities

/*
 * Keeps the status, colours and UI references of one ability switch. Setting the status and
 * repainting are separate steps, so SetStatus must be followed by UpdateButtonVisuals for the
 * change to show.
 */
#pragma once

#include <cstdint>
#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "frame/widgets/ButtonStatus.h"

// Fixing the underlying type lets the enum be a member by value without its full definition, which
// must use the same type.
enum class AbilityCardType : std::int32_t;
class AbilityTree_Config;

// One ability switch of the test panel (nothing drives it).
class AbilityWIdget_TEST : public eng::Component {
public:
    eng::Ref<eng::Button> _widgetButton;
    eng::Ref<eng::Image> _buttonBackground;
    eng::Ref<eng::Image> _buttonIcon;
    glm::vec4 _passiveColor{0.5f, 0.5f, 0.5f, 1.0f};
    glm::vec4 _activeColor{0.3f, 0.9f, 0.4f, 1.0f};
    AbilityCardType _abilityCardType{};
    eng::Event<ButtonStatus> OnStatusUpdated;

    AbilityCardType AbilityType() const { return _abilityCardType; }
    void Initialize(const AbilityTree_Config* /*config*/) {}
    void HandleClickOnButton() {}
    void UpdateButtonVisuals();
    ButtonStatus CurrentStatus() const { return _currentStatus; }
    // Only stores the value; it neither repaints nor raises OnStatusUpdated.
    void SetStatus(ButtonStatus status) { _currentStatus = status; }

private:
    ButtonStatus _currentStatus = ButtonStatus::None;
};

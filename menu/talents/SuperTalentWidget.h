/*
 * Declares a widget that pairs a shared super talent config with a status and reports clicks by
 * passing itself to its events. The listener reads the config and status back through the getters,
 * so the widget needs no knowledge of the pop-up.
 */
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <memory>

#include "combat/talents/SuperTalentConfig.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "frame/widgets/BasicButton.h"
#include "menu/talents/TalentWidgetStatus.h"

class TalentIconsConfig;

// The super talent of a rank: as a talent, with the super talent's icon and no income text.
class SuperTalentWidget : public eng::Component {
public:
    eng::Ref<eng::RectTransform> _thisWidgetRect;
    eng::Ref<BasicButton> _widgetButton;
    eng::Ref<eng::GameObject> _readyToBuyIcon;
    eng::Ref<eng::Image> _backgroundImage;
    eng::Ref<eng::Image> _widgetContent;
    // The two tints are handed to TalentWidgetVisuals::Apply together with the status; the passive
    // default is half-bright and fully opaque.
    glm::vec4 _activeColor{1.0f, 1.0f, 1.0f, 1.0f};
    glm::vec4 _passiveColor{0.5f, 0.5f, 0.5f, 1.0f};

    eng::Event<SuperTalentWidget*> TriggerDisplayTalent;
    eng::Event<SuperTalentWidget*> TriggerPurchaseTalent;

    void Initialize(std::shared_ptr<SuperTalentConfig> talent, const TalentIconsConfig& icons,
                    glm::vec2 size);
    void UpdateStatusOfWidget(TalentWidgetStatus status);
    // Redraws from the stored status, so it can be repeated without changing any state.
    void TryToUpdateVisualsForState();
    // Ready to buy and affordable.
    bool CanPurchase() const;
    void HandleClickOnWidget();

    // Returns a reference to the widget's own pointer, which the next Initialize replaces; copy it
    // to hold on to the config.
    const std::shared_ptr<SuperTalentConfig>& ThisTalentConfig() const { return _thisTalent; }
    TalentWidgetStatus ThisTalentStatus() const { return _currentWidgetStatus; }

private:
    std::shared_ptr<SuperTalentConfig> _thisTalent;
    // Until a status is set the widget counts as locked, so clicks do nothing.
    TalentWidgetStatus _currentWidgetStatus = TalentWidgetStatus::Locked;
};

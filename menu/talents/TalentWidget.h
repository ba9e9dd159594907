#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <memory>

#include "combat/talents/TalentConfig.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "frame/widgets/BasicButton.h"
#include "menu/talents/TalentWidgetStatus.h"

class TalentIconsConfig;

// One talent of the talents tree: its icon, income text and status look; a click on a buyable talent asks
// for its purchase, a click on a bought one for its display.
class TalentWidget : public eng::Component {
public:
    eng::Ref<eng::RectTransform> _thisWidgetRect;
    eng::Ref<BasicButton> _widgetButton;
    eng::Ref<eng::GameObject> _readyToBuyIcon;
    eng::Ref<eng::GameObject> _purchasedIcon;  // left as built
    eng::Ref<eng::Image> _backgroundImage;
    eng::Ref<eng::Image> _widgetContent;
    eng::Ref<eng::Label> _talentIncomeLabel;
    glm::vec4 _activeColor{1.0f, 1.0f, 1.0f, 1.0f};
    glm::vec4 _passiveColor{0.5f, 0.5f, 0.5f, 1.0f};

    eng::Event<TalentWidget*> TriggerDisplayTalent;
    eng::Event<TalentWidget*> TriggerPurchaseTalent;

    void Initialize(std::shared_ptr<TalentConfig> talent, const TalentIconsConfig& icons, glm::vec2 size);
    void UpdateStatusOfWidget(TalentWidgetStatus status);
    void TryToUpdateVisualsForState();
    // Ready to buy and affordable.
    bool CanPurchase() const;
    void HandleClickOnWidget();

    const std::shared_ptr<TalentConfig>& ThisTalentConfig() const { return _thisTalent; }
    TalentWidgetStatus ThisTalentStatus() const { return _currentWidgetStatus; }

private:
    std::shared_ptr<TalentConfig> _thisTalent;
    TalentWidgetStatus _currentWidgetStatus = TalentWidgetStatus::Locked;
};

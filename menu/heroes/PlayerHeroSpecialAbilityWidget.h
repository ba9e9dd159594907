#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "frame/save/AbilityInPocketData.h"

// The icon of a hero's starting ability.
class PlayerHeroSpecialAbilityWidget : public eng::Component {
public:
    eng::Ref<eng::GameObject> _widgetContainer;
    eng::Ref<eng::Image> _abilityIcon;

    // Hidden without an ability; an ability without a card tree keeps the last icon.
    void Initialize(const std::shared_ptr<AbilityInPocketData>& ability);
    void UpdateContainerStatus(bool shown) {
        if (_widgetContainer) _widgetContainer->SetActive(shown);
    }
};

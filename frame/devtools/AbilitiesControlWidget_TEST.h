/*
 * Holds the references and dependencies of a panel of ability switches. Construct only stores what
 * it is given; Initialize and the click handler have empty bodies, so no widgets are made here.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "frame/devtools/AbilityWIdget_TEST.h"

// Forward declarations are enough because the class only keeps pointers to these types.
class IPlayerShootingSwitch;
class AbilitiesTreesConfig;

// The ability switches of the test panel (nothing drives it).
class AbilitiesControlWidget_TEST : public eng::Component {
public:
    eng::Ref<AbilityWIdget_TEST> _abilityWidgetPrefab;
    eng::Ref<eng::Transform> _widgetsParent;
    std::vector<eng::Ref<AbilityWIdget_TEST>> _widgets;

    void Construct(IPlayerShootingSwitch* playerController,
                   std::shared_ptr<AbilitiesTreesConfig> abilitiesDataContainer) {
        _playerController = playerController;
        _abilitiesDataContainer = std::move(abilitiesDataContainer);
    }
    void Initialize() {}
    void HandleAbilityCardClick(AbilityWIdget_TEST* /*widget*/, ButtonStatus /*status*/) {}

private:
    // Borrowed: this class does not delete it, so the object must outlive any use of the pointer.
    IPlayerShootingSwitch* _playerController = nullptr;
    std::shared_ptr<AbilitiesTreesConfig> _abilitiesDataContainer;
};

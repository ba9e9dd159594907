#pragma once

#include <functional>
#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "engine/ui/RectTransform.h"
#include "menu/inventory/MaterialItemWidget.h"
#include "menu/inventory/UniversalItemWIdget.h"

// The inventory: one widget per item in the pockets, in pocket order, and one per scroll kind held.
class AvailableItemsInPocketArea : public eng::Component {
public:
    eng::Ref<eng::RectTransform> _itemsInPocketParent;
    std::function<UniversalItemWIdget*(eng::Transform& parent)> _universalItemWidgetTemplate;
    eng::Ref<eng::RectTransform> _materialsParent;
    std::function<MaterialItemWidget*(eng::Transform& parent)> _materialItemWidgetTemplate;
    // Grid cells, left to right then top to bottom from each container's top-left corner.
    glm::vec2 _cellSize{200.0f, 200.0f};
    float _cellSpacing = 20.0f;
    // The pockets' container, anchored along its parent's top edge, takes the height of its rows (it is a
    // scroll view's content).
    bool _fitContainerHeight = false;

    eng::Event<MaterialItemWidget*> OnScrollClicked;
    eng::Event<UniversalItemWIdget*> OnItemInPocketClicked_Universal;

    void Initialize();
    void CreateAllItemsInPockets();
    void CreateAllScrolls();

private:
    void DetectClickOnItemInPocket(UniversalItemWIdget* widget);
    void DetectClickOnScroll(MaterialItemWidget* widget);
    void PlaceInGrid(eng::RectTransform& container, eng::RectTransform& cell, int index) const;
    int Columns(const eng::RectTransform& container) const;
    void FitHeight(eng::RectTransform& container, int cells) const;
};

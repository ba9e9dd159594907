#include "menu/inventory/AvailableItemsInPocketArea.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/serial/fields/EnumNames.h"
#include "engine/ui/Canvas.h"
#include "frame/save/GameSaveDataHelper.h"
#include "frame/save/PlayerHeroSaveData.h"

namespace {

// Old widgets leave the grid at once; the engine destroys them at the end of the frame.
void DestroyChildren(eng::Transform& parent) {
    for (std::size_t i = parent.ChildCount(); i-- > 0;) {
        eng::GameObject& child = parent.GetChild(i)->GetGameObject();
        child.SetActive(false);
        child.GetTransform().SetParent(nullptr, false);
        eng::Destroy(&child);
    }
}

}  // namespace

void AvailableItemsInPocketArea::Initialize() {
    CreateAllItemsInPockets();
    CreateAllScrolls();
}

int AvailableItemsInPocketArea::Columns(const eng::RectTransform& container) const {
    const float width = container.GetSize().x;
    return std::max(1, static_cast<int>(std::floor((width + _cellSpacing) / (_cellSize.x + _cellSpacing))));
}

void AvailableItemsInPocketArea::PlaceInGrid(eng::RectTransform& container, eng::RectTransform& cell,
                                             int index) const {
    const float width = container.GetSize().x;
    const int columns = Columns(container);
    // Centre the used columns in the container.
    const float used =
        static_cast<float>(columns) * _cellSize.x + static_cast<float>(columns - 1) * _cellSpacing;
    const float left = (width - used) * 0.5f;
    const int column = index % columns;
    const int row = index / columns;
    cell.SetAnchors({0, 1}, {0, 1});
    cell.SetPivot({0, 1});
    cell.SetSizeDelta(_cellSize);
    cell.SetAnchoredPosition({left + static_cast<float>(column) * (_cellSize.x + _cellSpacing),
                              -static_cast<float>(row) * (_cellSize.y + _cellSpacing)});
}

void AvailableItemsInPocketArea::FitHeight(eng::RectTransform& container, int cells) const {
    if (!_fitContainerHeight) return;
    const int columns = Columns(container);
    const int rows = (cells + columns - 1) / columns;
    const float height =
        rows > 0 ? static_cast<float>(rows) * _cellSize.y + static_cast<float>(rows - 1) * _cellSpacing
                 : 0.0f;
    container.SetSizeDelta({container.GetSizeDelta().x, height});
}

void AvailableItemsInPocketArea::CreateAllItemsInPockets() {
    if (!_itemsInPocketParent) return;
    DestroyChildren(*_itemsInPocketParent);
    if (!_universalItemWidgetTemplate || GameSaveDataHelper::Instance == nullptr) return;
    // Cells are placed from the container's width: a screen built this frame has had no layout yet.
    eng::Canvas::ForceUpdateCanvases();
    const auto hero = GameSaveDataHelper::Instance->HeroSaveData();
    int index = 0;
    for (const auto& record : hero->ItemsInPockets) {
        UniversalItemWIdget* widget = _universalItemWidgetTemplate(*_itemsInPocketParent);
        if (auto* rect = dynamic_cast<eng::RectTransform*>(&widget->GetTransform()))
            PlaceInGrid(*_itemsInPocketParent, *rect, index);
        ++index;
        widget->Initialize(record);
        // Named by place and, as its icon shows, by the slot it fits, so a tap script can find it.
        std::string name = "PocketItem" + std::to_string(index);
        if (widget->WidgetData()) name += "_" + eng::EnumToString(widget->ItemCategory());
        widget->GetGameObject().SetName(name);
        widget->OnWidgetClicked.AddListener(*widget, [this, widget] { DetectClickOnItemInPocket(widget); });
    }
    FitHeight(*_itemsInPocketParent, index);
}

void AvailableItemsInPocketArea::CreateAllScrolls() {
    if (!_materialsParent) return;
    DestroyChildren(*_materialsParent);
    if (!_materialItemWidgetTemplate || GameSaveDataHelper::Instance == nullptr) return;
    // Cells are placed from the container's width: a screen built this frame has had no layout yet.
    eng::Canvas::ForceUpdateCanvases();
    const auto hero = GameSaveDataHelper::Instance->HeroSaveData();
    int index = 0;
    // A kind spent down to 0 still has its entry, and still gets a widget.
    for (const auto& pair : hero->ScrollsInPocket.Pairs()) {
        MaterialItemWidget* widget = _materialItemWidgetTemplate(*_materialsParent);
        widget->GetGameObject().SetName(eng::EnumToString(pair.Key));
        if (auto* rect = dynamic_cast<eng::RectTransform*>(&widget->GetTransform()))
            PlaceInGrid(*_materialsParent, *rect, index);
        ++index;
        widget->Initialize(pair.Key, pair.Value);
        widget->OnWidgetClicked.AddListener(*widget, [this, widget] { DetectClickOnScroll(widget); });
    }
}

void AvailableItemsInPocketArea::DetectClickOnItemInPocket(UniversalItemWIdget* widget) {
    eng::Log::Info("[###] DETECT CLICK ON ITEM IN POCKET");
    OnItemInPocketClicked_Universal.Invoke(widget);
}

void AvailableItemsInPocketArea::DetectClickOnScroll(MaterialItemWidget* widget) {
    eng::Log::Info("[###] DETECT CLICK ON ITEM IN POCKET - SCROLL");
    OnScrollClicked.Invoke(widget);
}

/*
 * Builds the hero tab's widget tree in code and wires the finished parts into the components'
 * fields, without loading any hero or item data. Build creates the stretched canvas and the tab
 * component, then HeroDisplay fills the upper half and Inventory the lower half, each starting
 * from a Panel. Every helper returns the component it created, and Build stores it in the tab. The
 * two pop-ups come from their own templates and are parented to the menu pop-up layer, so the tab
 * only refers to them.
 */
#include "menu/heroes/CharacterSelectionTabTemplate.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiFactory.h"
#include "level/popups/PopUpKit.h"
#include "menu/heroes/CharacterSelectionTab.h"
#include "menu/heroes/HeroSelectionPopUpTemplate.h"
#include "menu/inventory/InventoryWidgetsTemplates.h"
#include "menu/inventory/ItemUpgradePopUpTemplate.h"
#include "menu/screens/MenuPopUpLayer.h"
#include "menu/screens/MenuScreensIcons.h"

using eng::UiFactory;

namespace {

// Side length handed to all four equipment slots of the hero display.
constexpr float SLOT = 190.0f;
constexpr glm::vec4 PANEL{0.12f, 0.14f, 0.22f, 1.0f};

// Makes one background panel that covers the part of the parent between the two anchors. The
// anchors are fractions of the parent, so {0, 0.5} to {1, 1} is its upper half at any screen size.
eng::Image& Panel(const char* name, eng::Transform& parent, glm::vec2 anchorMin, glm::vec2 anchorMax) {
    eng::Image* panel = UiFactory::CreateImage(name, &parent, "RoundedRect", PANEL);
    panel->Type = eng::ImageType::Sliced;
    // With stretched anchors the last pair is added to the anchored area: -30 by -16 leaves a
    // margin of 15 units left and right and 8 above and below.
    UiFactory::Place(panel->GetRectTransform(), anchorMin, anchorMax, {0.5f, 0.5f}, {0, 0}, {-30, -16});
    return *panel;
}

// Builds the upper panel and puts the display widget on the panel's own object. Children are
// placed relative to the panel's centre unless they are re-anchored with Place.
HeroTotalDisplayWidget& HeroDisplay(eng::Transform& parent) {
    eng::Image& panel = Panel("HeroDisplay", parent, {0, 0.5f}, {1, 1});
    eng::RectTransform& rect = panel.GetRectTransform();
    auto* display = panel.GetGameObject().AddComponent<HeroTotalDisplayWidget>();
    eng::Label& name = PopUpKit::Text("HeroName", rect, "", 68, {600, 100}, {0, 0}, PopUpKit::ACCENT);
    // Re-anchors the label, pivot included, to the panel's top edge, 16 units down, so it keeps
    // that distance whatever height the panel gets.
    UiFactory::Place(name.GetRectTransform(), {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -16}, {600, 100});
    display->_heroNameLabel = &name;
    // Created before the portrait so that it is drawn behind it; 400 against 320 units leaves a
    // rim of 40 around the portrait.
    eng::Image* halo = UiFactory::CreateImage("Halo", &rect, "Circle", {1, 1, 1, 0.08f}, {400, 400});
    halo->GetRectTransform().SetAnchoredPosition({0, 30});
    eng::Image* portrait = UiFactory::CreateImage("HeroIcon", &rect, "", glm::vec4(1.0f), {320, 320});
    portrait->GetRectTransform().SetAnchoredPosition({0, 30});
    display->_heroIcon = portrait;

    // Weapon and armour on the left, amulet and boots on the right; each slot named after its category.
    using Widget = HeroTotalDisplayWidget;
    // One row of the slot table. Field is a pointer to a member of the display widget, which lets
    // a single loop fill four differently named fields.
    struct Place {
        const char* Name;
        eng::Ref<UniversalItemSlot> Widget::*Field;
        ItemCategory Category;
        const char* EmptyIcon;
        glm::vec2 Position;
    };
    // The Ring category belongs to the field _amuletSlot and uses the amulet icon, so the third
    // row is meant to mix the two words.
    const Place places[] = {
        {"WeaponSlot", &Widget::_weaponSLot, ItemCategory::Weapon, "Item_Bow", {-380, 130}},
        {"ArmourSlot", &Widget::_armourSlot, ItemCategory::Armour, "Item_Armour", {-380, -90}},
        {"RingSlot", &Widget::_amuletSlot, ItemCategory::Ring, "Item_Amulet", {380, 130}},
        {"BootsSlot", &Widget::_bootsSlot, ItemCategory::Boots, "Item_Boots", {380, -90}},
    };
    for (const Place& place : places) {
        UniversalItemSlot* slot =
            InventoryWidgetsTemplates::Slot(rect, place.Category, place.EmptyIcon, SLOT);
        slot->GetGameObject().SetName(place.Name);
        // GetTransform gives the base transform type, while an anchored position exists on a
        // RectTransform only, hence the cast.
        if (auto* slotRect = dynamic_cast<eng::RectTransform*>(&slot->GetTransform()))
            slotRect->SetAnchoredPosition(place.Position);
        display->*place.Field = slot;
    }

    eng::RectTransform* stats = UiFactory::CreateRect("Stats", &rect, {560, 90});
    stats->SetAnchoredPosition({0, -200});
    // The totals get a component of their own on the row; the display widget works out the sums
    // and passes them to it.
    auto* info = stats->GetGameObject().AddComponent<HeroInfoWidget>();
    UiFactory::CreateImage("HealthIcon", stats, "Stat_Health", glm::vec4(1.0f), {76, 76})
        ->GetRectTransform()
        .SetAnchoredPosition({-230, 0});
    info->_heroHealthLabel = &PopUpKit::Text("Health", *stats, "0", 60, {180, 90}, {-110, 0});
    UiFactory::CreateImage("DamageIcon", stats, "Stat_Damage", glm::vec4(1.0f), {76, 76})
        ->GetRectTransform()
        .SetAnchoredPosition({40, 0});
    info->_heroDamageLabel = &PopUpKit::Text("Damage", *stats, "0", 60, {180, 90}, {160, 0});
    display->_statsWidget = info;
    display->_heroListButton =
        &PopUpKit::Button("HeroList", rect, "HEROES", {360, 120}, {0, -310}, PopUpKit::ACCENT);
    return *display;
}

// Builds the lower panel: items in a scrolling viewport above the 36% line, scrolls in a fixed
// area below it.
AvailableItemsInPocketArea& Inventory(eng::Transform& parent) {
    eng::Image& panel = Panel("Inventory", parent, {0, 0}, {1, 0.5f});
    eng::RectTransform& rect = panel.GetRectTransform();
    auto* area = panel.GetGameObject().AddComponent<AvailableItemsInPocketArea>();
    eng::Label& items = PopUpKit::Text("ItemsTitle", rect, "ITEMS", 50, {600, 70}, {0, 0}, PopUpKit::ACCENT);
    UiFactory::Place(items.GetRectTransform(), {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -14}, {600, 70});
    // The pockets scroll under a mask when they hold more than the panel shows.
    eng::RectTransform* viewport = UiFactory::CreateRect("PocketsViewport", &rect);
    // Anchored from 36% of the panel's height to its top. The top edge sits 96 units down, under
    // the title, and since the height is reduced by 100 the bottom edge ends 4 units above the 36%
    // line.
    UiFactory::Place(*viewport, {0, 0.36f}, {1, 1}, {0.5f, 1}, {0, -96}, {-40, -100});
    // Fully transparent and stretched over the viewport, it gives the gaps between items a surface
    // to drag on. It comes before the pockets, so the items lie over it.
    eng::Image* dragArea = UiFactory::CreateImage("DragArea", viewport, "", {0, 0, 0, 0});
    dragArea->GetRectTransform().Stretch();
    eng::RectTransform* pockets = UiFactory::CreateRect("ItemsInPockets", viewport);
    // The content starts with no height and has its pivot on the viewport's top edge, so the
    // height it gains extends downwards.
    UiFactory::Place(*pockets, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0});
    viewport->GetGameObject().AddComponent<eng::RectMask>();
    auto* scroll = viewport->GetGameObject().AddComponent<eng::ScrollRect>();
    scroll->Content = pockets;
    scroll->Viewport = viewport;
    area->_itemsInPocketParent = pockets;
    area->_fitContainerHeight = true;
    area->_universalItemWidgetTemplate = &InventoryWidgetsTemplates::PocketItem;
    area->_cellSize = {170, 170};
    area->_cellSpacing = 18;
    eng::Label& scrolls =
        PopUpKit::Text("ScrollsTitle", rect, "SCROLLS", 44, {600, 64}, {0, 0}, PopUpKit::ACCENT);
    // Hangs from the same 36% line that ends the viewport; a change of that fraction has to be
    // made here, in the viewport and in the materials area together.
    UiFactory::Place(scrolls.GetRectTransform(), {0.5f, 0.36f}, {0.5f, 0.36f}, {0.5f, 1}, {0, 0}, {600, 64});
    eng::RectTransform* materials = UiFactory::CreateRect("Materials", &rect);
    // The top edge is 70 units under the 36% line, just clear of the 64 unit high title, and the
    // height reduced by 80 leaves 10 units at the panel's bottom.
    UiFactory::Place(*materials, {0, 0}, {1, 0.36f}, {0.5f, 1}, {0, -70}, {-40, -80});
    area->_materialsParent = materials;
    // The field takes a function of the parent alone, so the lambda supplies the second argument
    // of Scroll.
    area->_materialItemWidgetTemplate = [](eng::Transform& under) {
        return InventoryWidgetsTemplates::Scroll(under, true);
    };
    return *area;
}

}  // namespace

CharacterSelectionTab& CharacterSelectionTabTemplate::Build(eng::Transform& parent,
                                                            std::shared_ptr<GameAreaConfigContainer> areas) {
    // Comes first because the images created below ask for their sprites by name.
    MenuScreensIcons::EnsureRegistered();
    eng::Canvas* canvas = UiFactory::CreateCanvas("CharacterSelectionTab", 0, &parent);
    eng::RectTransform* root = &canvas->GetRectTransform();
    root->Stretch();
    auto* tab = root->GetGameObject().AddComponent<CharacterSelectionTab>();
    tab->_tabObject = &root->GetGameObject();
    tab->_thisCanvas = canvas;
    tab->_heroDisplayWidget = &HeroDisplay(*root);
    tab->_inventoryWidget = &Inventory(*root);
    // The shared pointer is moved into the pop-up's template, so `areas` is empty after this line
    // and must not be used further down.
    tab->_heroSelectionPopUp = &HeroSelectionPopUpTemplate::Build(MenuPopUpLayer::Get(), std::move(areas));
    tab->_itemUpgradePopUp = &ItemUpgradePopUpTemplate::Build(MenuPopUpLayer::Get());
    return *tab;
}

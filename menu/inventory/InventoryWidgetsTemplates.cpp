/*
 * Builds the inventory's pocket items, scrolls and equipment slots in code. Each one starts as a
 * PopUpKit button whose dark colour remains visible as the cell's edge, gets its widget component
 * on the button's own object, and is then covered with inset images and labels. The created parts
 * are stored in the component's fields, which is how the widget reaches them later. Icons for
 * items and scrolls start without a sprite, and the labels with placeholder text.
 */
#include "menu/inventory/InventoryWidgetsTemplates.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "level/popups/PopUpKit.h"
#include "menu/inventory/MaterialItemWidget.h"
#include "menu/inventory/UniversalItemSlot.h"
#include "menu/inventory/UniversalItemWIdget.h"

using eng::UiFactory;

namespace {

constexpr glm::vec4 CELL_EDGE{0.06f, 0.07f, 0.11f, 1.0f};
constexpr glm::vec4 EMPTY_CELL{0.2f, 0.22f, 0.3f, 1.0f};

// Stretches an image over its parent and makes it smaller by inset in total, not per side: an
// inset of 12 in a 180 cell leaves 168, with 6 on each side because the pivot is centred.
eng::Image& Inset(const char* name, eng::Transform& parent, const char* sprite, glm::vec4 color,
                  float inset) {
    eng::Image* image = UiFactory::CreateImage(name, &parent, sprite, color);
    UiFactory::Place(image->GetRectTransform(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-inset, -inset});
    // The conversion to std::string makes this compare text; comparing the two char pointers would
    // not. Slicing keeps the rounded corners from being stretched, and other sprites keep the
    // default type.
    if (std::string(sprite) == "RoundedRect") image->Type = eng::ImageType::Sliced;
    return *image;
}

// Puts a circle in the lower right 36% of the parent, about 65 units wide in a 180 cell. It
// returns the text, not the circle, so a caller that needs the circle has to go through the text's
// parent.
eng::Label& Pin(eng::Transform& parent, const char* name) {
    eng::Image* pin = UiFactory::CreateImage(name, &parent, "Circle", CELL_EDGE);
    UiFactory::Place(pin->GetRectTransform(), {0.64f, 0.0f}, {1.0f, 0.36f}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    eng::Label* text = UiFactory::CreateLabel("Text", &pin->GetTransform(), "0", 34, glm::vec4(1.0f));
    text->GetRectTransform().Stretch();
    text->SetAutoSize(true, 10, 44);
    return *text;
}

}  // namespace

UniversalItemWIdget* InventoryWidgetsTemplates::PocketItem(eng::Transform& parent) {
    BasicButton& button = PopUpKit::Button("PocketItem", parent, "", {180, 180}, {0, 0}, CELL_EDGE);
    button._buttonBackgroundImage->Type = eng::ImageType::Sliced;
    auto* widget = button.GetGameObject().AddComponent<UniversalItemWIdget>();
    widget->_widgetButton = &button;
    widget->_background = &Inset("Background", button.GetTransform(), "RoundedRect", EMPTY_CELL, 12);
    // An inset of 40 leaves 140 of the 180 units for the icon; the aspect is preserved so that a
    // sprite that is not square is not distorted.
    eng::Image& icon = Inset("Icon", button.GetTransform(), "", glm::vec4(1.0f), 40);
    icon.PreserveAspect = true;
    widget->_itemIcon = &icon;
    widget->_levelLabel = &Pin(button.GetTransform(), "LevelPin");
    return widget;
}

// Without withAmount neither the badge nor its label is created, and both fields of the widget
// keep their defaults.
MaterialItemWidget* InventoryWidgetsTemplates::Scroll(eng::Transform& parent, bool withAmount) {
    BasicButton& button = PopUpKit::Button("Scroll", parent, "", {140, 140}, {0, 0}, CELL_EDGE);
    button._buttonBackgroundImage->Type = eng::ImageType::Sliced;
    auto* widget = button.GetGameObject().AddComponent<MaterialItemWidget>();
    widget->_widgetButton = &button;
    Inset("Background", button.GetTransform(), "RoundedRect", {0.3f, 0.26f, 0.2f, 1.0f}, 10);
    eng::Image& icon = Inset("Icon", button.GetTransform(), "", glm::vec4(1.0f), 24);
    icon.PreserveAspect = true;
    widget->_scrollIcon = &icon;
    if (withAmount) {
        eng::Image* badge = UiFactory::CreateImage("AmountBackground", &button.GetTransform(), "RoundedRect",
                                                   PopUpKit::ACCENT);
        badge->Type = eng::ImageType::Sliced;
        // Anchors outside 0 to 1 let the badge hang over the lower right corner: on a 140 cell it
        // runs from 63 to 154 across and from -14 to 42 upwards.
        UiFactory::Place(badge->GetRectTransform(), {0.45f, -0.1f}, {1.1f, 0.3f}, {0.5f, 0.5f}, {0, 0},
                         {0, 0});
        widget->_amountBackground = &badge->GetGameObject();
        // The label is a sibling of the badge with the same anchors, not its child, so hiding the
        // badge's object does not hide the number.
        eng::Label* amount =
            UiFactory::CreateLabel("Amount", &button.GetTransform(), "x0", 40, glm::vec4(1.0f));
        UiFactory::Place(amount->GetRectTransform(), {0.45f, -0.1f}, {1.1f, 0.3f}, {0.5f, 0.5f}, {0, 0},
                         {0, 0});
        amount->SetAutoSize(true, 10, 44);
        widget->_amountLabel = amount;
    }
    return widget;
}

// Creates two sets of parts on top of each other, Default for the empty slot and Correct for an
// equipped item. This method hides neither, so showing the right set is left to the slot.
UniversalItemSlot* InventoryWidgetsTemplates::Slot(eng::Transform& parent, ItemCategory category,
                                                   const char* emptyIcon, float size) {
    BasicButton& button = PopUpKit::Button("Slot", parent, "", {size, size}, {0, 0}, CELL_EDGE);
    button._buttonBackgroundImage->Type = eng::ImageType::Sliced;
    auto* slot = button.GetGameObject().AddComponent<UniversalItemSlot>();
    slot->SetItemCategory(category);
    slot->_thisSlotButton = &button;
    eng::Image& emptyBack = Inset("DefaultBackground", button.GetTransform(), "RoundedRect", EMPTY_CELL, 12);
    slot->_slotBackground_Default = &emptyBack.GetGameObject();
    // Icon insets grow with the slot while the background's stays 12. At size 200 this one takes
    // off 60 and leaves 140; the item icon below loses 44 and keeps 156.
    eng::Image& emptyIconImage =
        Inset("DefaultIcon", button.GetTransform(), emptyIcon, {0, 0, 0, 0.45f}, size * 0.3f);
    emptyIconImage.PreserveAspect = true;
    slot->_slotIcon_Default = &emptyIconImage.GetGameObject();
    slot->_slotBackground_Correct =
        &Inset("Background", button.GetTransform(), "RoundedRect", EMPTY_CELL, 12);
    eng::Image& icon = Inset("Icon", button.GetTransform(), "", glm::vec4(1.0f), size * 0.22f);
    icon.PreserveAspect = true;
    slot->_slotIcon_Correct = &icon;
    slot->_levelLabel = &Pin(button.GetTransform(), "LevelPin");
    // Pin returned the text, so its parent is the circle; keeping that object lets the pin and its
    // number be switched together.
    slot->_levelPin = &slot->_levelLabel->GetTransform().GetParent()->GetGameObject();
    // Wired as a scene would: a click on a slot that was never filled still reaches the tab.
    button.AddListener(eng::Delegate<>(*slot, [slot] { slot->OnWidgetClicked.Invoke(); }));
    return slot;
}

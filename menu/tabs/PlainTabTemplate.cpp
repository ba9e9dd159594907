/*
 * Fills a plain tab with a stretched page holding one panel, its icon above the centre and its
 * text below. The page, not the tab's own object, becomes what the tab shows and hides.
 */
#include "menu/tabs/PlainTabTemplate.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "level/popups/PopUpKit.h"
#include "menu/MenuIcons.h"
#include "menu/tabs/MainMenuTabContent.h"

void PlainTabTemplate::BuildPage(MainMenuTabContent& tab, eng::RectTransform& tabArea,
                                 const std::string& name, const std::string& icon, const std::string& text) {
    // Done before the icon is requested by name.
    MenuIcons::EnsureRegistered();
    eng::RectTransform* page = eng::UiFactory::CreateStretched(name + "Page", &tabArea);
    eng::Image* panel =
        eng::UiFactory::CreateImage("Panel", page, "RoundedRect", {0.06f, 0.07f, 0.12f, 0.85f}, {820, 520});
    panel->Type = eng::ImageType::Sliced;
    eng::Image* image =
        eng::UiFactory::CreateImage("Icon", &panel->GetTransform(), icon, PopUpKit::ACCENT, {200, 200});
    image->GetRectTransform().SetAnchoredPosition({0, 90});
    image->RaycastTarget = false;
    eng::Label* label = eng::UiFactory::CreateLabel("Text", &panel->GetTransform(), "<b>" + text + "</b>", 64,
                                                    {1.0f, 0.95f, 0.82f, 1.0f}, {760, 120});
    label->GetRectTransform().SetAnchoredPosition({0, -130});
    // Build passes the tab's root as `tabArea`, so the page is a child of the object that carries
    // the component. Deactivating the page hides the content but leaves the component's own object
    // active; AnimateTab_Show later turns the page on.
    tab._tabObject = eng::Ref<eng::GameObject>(&page->GetGameObject());
    page->GetGameObject().SetActive(false);
}

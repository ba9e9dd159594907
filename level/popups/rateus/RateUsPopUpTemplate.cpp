/*
 * Registers and builds the rating prompt: a framed panel with a question, five stars and two
 * buttons. The parts are stored in the fields of RateUsCustomPopUp, whose Initialize later wires
 * them.
 */
#include "level/popups/rateus/RateUsPopUpTemplate.h"

#include <string>

#include "engine/core/Prefabs.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "level/popups/PopUpIcons.h"
#include "level/popups/PopUpKit.h"
#include "level/popups/rateus/RateUsCustomPopUp.h"

using eng::UiFactory;

void RateUsPopUpTemplate::Register() {
    eng::Prefabs::Register(NAME, &RateUsPopUpTemplate::Build);
}

eng::GameObject* RateUsPopUpTemplate::Build(eng::Container&, eng::Transform* parent) {
    PopUpIcons::EnsureRegistered();
    eng::RectTransform* root = UiFactory::CreateStretched(NAME, parent);
    // Switched off before the component and children are added, so a half-built prompt is not
    // shown.
    root->GetGameObject().SetActive(false);
    auto* popUp = root->GetGameObject().AddComponent<RateUsCustomPopUp>();
    eng::RectTransform& panel = PopUpKit::Frame(*popUp, *root, {900, 820}, "RATE US");
    PopUpKit::Text("Ask", panel, "Tap a star to rate Wall Watch", 46, {800, 110}, {0, 230});
    for (int i = 0; i < 5; ++i) {
        // Centred on the middle star: x runs -320, -160, 0, 160, 320, which leaves 10 units
        // between buttons 150 wide.
        BasicButton& star = PopUpKit::Button("Star" + std::to_string(i + 1), panel, "", {150, 150},
                                             {(i - 2) * 160.0f, 50}, glm::vec4(0.0f));
        eng::Image* image = UiFactory::CreateImage("Icon", &star.GetTransform(), popUp->emptyStar,
                                                   glm::vec4(1.0f), {140, 140});
        // Both lists grow together, so one index means the same star in each; StarClick relies on
        // this.
        popUp->starButtons.emplace_back(&star);
        popUp->stars.emplace_back(image);
    }
    popUp->_submitButton = &PopUpKit::Button("Submit", panel, "SUBMIT", {400, 140}, {0, -150});
    popUp->_cancelButton =
        &PopUpKit::Button("Cancel", panel, "NOT NOW", {320, 100}, {0, -300}, PopUpKit::CALM);
    PopUpKit::SliceRoundedRects(root->GetGameObject());
    return &root->GetGameObject();
}

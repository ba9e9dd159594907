#pragma once

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace Nordvik::Features::RatePopup {

// The five-star rating dialog: four or five stars open the store's page, fewer only close it.
class CustomRatePopupUI : public eng::Component {
public:
    struct Star {
        eng::Ref<eng::Image> icon;
        eng::Ref<eng::Animator> animator;
    };

    eng::Ref<eng::CanvasGroup> canvasGroup;
    eng::Ref<eng::Transform> mainContent;
    eng::Ref<eng::Button> submitButton;
    eng::Ref<eng::Button> cancelButton;
    std::vector<eng::Ref<eng::Button>> starButtons;
    const eng::Sprite* fullStar = nullptr;
    const eng::Sprite* emptyStar = nullptr;
    std::vector<Star> stars;
    int rating = 0;

    // Builds the dialog object "CustomRatePopupUI" (the application's UI resource of that name).
    static CustomRatePopupUI* Instantiate();
    // The store page address: the store's web address setting, "/store/apps/details?id=" and the package.
    static std::string StorePageUrl();

    void Show();
    void Hide();
    void StarClick(int id);
    void OnSumbitButtonClicked();
    void OnCancelButtonClicked();
    void OpenStore();

protected:
    void Start() override;
};

}  // namespace Nordvik::Features::RatePopup

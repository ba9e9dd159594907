/*
 * Builds the rating dialog in code, runs its star selection and animates it in and out.
 * Instantiate assembles the canvas, panel, stars and two buttons and fills the component's
 * references; Start then attaches the click handlers and calls Show. A star click stores the
 * rating and repaints the row, and the submit button reads that rating to decide whether the store
 * page opens. Both buttons end in Hide, which destroys the whole object once the fade is over.
 */
#include "services/rateus/CustomRatePopupUI.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/File.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/sdk/ExternalUrl.h"
#include "engine/serial/json/ContentLoader.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiTweens.h"

namespace Nordvik::Features::RatePopup {

namespace {

// The "store" section of the build settings.
struct StoreSettings {
    std::string webAddress;
    std::string packageId;
    template <typename F>
    static void DescribeFields(F& field) {
        field("webAddress", &StoreSettings::webAddress);
        field("packageId", &StoreSettings::packageId);
    }
};

constexpr float FADE_SECONDS = 0.25f;
constexpr int STAR_COUNT = 5;

// The controller is built once, on the first call, and the same pointer is handed to the animator
// of each star.
std::shared_ptr<const eng::AnimatorController> StarController() {
    static auto controller = [] {
        auto c = std::make_shared<eng::AnimatorController>();
        c->Parameters.push_back({"Active", eng::AnimatorParameterType::Bool, 0.0f});
        eng::AnimatorLayer layer;
        layer.Name = "Base Layer";
        layer.States.push_back({"Idle", 1.0f, 1.0f, true, {}});
        layer.States.push_back({"Shine", 1.0f, 1.0f, false, {}});
        c->Layers.push_back(layer);
        return c;
    }();
    return controller;
}

eng::Button* MakeButton(eng::Transform& parent, const std::string& name, const std::string& text,
                        glm::vec2 position, glm::vec4 color) {
    eng::Image* image =
        eng::UiFactory::CreateImage(name, &parent, "RoundedRect", color, glm::vec2(380.0f, 130.0f));
    image->GetGameObject().GetComponent<eng::RectTransform>()->SetAnchoredPosition(position);
    eng::UiFactory::CreateLabel("Text", &image->GetTransform(), text, 52.0f);
    auto* button = image->GetGameObject().AddComponent<eng::Button>();
    button->TargetGraphic = eng::Ref<eng::Graphic>(image);
    return button;
}

}  // namespace

CustomRatePopupUI* CustomRatePopupUI::Instantiate() {
    eng::Canvas* canvas = eng::UiFactory::CreateCanvas("CustomRatePopupUI", 20000);
    eng::GameObject& root = canvas->GetGameObject();
    auto* group = root.AddComponent<eng::CanvasGroup>();
    // The dialog takes no input until its entrance has ended.
    group->Interactable = false;
    group->BlocksRaycasts = false;
    eng::UiFactory::CreateImage("Shade", &root.GetTransform(), "", glm::vec4(0.0f, 0.0f, 0.0f, 0.6f),
                                glm::vec2(4000.0f));
    eng::Image* panel =
        eng::UiFactory::CreateImage("MainContent", &root.GetTransform(), "RoundedRect",
                                    glm::vec4(0.96f, 0.93f, 0.86f, 1.0f), glm::vec2(900.0f, 700.0f));
    eng::Transform& content = panel->GetTransform();
    eng::UiFactory::CreateLabel("Title", &content, "Enjoying the game?", 60.0f,
                                glm::vec4(0.2f, 0.15f, 0.1f, 1.0f), glm::vec2(800.0f, 120.0f))
        ->GetGameObject()
        .GetComponent<eng::RectTransform>()
        ->SetAnchoredPosition(glm::vec2(0.0f, 230.0f));

    // The references are filled after AddComponent returns, so the code counts on Start running
    // later than that call; a Start run inside it would find no buttons to listen to.
    auto* ui = root.AddComponent<CustomRatePopupUI>();
    ui->canvasGroup = eng::Ref<eng::CanvasGroup>(group);
    ui->mainContent = eng::Ref<eng::Transform>(&content);
    ui->fullStar = eng::SpriteLibrary::Instance().Get("Circle");
    ui->emptyStar = eng::SpriteLibrary::Instance().Get("Ring");
    for (int i = 0; i < STAR_COUNT; ++i) {
        eng::Image* star = eng::UiFactory::CreateImage("Star" + std::to_string(i), &content, "Ring",
                                                       glm::vec4(1.0f, 0.78f, 0.1f, 1.0f), glm::vec2(120.0f));
        // The 2.0 is the middle index of five stars, so indices 0 to 4 land at x = -300, -150, 0,
        // 150 and 300. Another STAR_COUNT needs another offset to stay centred.
        star->GetGameObject().GetComponent<eng::RectTransform>()->SetAnchoredPosition(
            glm::vec2((static_cast<float>(i) - 2.0f) * 150.0f, 40.0f));
        auto* button = star->GetGameObject().AddComponent<eng::Button>();
        button->TargetGraphic = eng::Ref<eng::Graphic>(star);
        auto* animator = star->GetGameObject().AddComponent<eng::Animator>();
        animator->SetController(StarController());
        // Both lists grow in step, so a button's index is also its star's index; StarClick depends
        // on that.
        ui->starButtons.emplace_back(button);
        ui->stars.push_back({eng::Ref<eng::Image>(star), eng::Ref<eng::Animator>(animator)});
    }
    // Both buttons are 380 wide and sit 400 apart, at x = 200 and -200, which leaves a gap of 20
    // between them.
    ui->submitButton = eng::Ref<eng::Button>(MakeButton(content, "Submit", "Rate", glm::vec2(200.0f, -220.0f),
                                                        glm::vec4(0.3f, 0.65f, 0.3f, 1.0f)));
    ui->cancelButton = eng::Ref<eng::Button>(MakeButton(
        content, "Cancel", "Later", glm::vec2(-200.0f, -220.0f), glm::vec4(0.6f, 0.6f, 0.6f, 1.0f)));
    return ui;
}

std::string CustomRatePopupUI::StorePageUrl() {
    StoreSettings store;
    const auto path = eng::Application::ContentPath() / "build_settings.json";
    // Without the settings file both fields stay empty and the result is only the fixed path with
    // no host and no package.
    if (eng::File::Exists(path)) store = *eng::ContentLoader::LoadSection<StoreSettings>(path, "store");
    // A copy, because trailing slashes are cut from it; an address ending in "/" would otherwise
    // put a double slash before "store".
    std::string webAddress = store.webAddress;
    const std::string& packageId = store.packageId;
    while (!webAddress.empty() && webAddress.back() == '/') webAddress.pop_back();
    return webAddress + "/store/apps/details?id=" + packageId;
}

void CustomRatePopupUI::Start() {
    if (submitButton)
        submitButton->OnClick.AddListener(eng::Delegate<>(this, &CustomRatePopupUI::OnSumbitButtonClicked));
    if (cancelButton)
        cancelButton->OnClick.AddListener(eng::Delegate<>(this, &CustomRatePopupUI::OnCancelButtonClicked));
    for (std::size_t i = 0; i < starButtons.size(); ++i) {
        if (!starButtons[i]) continue;
        // Captured by value, since the loop is long over when a star is clicked.
        const int id = static_cast<int>(i);
        starButtons[i]->OnClick.AddListener(*this, [this, id] { StarClick(id); });
    }
    Show();
}

void CustomRatePopupUI::Show() {
    for (auto& star : stars) {
        if (star.icon) star.icon->SetSprite(emptyStar);
        if (star.animator) star.animator->SetBool("Active", false);
    }
    if (canvasGroup) {
        // The completion handler holds its own reference to the group instead of this component,
        // and tests it, because the dialog may be gone before the fade ends.
        eng::Ref<eng::CanvasGroup> group = canvasGroup;
        group->SetAlpha(0.0f);
        eng::UiTweens::Fade(*group, 1.0f, FADE_SECONDS)->SetEase(eng::Ease::OutBack).OnComplete([group] {
            if (!group) return;
            group->Interactable = true;
            group->BlocksRaycasts = true;
        });
    }
    if (mainContent) {
        mainContent->SetLocalScale(glm::vec3(0.0f));
        // OutBack overshoots its target before settling, so the panel grows slightly past full
        // size and springs back.
        eng::TransformTweens::Scale(*mainContent, 1.0f, FADE_SECONDS)->SetEase(eng::Ease::OutBack);
    }
}

// Ids count from 0 and ratings from 1: id 3 stores rating 4, fills stars 0 to 3 and empties star
// 4. The whole row is repainted at each click, so a choice can be lowered as well as raised.
void CustomRatePopupUI::StarClick(int id) {
    rating = id + 1;
    for (std::size_t i = 0; i < stars.size(); ++i) {
        auto& star = stars[i];
        const int index = static_cast<int>(i);
        if (index > id) {
            if (star.icon) star.icon->SetSprite(emptyStar);
            if (star.animator) star.animator->SetBool("Active", false);
        } else {
            if (star.icon) star.icon->SetSprite(fullStar);
            if (star.animator) {
                star.animator->SetBool("Active", true);
                // The last argument falls with the index, 1.0, 0.8, 0.6, 0.4 and 0.2 for stars 0
                // to 4, so the filled stars do not all start Shine at the same offset.
                star.animator->Play("Shine", 0, 1.0f - static_cast<float>(index) / 5.0f);
            }
        }
    }
}

// The rating is 0 until a star is clicked, so submitting without a choice closes the dialog just
// as a rating of 1 to 3 does.
void CustomRatePopupUI::OnSumbitButtonClicked() {
    if (rating > 3) OpenStore();
    Hide();
}

void CustomRatePopupUI::OnCancelButtonClicked() {
    Hide();
}

void CustomRatePopupUI::OpenStore() {
    eng::ExternalUrl::Open(StorePageUrl());
}

void CustomRatePopupUI::Hide() {
    // The fade's handler runs later, so it gets a reference it can test in case the object was
    // destroyed in the meantime.
    eng::Ref<eng::GameObject> self(&GetGameObject());
    if (canvasGroup) {
        // Input is cut off before the fade starts, so a second click during it cannot open the
        // store again or start another Hide.
        canvasGroup->Interactable = false;
        canvasGroup->BlocksRaycasts = false;
        canvasGroup->SetAlpha(1.0f);
        eng::UiTweens::Fade(*canvasGroup, 0.0f, FADE_SECONDS)->SetEase(eng::Ease::InBack).OnComplete([self] {
            if (self) eng::Destroy(self.Get());
        });
    } else {
        // With no canvas group there is no fade whose end could trigger the destruction, so it is
        // requested here.
        eng::Destroy(&GetGameObject());
    }
    if (mainContent) {
        mainContent->SetLocalScale(glm::vec3(1.0f));
        // InBack first moves away from its target, so the panel swells a little before it shrinks,
        // over the same quarter second as the fade.
        eng::TransformTweens::Scale(*mainContent, 0.0f, FADE_SECONDS)->SetEase(eng::Ease::InBack);
    }
}

}  // namespace Nordvik::Features::RatePopup

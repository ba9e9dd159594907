/*
 * Builds the win and loss screens from one shared layout. BuildResult creates the inactive root,
 * the panel, the text line, the income rows and the home button, and stores the references both
 * classes have in common. BuildWin and BuildLose then add what differs, and Register makes them
 * available by name.
 */
#include "level/popups/result/LevelResultPopUpTemplates.h"

#include "engine/core/Prefabs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "level/popups/PopUpIcons.h"
#include "level/popups/PopUpKit.h"
#include "level/popups/result/LevelLosePopUp.h"
#include "level/popups/result/LevelWinPopUp.h"

using eng::UiFactory;

namespace {

// Carries the three amount labels from BuildIncome to the builders. The pointers do not own the
// labels.
struct IncomeLabels {
    eng::Label* Coins = nullptr;
    eng::Label* Crystals = nullptr;
    eng::Label* LevelXP = nullptr;
};

// One row per currency: icon, name, amount.
IncomeLabels BuildIncome(eng::RectTransform& panel, float top) {
    // Done first, since the rows below ask for icons by name.
    PopUpIcons::EnsureRegistered();
    struct Row {
        const char* Icon;
        const char* Name;
    };
    // The order here must match the return statement, which hands the labels over by position:
    // coins, crystals, experience.
    const Row rows[] = {{"Coin", "COINS"}, {"Crystal", "CRYSTALS"}, {"LevelXP", "EXPERIENCE"}};
    eng::Label* labels[3] = {};
    for (int i = 0; i < 3; ++i) {
        // With top at 200 the rows sit at 200, 50 and -100; being 130 high, they leave gaps of 20.
        const float y = top - i * 150.0f;
        eng::Image* back = UiFactory::CreateImage(std::string(rows[i].Name) + "Row", &panel, "RoundedRect",
                                                  {0.08f, 0.09f, 0.15f, 1.0f}, {700, 130});
        back->GetRectTransform().SetAnchoredPosition({0, y});
        UiFactory::CreateImage("Icon", &back->GetTransform(), rows[i].Icon, glm::vec4(1.0f), {100, 100})
            ->GetRectTransform()
            .SetAnchoredPosition({-280, 0});
        PopUpKit::Text("Name", back->GetTransform(), rows[i].Name, 44, {320, 110}, {-60, 0},
                       {0.8f, 0.82f, 0.9f, 1.0f});
        // The "0" is a placeholder until the pop-up's Initialize writes the real income.
        labels[i] =
            &PopUpKit::Text("Amount", back->GetTransform(), "0", 60, {220, 110}, {220, 0}, PopUpKit::ACCENT);
    }
    return {labels[0], labels[1], labels[2]};
}

// Works for a pop-up type that has the home button, coins and crystals fields under these names.
// The experience label goes back through labels, because the two classes spell that field
// differently.
template <typename TPopUp>
TPopUp* BuildResult(eng::Transform* parent, const char* name, const char* title, const char* line,
                    IncomeLabels& labels) {
    eng::RectTransform* root = UiFactory::CreateStretched(name, parent);
    root->GetGameObject().SetActive(false);
    auto* popUp = root->GetGameObject().AddComponent<TPopUp>();
    popUp->_fadeInToMax = false;
    eng::RectTransform& panel = PopUpKit::Frame(*popUp, *root, {860, 1100}, title);
    PopUpKit::Text("Line", panel, line, 48, {760, 110}, {0, 390});
    labels = BuildIncome(panel, 200.0f);
    popUp->_homeButton = &PopUpKit::Button("Home", panel, "HOME", {480, 150}, {0, -400});
    popUp->_coinsIncomeLabel = labels.Coins;
    popUp->_crystalsIncomeLabel = labels.Crystals;
    return popUp;
}

}  // namespace

void LevelResultPopUpTemplates::Register() {
    eng::Prefabs::Register(WIN, &LevelResultPopUpTemplates::BuildWin);
    eng::Prefabs::Register(LOSE, &LevelResultPopUpTemplates::BuildLose);
}

eng::GameObject* LevelResultPopUpTemplates::BuildWin(eng::Container&, eng::Transform* parent) {
    IncomeLabels labels;
    auto* popUp = BuildResult<LevelWinPopUp>(parent, WIN, "VICTORY!", "The wall held. Your loot:", labels);
    popUp->_levelXPincomeLabel = labels.LevelXP;
    // The parent is picked by its position among the content container's children, so their order
    // matters here.
    eng::RectTransform* items =
        UiFactory::CreateRect("ItemsIncome", popUp->_contentContainer->GetChild(1), {700, 120});
    items->SetAnchoredPosition({0, -230});
    // Gives the win pop-up a reference to this area, which its Initialize switches off.
    popUp->_itemsIncomeWidget = items->GetGameObject().AddComponent<ItemsIncomeWidget>();
    // Runs last, when the items area is in place too.
    PopUpKit::SliceRoundedRects(popUp->GetGameObject());
    return &popUp->GetGameObject();
}

eng::GameObject* LevelResultPopUpTemplates::BuildLose(eng::Container&, eng::Transform* parent) {
    IncomeLabels labels;
    auto* popUp = BuildResult<LevelLosePopUp>(parent, LOSE, "DEFEAT", "The wall fell. You keep:", labels);
    popUp->_levelXPIncomeLabel = labels.LevelXP;
    PopUpKit::SliceRoundedRects(popUp->GetGameObject());
    return &popUp->GetGameObject();
}

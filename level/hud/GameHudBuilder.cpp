/*
 * Assembles the in-level canvas and wires each widget's fields to the objects created for it.
 * Build registers the wave bar template, lays out three rows downwards from the top of the safe
 * area and returns pointers to their widgets. Bar supplies the background and fill for waves,
 * experience and health; a Slider holds the first two fills, while LevelHud moves the health fill
 * itself. The rows use fixed offsets, so a change in one row's height means moving those under it.
 */
#include "level/hud/GameHudBuilder.h"

#include "combat/experience/GameXP_LevelProgressionWidget.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiFactory.h"
#include "frame/uikit/SafeAreaLayout.h"
#include "level/hud/LevelHud.h"
#include "level/popups/PopUpIcons.h"
#include "level/popups/PopUpKit.h"
#include "level/waves/GameWaveWidgetConfig.h"
#include "level/waves/WaveWidget.h"
#include "level/waves/WavesProgressorWidget.h"

namespace {

using eng::UiFactory;

constexpr glm::vec4 BAR_BACK{0.08f, 0.09f, 0.14f, 0.78f};
constexpr glm::vec4 WAVE_FILL{0.96f, 0.42f, 0.26f, 1.0f};
constexpr glm::vec4 XP_FILL{0.42f, 0.78f, 0.98f, 1.0f};
constexpr glm::vec4 HEALTH_FILL{0.36f, 0.86f, 0.36f, 1.0f};
constexpr glm::vec4 TEXT{1.0f, 1.0f, 1.0f, 1.0f};

// The cast throws std::bad_cast if the object has a plain Transform, so pass only components that
// sit on UI rects.
eng::RectTransform& RectOf(eng::Component& component) {
    return dynamic_cast<eng::RectTransform&>(component.GetGameObject().GetTransform());
}

// A bar: a dark rounded back with a fill stretched from the left; returns the fill.
eng::RectTransform* Bar(eng::Transform* parent, const char* name, glm::vec4 fill,
                        eng::RectTransform** back = nullptr) {
    eng::Image* background = UiFactory::CreateImage(name, parent, "RoundedRect", BAR_BACK);
    // The fill sits in an inset area so that an empty bar shows no sliver of it.
    eng::RectTransform* area = UiFactory::CreateRect("FillArea", &background->GetTransform());
    // Stretched to the background's edges and made 8 smaller each way, which leaves a margin of 4
    // on every side.
    UiFactory::Place(*area, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-8, -8});
    eng::Image* fillImage = UiFactory::CreateImage("Fill", area, "RoundedRect", fill);
    // Both anchors start at x = 0 with no extra width, so the fill has no width until its right
    // anchor moves: at 0.5 it covers half of the area.
    UiFactory::Place(RectOf(*fillImage), {0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {0, 0});
    if (back) *back = &RectOf(*background);
    return &RectOf(*fillImage);
}

// One wave's bar of the row: fills as the wave's units die.
eng::GameObject* BuildWaveWidget(eng::Container&, eng::Transform* parent) {
    // The background is the root of the widget, so the components go on it and it is what this
    // function returns; the fill lies inside it.
    eng::RectTransform* back = nullptr;
    eng::RectTransform* fill = Bar(parent, "WaveWidget", WAVE_FILL, &back);
    auto* widget = back->GetGameObject().AddComponent<WaveWidget>();
    auto* slider = back->GetGameObject().AddComponent<eng::Slider>();
    slider->FillRect = fill;
    slider->SetValueWithoutNotify(0.0f);
    widget->_waveProgressbar = slider;
    widget->_fillImage = fill->GetGameObject().GetComponent<eng::Image>();
    // The last wave's bar carries a skull: its boss comes with it.
    GameWaveWidgetConfig regular;
    regular.FillSprite = eng::SpriteLibrary::Instance().Get("RoundedRect");
    widget->_availableConfigs.push_back(regular);
    // Copied so that both kinds share the fill sprite; only the type and the extra icon differ.
    GameWaveWidgetConfig boss = regular;
    boss.WaveType = GameWaveType::Boss;
    eng::Label* skull = UiFactory::CreateLabel("BossMark", back, "\u2620", 40, TEXT, {44, 44});
    UiFactory::Place(RectOf(*skull), {1, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {-6, 0}, {44, 44});
    // Hidden at first, because every bar is built with the mark, whichever wave it ends up
    // showing.
    skull->GetGameObject().SetActive(false);
    boss.AdditionalIcon = &skull->GetTransform();
    widget->_availableConfigs.push_back(boss);
    back->SetSizeDelta({150, 34});
    return &back->GetGameObject();
}

}  // namespace

GameHudBuilder::Hud GameHudBuilder::Build(eng::Container& container) {
    PopUpIcons::EnsureRegistered();
    eng::Prefabs::Register(WAVE_WIDGET_TEMPLATE, &BuildWaveWidget);
    Hud hud;
    eng::Canvas* canvas = UiFactory::CreateCanvas("GameHud", 10);
    eng::RectTransform* safe = SafeAreaLayout::CreatePanel("SafeArea", &canvas->GetTransform());

    // Top row: the waves (left) and the settings button (right).
    eng::RectTransform* top = UiFactory::CreateRect("TopRow", safe);
    // The rows are measured down from the top of the safe area: this one spans 24 to 134,
    // experience 150 to 214 and stats 236 to 300. The width of -48 leaves 24 at each side.
    UiFactory::Place(*top, {0, 1}, {1, 1}, {0.5f, 1}, {0, -24}, {-48, 110});
    auto* waves =
        UiFactory::CreateRect("WavesProgressor", top)->GetGameObject().AddComponent<WavesProgressorWidget>();
    UiFactory::Place(RectOf(*waves), {0, 0}, {1, 1}, {0, 0.5f}, {0, 0}, {-140, 0});
    eng::Image* wavesBack = UiFactory::CreateImage("Back", &waves->GetTransform(), "RoundedRect", BAR_BACK);
    UiFactory::Place(RectOf(*wavesBack), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    eng::Label* wavesTitle =
        UiFactory::CreateLabel("Title", &waves->GetTransform(), "<b>WAVES</b>", 34, TEXT);
    UiFactory::Place(RectOf(*wavesTitle), {0, 0}, {0, 1}, {0, 0.5f}, {22, 0}, {170, 0});
    eng::RectTransform* row = UiFactory::CreateRect("WaveBars", &waves->GetTransform());
    // Starts 190 in, past the title, and gives up 210 of width in all, so 20 stays free at the
    // right end; the height is 110 - 40 = 70.
    UiFactory::Place(*row, {0, 0}, {1, 1}, {0, 0.5f}, {190, 0}, {-210, -40});
    auto* layout = row->GetGameObject().AddComponent<eng::HorizontalLayoutGroup>();
    layout->Spacing = 10.0f;
    layout->ChildControlWidth = true;
    layout->ChildControlHeight = true;
    waves->_waveWidgetPrefab = WAVE_WIDGET_TEMPLATE;
    waves->_waveWidgetsParent = row;
    // Runs before _settingsButton is assigned below, so Construct must not depend on that button.
    waves->Construct(container);
    BasicButton& settings =
        PopUpKit::Button("SettingsButton", *top, "\u2699", {110, 110}, {0, 0}, PopUpKit::CALM);
    UiFactory::Place(RectOf(settings), {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {0, 0}, {110, 110});
    waves->_settingsButton = &settings;
    hud.Waves = waves;

    // The in-run experience: a level badge and its bar.
    eng::RectTransform* xpRow = UiFactory::CreateRect("ExperienceRow", safe);
    UiFactory::Place(*xpRow, {0, 1}, {1, 1}, {0.5f, 1}, {0, -150}, {-48, 64});
    auto* experience = xpRow->GetGameObject().AddComponent<GameXP_LevelProgressionWidget>();
    eng::RectTransform* xpBack = nullptr;
    eng::RectTransform* xpFill = Bar(xpRow, "ExperienceBar", XP_FILL, &xpBack);
    // The bar begins 60 in and the badge spans 0 to 96, so the two overlap by 36 and leave no gap
    // between them.
    UiFactory::Place(*xpBack, {0, 0}, {1, 1}, {0, 0.5f}, {60, 0}, {-60, -16});
    auto* xpSlider = xpBack->GetGameObject().AddComponent<eng::Slider>();
    xpSlider->FillRect = xpFill;
    eng::Image* badge = UiFactory::CreateImage("LevelBadge", xpRow, "Circle", PopUpKit::ACCENT, {96, 96});
    // At 96 high in a 64 high row the badge sticks out by 16 above and below, from 134 to 230,
    // which just fits between the neighbouring rows.
    UiFactory::Place(RectOf(*badge), {0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {48, 0}, {96, 96});
    eng::Label* level =
        UiFactory::CreateLabel("Level", &badge->GetTransform(), "1", 46, PopUpKit::TEXT_DARK, {96, 96});
    UiFactory::Place(RectOf(*level), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    experience->_xpPregressBar = xpSlider;
    experience->_levelLabel = level;
    experience->_levelWidget = &badge->GetTransform();
    hud.Experience = experience;

    // Health (left) and the run's coins (right).
    eng::RectTransform* stats = UiFactory::CreateRect("StatsRow", safe);
    UiFactory::Place(*stats, {0, 1}, {1, 1}, {0.5f, 1}, {0, -236}, {-48, 64});
    auto* counters = stats->GetGameObject().AddComponent<LevelHud>();
    eng::RectTransform* healthBack = nullptr;
    eng::RectTransform* healthFill = Bar(stats, "HealthBar", HEALTH_FILL, &healthBack);
    // Ends at 55% of the row: in a row 1000 wide it runs from 60 to 550, and the coins box takes
    // 770 to 1000.
    UiFactory::Place(*healthBack, {0, 0}, {0.55f, 1}, {0, 0.5f}, {60, 0}, {-60, 0});
    eng::Label* heart = UiFactory::CreateLabel("Heart", stats, "\u2665", 64, PopUpKit::DANGER, {70, 70});
    UiFactory::Place(RectOf(*heart), {0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {30, 0}, {70, 70});
    eng::Label* health = UiFactory::CreateLabel("Health", healthBack, "", 36, TEXT);
    UiFactory::Place(RectOf(*health), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    eng::Image* coinsBack = UiFactory::CreateImage("CoinsBack", stats, "RoundedRect", BAR_BACK);
    UiFactory::Place(RectOf(*coinsBack), {1, 0}, {1, 1}, {1, 0.5f}, {0, 0}, {230, 0});
    eng::Image* coin =
        UiFactory::CreateImage("Coin", &coinsBack->GetTransform(), "Coin", glm::vec4(1.0f), {56, 56});
    UiFactory::Place(RectOf(*coin), {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {10, 0}, {56, 56});
    eng::Label* coins =
        UiFactory::CreateLabel("Coins", &coinsBack->GetTransform(), "0", 40, PopUpKit::ACCENT);
    // The coin ends at 10 + 56 = 66, so the text starts at 76 and, 86 narrower than the box, stops
    // 10 short of its right edge.
    UiFactory::Place(RectOf(*coins), {0, 0}, {1, 1}, {0, 0.5f}, {76, 0}, {-86, 0});
    counters->_healthLabel = health;
    counters->_healthFill = healthFill;
    counters->_coinsLabel = coins;
    hud.Counters = counters;
    // Given only the canvas root, so it comes after the last image of this tree has been created.
    PopUpKit::SliceRoundedRects(canvas->GetGameObject());
    return hud;
}
